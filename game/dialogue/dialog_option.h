#pragma once
// One choice slot of the option menu. The presenter binds a choice to it when the menu opens;
// hovering fades its text to the shout colour and back, and a tap plays the choice's dialog.
// A slot whose choice has no "@dialogKey" does nothing when tapped.
#include <string>

#include "engine/core/registry.h"
#include "engine/input/pointer_handlers.h"
#include "game/localization/dialogue_records.h"

namespace eng {
class Text;
}

namespace game {

class DialogController;

class DialogOption : public eng::Component,
                     public eng::IPointerEnterHandler,
                     public eng::IPointerExitHandler,
                     public eng::IPointerClickHandler {
 public:
  std::string textPath = "Text";  // the slot's text element, below the slot

  void Awake() override;
  void Start() override;
  // Finds the text element and the presenter; the presenter calls it for slots that were never
  // active (their Awake waits for the first activation).
  void FindParts();
  void OnPointerEnter(const eng::PointerEventData& e) override;
  void OnPointerExit(const eng::PointerEventData& e) override;
  void OnPointerClick(const eng::PointerEventData& e) override;

  // What a tap does: the bound choice's dialog, with the menu hidden.
  void Choose();
  // nullptr: no choice (an unused slot).
  void Bind(OptionLinePtr choice);
  const OptionLinePtr& choice() const { return choice_; }
  // The text at once, without a running fade.
  void SetColor(eng::Color color);
  eng::Text* text() const { return text_; }

  static void Describe(eng::TypeBuilder<DialogOption>& t);

 private:
  void FadeTo(eng::Color color);

  eng::Text* text_ = nullptr;
  DialogController* presenter_ = nullptr;
  OptionLinePtr choice_;
};

// The full-screen, transparent catcher behind the dialogue: a tap anywhere on it reaches the
// presenter's ClickEmpty.
class DialogCatcher : public eng::Component, public eng::IPointerClickHandler {
 public:
  void Awake() override;
  void OnPointerClick(const eng::PointerEventData& e) override;

 private:
  DialogController* presenter_ = nullptr;
};

}  // namespace game
