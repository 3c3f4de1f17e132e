/*
 * Puts localized text into UI labels and adjusts their style for certain languages. The text
 * components share an Apply that can run again after a language change, while the style components
 * act once in Awake, according to the stored language. Nearly all reach their label through
 * LabelOf, which logs and returns null when there is none.
 */
#include "game/localization/text_components.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/localization/string_tools.h"
#include "game/localization/upper_case.h"

namespace game {

CASEWORK_COMPONENT(LocalizedText);
CASEWORK_COMPONENT(TapClickText);
CASEWORK_COMPONENT(ToUpperCase);
CASEWORK_COMPONENT(LocalizedBold);
CASEWORK_COMPONENT(LocalizedFont);
CASEWORK_COMPONENT(OverrideRussianFont);
CASEWORK_COMPONENT(LocalizedSpecialFont);
CASEWORK_COMPONENT(LocalizedAlign);

namespace {

// The label on the component's object; a layout mistake is logged and the component does nothing.
eng::Text* LabelOf(const eng::Component& c) {
  eng::Text* text = c.gameObject().GetComponent<eng::Text>();
  if (!text) eng::log::Warning(c.typeName(), " on ", c.gameObject().Path(), " has no Text beside it");
  return text;
}

// Both flags are written even when false, so they replace the style the label was built with.
void UseReplacementFont(eng::Text& text, bool bold, bool italic) {
  text.font = kReplacementFont;
  text.bold = bold;
  text.italic = italic;
}

}  // namespace

void LocalizedText::Start() { Apply(); }

void LocalizedText::Apply() {
  if (eng::Text* text = LabelOf(*this)) text->text = StringTools::GetString(key);
}

void TapClickText::Start() { Apply(); }

void TapClickText::Apply() {
  if (eng::Text* text = LabelOf(*this)) text->text = StringTools::GetString("TapContinue");
}

// Call it after the manager has been reloaded, since Apply reads the current instance. Fonts,
// boldness and alignment are not redone, because those are set only in Awake.
void RelocalizeTexts(eng::World& world) {
  for (LocalizedText* label : world.FindComponents<LocalizedText>(true)) label->Apply();
  for (TapClickText* label : world.FindComponents<TapClickText>(true)) label->Apply();
}

void ToUpperCase::Awake() {
  if (eng::Text* text = LabelOf(*this)) text->text = ToUpperText(text->text);
}

void LocalizedBold::Awake() {
  // The language is tested before the label is looked up, so in other languages a missing Text
  // causes no warning.
  if (!StringTools::IsKoreanLanguage() && !StringTools::IsChineseLanguage() && !StringTools::IsJapaneseLanguage()) {
    return;
  }
  if (eng::Text* text = LabelOf(*this)) {
    text->bold = false;
    text->italic = false;
  }
}

void LocalizedFont::Awake() {
  if (!StringTools::IsRussianLanguage()) return;
  eng::GameObject* target = &gameObject();
  // The search starts below this object and widens to the world only if that finds nothing, so a
  // child wins over a scene object of the same name.
  if (!text.empty()) {
    target = gameObject().Find(text);
    if (!target) target = world().Find(text);
  }
  // An object that was not found and one without a Text both end in the warning below.
  eng::Text* label = target ? target->GetComponent<eng::Text>() : nullptr;
  if (!label) {
    eng::log::Warning("LocalizedFont on ", gameObject().Path(), " finds no Text at \"", text, "\"");
    return;
  }
  label->bold = true;
  label->italic = false;
}

void OverrideRussianFont::Awake() {
  if (!StringTools::IsRussianLanguage()) return;
  // `bold` and `italic` are this component's own fields, not the label's present style.
  if (eng::Text* text = LabelOf(*this)) UseReplacementFont(*text, bold, italic);
}

void LocalizedSpecialFont::Awake() {
  // Same replacement as in OverrideRussianFont, but for "vi", a code the settings list does not
  // offer.
  if (!StringTools::IsVietnameseLanguage()) return;
  if (eng::Text* text = LabelOf(*this)) UseReplacementFont(*text, bold, italic);
}

void LocalizedAlign::Awake() {
  if (!StringTools::IsArabicLanguage()) return;
  // Changes only the alignment; the text itself is left as it is.
  if (eng::Text* text = LabelOf(*this)) text->alignment = eng::TextAlignment::MiddleRight;
}

}  // namespace game
