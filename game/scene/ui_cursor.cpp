#include "game/scene/ui_cursor.h"

#include <SDL.h>

#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/runtime/engine.h"
#include "game/scene/scene_hooks.h"
#include "game/scene/sprite_pixels.h"

namespace game {

CASEWORK_COMPONENT(UICursor);
CASEWORK_COMPONENT(MouseEvents);

namespace {
constexpr std::array<const char*, 4> kDirectionNames{"Up", "Right", "Down", "Left"};
}  // namespace

void from_json(const nlohmann::json& j, MouseEvents::Direction& d) {
  if (j.is_number_integer()) {
    const int v = j.get<int>();
    if (v < 0 || v > 3) throw nlohmann::json::type_error::create(302, "direction must be 0..3", &j);
    d = static_cast<MouseEvents::Direction>(v);
    return;
  }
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
  if (!active_) active_ = this;
}

void UICursor::Start() { SetCursorDefault(); }

void UICursor::OnDestroy() {
  if (active_ == this) active_ = nullptr;
  if (!loaded_.empty()) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetCursor(SDL_GetDefaultCursor());
    for (auto& [name, cursor] : loaded_) {
      if (cursor) SDL_FreeCursor(cursor);
    }
    loaded_.clear();
  }
}

UICursor::Type UICursor::GetTypeByDirection(int dir) {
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
  if (type < static_cast<int>(Type::DEFAULT) || type > static_cast<int>(Type::PICKUP)) {
    SetCursor(Type::DEFAULT);
    return;
  }
  SetCursor(static_cast<Type>(type));
}

void UICursor::SetCursor(Type type) {
  current_ = type;
  currentImage_ = ImageOf(type);
  Apply(currentImage_);
}

void UICursor::Apply(const std::string& image) {
  // Only a window has a system cursor; headless runs just remember the choice.
  eng::Engine* en = world().engine();
  if (!en || !en->windowed()) return;
  SDL_Cursor* cursor = image.empty() ? nullptr : Load(image);
  SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
}

SDL_Cursor* UICursor::Load(const std::string& image) {
  if (auto it = loaded_.find(image); it != loaded_.end()) return it->second;
  SDL_Cursor* cursor = nullptr;
  if (SurfacePtr pixels = LoadSpritePixels(world().engine()->resources(), image, kCursorPixels)) {
    cursor = SDL_CreateColorCursor(pixels.get(), 0, 0);  // hot spot: the top-left corner
    if (!cursor) eng::log::Warning("Cursor \"", image, "\" cannot be made: ", SDL_GetError());
  }
  loaded_[image] = cursor;  // a failure is remembered, so it is logged once
  return cursor;
}

void MouseEvents::OnPointerEnter(const eng::PointerEventData&) {
  if (SceneHooks::FadingOut()) return;
  if (UICursor* cursor = UICursor::Active()) {
    cursor->SetCursor(UICursor::GetTypeByDirection(static_cast<int>(direction)));
  }
}

void MouseEvents::OnPointerExit(const eng::PointerEventData&) { UICursor::ResetToDefault(); }

}  // namespace game
