#pragma once
// Shared by the input and UI tests: a world with a canvas, objects with an invisible Graphic,
// a component that writes down every pointer event, and hand-made SDL events fed through
// Input into the EventSystem on a hand-stepped clock.
#include <gtest/gtest.h>

#include <SDL_events.h>
#include <SDL_touch.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/colliders.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/pointer_handlers.h"
#include "engine/render/graphic.h"
#include "engine/render/viewport.h"

namespace pointertest {

// A graphic that draws nothing: only its rect matters here.
class Box : public eng::Graphic {
 public:
  void Draw(eng::Renderer&, const eng::Affine&, float) override {}
};

// Every event any Journal received, as "<object>.<Event>", in order.
inline std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}
inline eng::PointerEventData& LastData() {
  static eng::PointerEventData data;
  return data;
}

class Journal : public eng::Component,
                public eng::IPointerEnterHandler,
                public eng::IPointerExitHandler,
                public eng::IPointerDownHandler,
                public eng::IPointerUpHandler,
                public eng::IPointerClickHandler,
                public eng::IBeginDragHandler,
                public eng::IDragHandler,
                public eng::IEndDragHandler,
                public eng::IDropHandler {
 public:
  // Runs after each record, e.g. to change the world from inside a handler.
  std::function<void(const std::string& event)> then;

  void OnPointerEnter(const eng::PointerEventData& e) override { Note("Enter", e); }
  void OnPointerExit(const eng::PointerEventData& e) override { Note("Exit", e); }
  void OnPointerDown(const eng::PointerEventData& e) override { Note("Down", e); }
  void OnPointerUp(const eng::PointerEventData& e) override { Note("Up", e); }
  void OnPointerClick(const eng::PointerEventData& e) override { Note("Click", e); }
  void OnBeginDrag(const eng::PointerEventData& e) override { Note("BeginDrag", e); }
  void OnDrag(const eng::PointerEventData& e) override { Note("Drag", e); }
  void OnEndDrag(const eng::PointerEventData& e) override { Note("EndDrag", e); }
  void OnDrop(const eng::PointerEventData& e) override { Note("Drop", e); }

 private:
  void Note(const char* what, const eng::PointerEventData& e) {
    Events().push_back(gameObject().name + "." + what);
    LastData() = e;
    if (then) then(what);
  }
};

// Only clicks, so the other events pass up to a parent.
class ClickOnly : public eng::Component, public eng::IPointerClickHandler {
 public:
  void OnPointerClick(const eng::PointerEventData&) override { Events().push_back(gameObject().name + ".Click"); }
};

class PointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Events().clear();
    canvas = &world.CreateObject("Canvas");
    canvas->layer = eng::Layer::UI;
    canvas->AddComponent<eng::Canvas>();
  }

  // A UI rect of `size` centred on `at` (canvas pixels) with an invisible graphic.
  eng::GameObject& Ui(const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::GameObject* parent = nullptr) {
    eng::GameObject& o = world.CreateObject(name, parent ? parent : canvas);
    o.layer = eng::Layer::UI;
    o.transform.position = at;
    o.transform.size = size;
    o.AddComponent<Box>();
    return o;
  }
  eng::GameObject& Thing(const std::string& name, eng::Vec2 at, eng::GameObject* parent = nullptr) {
    eng::GameObject& o = world.CreateObject(name, parent);
    o.transform.position = at;
    return o;
  }
  Journal& Listen(eng::GameObject& o) { return o.AddComponent<Journal>(); }

  eng::Vec2 Screen(eng::Vec2 canvasPoint) const { return viewport.CanvasToScreen(canvasPoint); }
  eng::Vec2 ScreenOfWorld(eng::Vec2 worldPoint) const { return viewport.WorldToScreen(worldPoint, camera); }

  void Feed(const SDL_Event& e) { input.HandleEvent(e, viewport); }
  void MouseMove(eng::Vec2 screen) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<int>(screen.x);
    e.motion.y = static_cast<int>(screen.y);
    Feed(e);
  }
  void MouseButton(bool down, eng::Vec2 screen, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.x = static_cast<int>(screen.x);
    e.button.y = static_cast<int>(screen.y);
    e.button.button = button;
    e.button.which = which;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    Feed(e);
  }
  void MouseDown(eng::Vec2 screen, Uint8 button = SDL_BUTTON_LEFT) { MouseButton(true, screen, button); }
  void MouseUp(eng::Vec2 screen, Uint8 button = SDL_BUTTON_LEFT) { MouseButton(false, screen, button); }
  void Finger(Uint32 type, int64_t id, eng::Vec2 screen, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = screen.x / static_cast<float>(viewport.screenWidth);
    e.tfinger.y = screen.y / static_cast<float>(viewport.screenHeight);
    e.tfinger.pressure = 1;
    Feed(e);
  }

  // One frame: the clock, the events, the world's update and end of frame, the next frame's input.
  void Step() {
    world.time().Advance(eng::kSimulatedFrame);
    events.Process(world, input, viewport, camera);
    world.Update();
    world.EndFrame();
    input.BeginFrame();
  }
  // A left click at a canvas point, one frame down and one frame up.
  void Tap(eng::Vec2 canvasPoint) {
    MouseMove(Screen(canvasPoint));
    MouseDown(Screen(canvasPoint));
    Step();
    MouseUp(Screen(canvasPoint));
    Step();
  }
  // A left-button drag between canvas points: down, `steps` moves, up.
  void DragMouse(eng::Vec2 from, eng::Vec2 to, int steps = 4) {
    MouseMove(Screen(from));
    MouseDown(Screen(from));
    Step();
    for (int i = 1; i <= steps; ++i) {
      MouseMove(Screen(eng::Lerp(from, to, static_cast<float>(i) / steps)));
      Step();
    }
    MouseUp(Screen(to));
    Step();
  }

  eng::World world;
  eng::Input input;
  eng::EventSystem events;
  eng::Viewport viewport;  // 1920x1080: canvas and screen pixels are the same size
  eng::CameraView camera;  // 100 canvas pixels per world unit
  eng::GameObject* canvas = nullptr;
};

}  // namespace pointertest
