/*
 * Turns a cursor type into a picture name, the name into a system cursor, and shows it. Pointer
 * events on an arrow reach the one active UICursor through its static pointer, and both overloads
 * of SetCursor end in the same path: record the choice, then Apply, then Load. Loaded cursors stay
 * cached by picture name until the component is destroyed. The JSON functions at the top convert
 * the arrow's direction for scene data.
 */
#include "game/scene/ui_cursor.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/render/sprite_pixels.h"
#include "engine/runtime/engine.h"
#include "game/scene/scene_hooks.h"

namespace game {

CASEWORK_COMPONENT(UICursor);
CASEWORK_COMPONENT(MouseEvents);

namespace {
// Indexed by the value of MouseEvents::Direction in both conversions, so the order must follow
// that enumeration.
constexpr std::array<const char*, 4> kDirectionNames{"Up", "Right", "Down", "Left"};
}  // namespace

void from_json(const nlohmann::json& j, MouseEvents::Direction& d) {
  if (j.is_number_integer()) {
    const int v = j.get<int>();
    if (v < 0 || v > 3) throw nlohmann::json::type_error::create(302, "direction must be 0..3", &j);
    d = static_cast<MouseEvents::Direction>(v);
    return;
  }
  // A value that is neither an integer nor a string, such as 1.5 or null, makes get throw here,
  // and d keeps its old value.
  const std::string name = j.get<std::string>();
  for (size_t i = 0; i < kDirectionNames.size(); ++i) {
    if (name == kDirectionNames[i]) {
      d = static_cast<MouseEvents::Direction>(i);
      return;
    }
  }
  throw nlohmann::json::type_error::create(302, "direction must be Up, Right, Down or Left", &j);
}

void to_json(nlohmann::json& j, const MouseEvents::Direction& d) { j = kDirectionNames[static_cast<size_t>(d)]; }

void UICursor::Describe(eng::TypeBuilder<UICursor>& t) {
  t.Field("cursorDefText", &UICursor::cursorDefText)
      .Field("cursorUpText", &UICursor::cursorUpText)
      .Field("cursorDownText", &UICursor::cursorDownText)
      .Field("cursorLeftText", &UICursor::cursorLeftText)
      .Field("cursorRightText", &UICursor::cursorRightText)
      .Field("cursorOverText", &UICursor::cursorOverText)
      .Field("cursorPickupText", &UICursor::cursorPickupText)
      .Method("SetCursorDefault", &UICursor::SetCursorDefault)
      .Method("SetCursorOver", &UICursor::SetCursorOver);
}

UICursor* UICursor::Active() { return active_; }

void UICursor::ResetToDefault() {
  if (active_) active_->SetCursorDefault();
}

void UICursor::Awake() {
  // The first instance to awake keeps the role; a later one never displaces it, even when the
  // first is destroyed afterwards.
  if (!active_) active_ = this;
}

void UICursor::Start() { SetCursorDefault(); }

void UICursor::OnDestroy() {
  if (active_ == this) active_ = nullptr;
  // Without a window nothing is ever loaded, so this also keeps headless runs from calling the
  // platform.
  if (!loaded_.empty()) {
    eng::platform::ShowDefaultCursor();  // before the pictures it may be showing go
    loaded_.clear();
  }
}

UICursor::Type UICursor::GetTypeByDirection(int dir) {
  // A table, because the two enumerations differ in order: direction 1 is Right, while Type 2 is
  // DOWN and RIGHT is 4, so adding one would not do.
  static constexpr std::array<Type, 4> kByDirection{Type::UP, Type::RIGHT, Type::DOWN, Type::LEFT};
  if (dir < 0 || dir >= static_cast<int>(kByDirection.size())) return Type::DEFAULT;
  return kByDirection[static_cast<size_t>(dir)];
}

const std::string& UICursor::ImageOf(Type type) const {
  switch (type) {
    case Type::UP: return cursorUpText;
    case Type::DOWN: return cursorDownText;
    case Type::LEFT: return cursorLeftText;
    case Type::RIGHT: return cursorRightText;
    case Type::OVER: return cursorOverText;
    case Type::PICKUP: return cursorPickupText;
    case Type::DEFAULT: break;
  }
  return cursorDefText;
}

void UICursor::SetCursor(int type) {
  // The check relies on DEFAULT and PICKUP being the lowest and highest values; 7 becomes DEFAULT.
  // A type added after PICKUP needs the bound moved.
  if (type < static_cast<int>(Type::DEFAULT) || type > static_cast<int>(Type::PICKUP)) {
    SetCursor(Type::DEFAULT);
    return;
  }
  SetCursor(static_cast<Type>(type));
}

void UICursor::SetCursor(Type type) {
  // Recorded before Apply, so current() and currentImage() report the request even when no picture
  // can be shown.
  current_ = type;
  currentImage_ = ImageOf(type);
  Apply(currentImage_);
}

void UICursor::Apply(const std::string& image) {
  // Only a window has a system cursor; headless runs just remember the choice.
  eng::Engine* en = world().engine();
  if (!en || !en->windowed()) return;
  if (const eng::platform::MouseCursor* cursor = image.empty() ? nullptr : Load(image)) {
    cursor->Show();
  } else {
    eng::platform::ShowDefaultCursor();
  }
}

const eng::platform::MouseCursor* UICursor::Load(const std::string& image) {
  // A hit may hold nullptr from an earlier failure; Apply then falls back to the system's default
  // cursor.
  if (auto it = loaded_.find(image); it != loaded_.end()) return it->second.get();
  std::unique_ptr<eng::platform::MouseCursor> cursor;
  // The engine is not checked here, because Apply calls Load only after finding one with a window.
  if (auto pixels = eng::LoadSpritePixels(world().engine()->resources(), image, kCursorPixels)) {
    std::string error;
    cursor = eng::platform::MouseCursor::Make(pixels->width, pixels->height, pixels->rgba, error);
    if (!cursor) eng::log::Warning("Cursor \"", image, "\" cannot be made: ", error);
  }
  // A failure is remembered too, so it is logged once.
  return (loaded_[image] = std::move(cursor)).get();
}

void MouseEvents::OnPointerEnter(const eng::PointerEventData&) {
  // Only entering is blocked during a fade-out; leaving an arrow still resets the cursor.
  if (SceneHooks::FadingOut()) return;
  if (UICursor* cursor = UICursor::Active()) {
    cursor->SetCursor(UICursor::GetTypeByDirection(static_cast<int>(direction)));
  }
}

void MouseEvents::OnPointerExit(const eng::PointerEventData&) { UICursor::ResetToDefault(); }

}  // namespace game
