#pragma once
// The hint pager ("Prefabs/Pager"): a panel with the hint text in upper case, a tap that
// closes it, and a more-hints button. It names its object "Pager", sets General.ShowingModal
// while it is up and destroys itself when closed.
//
// The resource, below the object carrying this component (and a Canvas drawn above the HUD):
//   Panel                 the backdrop (an Image), alpha 0.5 while shown; a Button bound to
//                         "Pager.Click"
//   Content               the pager itself (moved and shrunk by CloseToBriefcase); a Button
//                         bound to "Pager.Click"
//   Content/Body          the text
//   Content/MoreHints     a Button bound to "Pager.OnClickMoreHints"
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/registry.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class Pager : public eng::Component {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* kPrefab = "Prefabs/Pager";
  static constexpr const char* kName = "Pager";
  static constexpr float kBackdropAlpha = 0.5f;
  static constexpr float kToBriefcase = 0.6f;
  // Survives a room change, so a pager flying to the briefcase as the room goes still lands.
  static constexpr const char* kEffectId = "pager_effect";

  static inline bool showing = false;  // a pager is open

  eng::Text* body = nullptr;
  std::string currentKey;
  bool logic = false;    // a tap on the panel closes it
  bool closing = false;  // taps are ignored
  eng::GameObject* contentRectTransform = nullptr;
  eng::GameObject* moreHints = nullptr;
  bool closeInit = false;
  Callback mCallback;
  Callback moreHintsCallback;

  // The body is the localized text of pContentKey (isKey) or pContentKey itself, in upper case.
  void Show(bool pLogic, bool isKey, std::string_view pContentKey, Callback callback);
  void Show(bool pLogic, std::string_view pContentKey, Callback callback) {
    Show(pLogic, true, pContentKey, std::move(callback));
  }
  void Show(bool pLogic, std::string_view pContentKey) { Show(pLogic, true, pContentKey, nullptr); }
  void Show(bool pLogic, bool isKey, std::string_view pContentKey) { Show(pLogic, isKey, pContentKey, nullptr); }
  void Show(bool pLogic, std::string_view pContentKey, bool pCloseInit, Callback callback);

  void Click();  // a tap on the panel
  void Close();
  void CloseButton() { Close(); }
  void CloseToBriefcase();
  void Destroy();
  void OnClickMoreHints();
  void DisableMoreHints();

  void Awake() override;
  void OnDestroy() override;

  static void Describe(eng::TypeBuilder<Pager>& t);

 private:
  eng::GameObject* Backdrop() const;
  bool destroyed_ = false;
};

}  // namespace game
