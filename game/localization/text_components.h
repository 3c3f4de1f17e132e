#pragma once
// Components that localize and style a fixed UI label once. Those acting "when created" do so
// in Awake, before any first frame; LocalizedText and TapClickText set the text on their first
// frame. So ToUpperCase changes the text the label was built with, not a localized one.
//
// Each works on the eng::Text of its own object (LocalizedFont: of the object its `text` names).
#include <string>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace eng {
class Text;
class World;
}

namespace game {

// Sets the label to the localized string `key`.
class LocalizedText : public eng::Component {
 public:
  std::string key;
  void Start() override;
  // Sets the label again, in the language now loaded.
  void Apply();
  static void Describe(eng::TypeBuilder<LocalizedText>& t) { t.Field("key", &LocalizedText::key); }
};

// Sets the label to the localized "TapContinue".
class TapClickText : public eng::Component {
 public:
  void Start() override;
  void Apply();
};

// After a language change in place: every LocalizedText and TapClickText of the world, inactive
// ones and those of persistent objects too, shows the language now loaded.
void RelocalizeTexts(eng::World& world);

// Upper-cases the label's text as built.
class ToUpperCase : public eng::Component {
 public:
  void Awake() override;
};

// Korean, Chinese and Japanese fonts have no bold face worth showing: normal style there.
class LocalizedBold : public eng::Component {
 public:
  void Awake() override;
};

// In Russian, makes another label bold. `text` is the path of that label's object below this
// one (e.g. "Title"), or, when no such child exists, the name of an active object in the scene.
// Empty: this object's own label.
class LocalizedFont : public eng::Component {
 public:
  std::string text;
  void Awake() override;
  static void Describe(eng::TypeBuilder<LocalizedFont>& t) { t.Field("text", &LocalizedFont::text); }
};

// In Russian, the label uses "Fonts/Roboto-Regular" with the style the two flags give.
class OverrideRussianFont : public eng::Component {
 public:
  bool italic = false;
  bool bold = false;
  void Awake() override;
  static void Describe(eng::TypeBuilder<OverrideRussianFont>& t) {
    t.Field("italic", &OverrideRussianFont::italic).Field("bold", &OverrideRussianFont::bold);
  }
};

// The same for Vietnamese.
class LocalizedSpecialFont : public eng::Component {
 public:
  bool italic = false;
  bool bold = false;
  void Awake() override;
  static void Describe(eng::TypeBuilder<LocalizedSpecialFont>& t) {
    t.Field("italic", &LocalizedSpecialFont::italic).Field("bold", &LocalizedSpecialFont::bold);
  }
};

// In Arabic, the label is aligned middle-right.
class LocalizedAlign : public eng::Component {
 public:
  void Awake() override;
};

// The font the Russian and Vietnamese overrides switch to.
inline constexpr const char* kReplacementFont = "Fonts/Roboto-Regular";

}  // namespace game
