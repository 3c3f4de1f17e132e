#pragma once
// The desktop pointer: UICursor shows one of seven cursor pictures (the menu controller holds
// the one instance), MouseEvents on each exit arrow turns it into the arrow's direction while
// the mouse is over the arrow.
//
// Cursor pictures are sprite resources ("Sprites/UI/Cursor/Default"), drawn with their top-left
// corner as the hot spot. Without a window (headless runs) the choice is only remembered.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/registry.h"
#include "engine/input/pointer_handlers.h"
#include "engine/platform/mouse_cursor.h"

namespace game {

class UICursor : public eng::Component {
 public:
  enum class Type { DEFAULT = 0, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4, OVER = 5, PICKUP = 6 };
  static constexpr int kCursorPixels = 32;

  std::string cursorDefText = "Sprites/UI/Cursor/Default";
  std::string cursorUpText = "Sprites/UI/Cursor/Up";
  std::string cursorDownText = "Sprites/UI/Cursor/Down";
  std::string cursorLeftText = "Sprites/UI/Cursor/Left";
  std::string cursorRightText = "Sprites/UI/Cursor/Right";
  std::string cursorOverText = "Sprites/UI/Cursor/Over";
  std::string cursorPickupText = "Sprites/UI/Cursor/Pickup";

  // The one cursor in play (the first made), or nullptr.
  static UICursor* Active();
  // The active cursor back to DEFAULT, when there is one.
  static void ResetToDefault();

  void SetCursor(Type type);
  void SetCursor(int type);  // any value outside the enumeration gives the default picture
  void SetCursorDefault() { SetCursor(Type::DEFAULT); }
  void SetCursorOver() { SetCursor(Type::OVER); }
  // 0 Up, 1 Right, 2 Down, 3 Left -> UP, RIGHT, DOWN, LEFT; anything else DEFAULT.
  static Type GetTypeByDirection(int dir);

  Type current() const { return current_; }
  const std::string& currentImage() const { return currentImage_; }
  const std::string& ImageOf(Type type) const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Describe(eng::TypeBuilder<UICursor>& t);

 private:
  void Apply(const std::string& image);
  const eng::platform::MouseCursor* Load(const std::string& image);

  Type current_ = Type::DEFAULT;
  std::string currentImage_;
  std::map<std::string, std::unique_ptr<eng::platform::MouseCursor>> loaded_;  // nullptr: it could not be made
  static inline UICursor* active_ = nullptr;
};

// On an exit arrow: the direction cursor while the mouse is over it.
class MouseEvents : public eng::Component, public eng::IPointerEnterHandler, public eng::IPointerExitHandler {
 public:
  enum class Direction { Up = 0, Right = 1, Down = 2, Left = 3 };
  Direction direction = Direction::Up;

  void OnPointerEnter(const eng::PointerEventData& e) override;
  void OnPointerExit(const eng::PointerEventData& e) override;

  static void Describe(eng::TypeBuilder<MouseEvents>& t) { t.Field("direction", &MouseEvents::direction); }
};

// Scene data: the number (0..3) or the name ("Up", "Right", "Down", "Left").
void from_json(const nlohmann::json& j, MouseEvents::Direction& d);
void to_json(nlohmann::json& j, const MouseEvents::Direction& d);

}  // namespace game
