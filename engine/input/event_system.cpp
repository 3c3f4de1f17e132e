/*
 * Turns a frame's pointer samples into handler calls on game objects. Process feeds each sample to
 * Sample, which moves the pointer with MoveTo (hit test, then hover) and runs Press, Drag or
 * Release as needed; the mouse and held pointers without a sample are then hit-tested again where
 * they stand, and the wheel goes last. What carries over between frames lives in pointers_, one
 * entry per finger or mouse button, which refers to objects by handles that are locked before use.
 * Handlers may destroy objects or switch scenes, so shared pointers hold the targets while events
 * go out.
 */
#include "engine/input/event_system.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/raycast.h"

namespace eng {

namespace {
Vec2 ToLocal(const GameObject& object, Vec2 canvas, Vec2 world) {
  const Affine m = object.LocalToWorld();
  if (m.a * m.d - m.b * m.c == 0) return {};
  // A UI object's LocalToWorld already ends in canvas pixels.
  return m.Inverse().Apply(object.layer == Layer::UI ? canvas : world);
}
}  // namespace

Vec2 PointerEventData::LocalPosition(const GameObject& object) const {
  return ToLocal(object, canvasPosition, worldPosition);
}

Vec2 PointerEventData::LocalPressPosition(const GameObject& object) const {
  return ToLocal(object, pressCanvasPosition, pressWorldPosition);
}

namespace {

template <class I>
std::vector<I*> HandlersOn(const GameObject& o) {
  std::vector<I*> out;
  for (const auto& c : o.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<I*>(c.get())) out.push_back(h);
  }
  return out;
}

template <class I>
GameObject* FindHandler(GameObject* from) {
  // Climbs from the hit towards the root and stops at the nearest object with an enabled handler,
  // so a press on a label inside a button reaches the button.
  for (GameObject* o = from; o; o = o->parent()) {
    if (!o->IsDestroyed() && !HandlersOn<I>(*o).empty()) return o;
  }
  return nullptr;
}

// Calls every handler of I on `o`. The object is kept alive through the calls: a handler may
// switch scenes, which can free the tree at once.
template <class I, class F>
void Send(GameObject* o, F&& call) {
  if (!o || o->IsDestroyed()) return;
  const std::shared_ptr<GameObject> keep = o->shared_from_this();
  for (I* h : HandlersOn<I>(*o)) {
    // An earlier handler may have destroyed the object (its parents may be gone already) or
    // switched this one off.
    if (o->IsDestroyed()) return;
    if (dynamic_cast<Component*>(h)->isActiveAndEnabled()) call(*h);
  }
}

std::shared_ptr<GameObject> Lock(const ObjectHandle& h) {
  std::shared_ptr<GameObject> o = h.lock();
  return o && !o->IsDestroyed() ? o : nullptr;
}

ObjectHandle HandleOf(GameObject* o) { return o ? o->Handle() : ObjectHandle{}; }

}  // namespace

// What one Process call works with. It holds references to that call's arguments, so it must not
// be kept beyond it.
struct EventSystem::Frame {
  World& world;
  const Viewport& viewport;
  const CameraView& camera;
  double now;
};

PointerEventData EventSystem::Data(const Frame& f, const Pointer& p) const {
  PointerEventData d;
  d.pointerId = p.id;
  d.touch = p.touch;
  d.button = p.button;
  d.position = p.position;
  d.delta = p.delta;
  d.pressPosition = p.pressPosition;
  d.canvasPosition = f.viewport.ScreenToCanvas(p.position);
  const float scale = f.viewport.Scale();
  // Screen y and canvas y run in opposite directions, hence the minus: a delta of {10, 4} at scale
  // 2 becomes {5, -2}. A zero scale gives no movement instead of a division by zero.
  d.canvasDelta = scale > 0 ? Vec2{p.delta.x / scale, -p.delta.y / scale} : Vec2{};
  d.worldPosition = f.viewport.ScreenToWorld(p.position, f.camera);
  d.pressCanvasPosition = f.viewport.ScreenToCanvas(p.pressPosition);
  d.pressWorldPosition = f.viewport.ScreenToWorld(p.pressPosition, f.camera);
  d.dragging = p.dragging;
  d.clickCount = p.clickCount;
  d.overUI = p.overUI;
  return d;
}

// Touch and button are set on creation only; an existing entry keeps its state. Inserting into a
// std::map leaves references to other entries valid, which Sample needs while it holds `left`.
EventSystem::Pointer& EventSystem::Get(int64_t id, bool touch, PointerButton button) {
  auto [it, fresh] = pointers_.try_emplace(id);
  Pointer& p = it->second;
  if (fresh) {
    p.id = id;
    p.touch = touch;
    p.button = button;
  }
  return p;
}

void EventSystem::Process(World& world, Input& input, const Viewport& viewport, const CameraView& camera) {
  Frame f{world, viewport, camera, world.time().unscaledTime};
  processing_ = true;
  // Fingers lifted in the previous frame go now, before the samples, so an id used again starts
  // with a fresh entry.
  std::erase_if(pointers_, [](const auto& kv) { return kv.second.ended; });
  for (auto& [id, p] : pointers_) p.updated = false;

  for (const PointerSample& s : input.pointerSamples()) Sample(f, s);

  // Things move under a still pointer: hover and the object under it follow them.
  for (auto& [id, p] : pointers_) {
    if (p.updated || p.ended) continue;
    if (p.id == kMousePointerId) {
      if (input.mousePresent()) {
        MoveTo(f, p, input.mousePosition(), true);
      } else {
        p.current.reset();
        p.overUI = false;
        UpdateHover(f, p, nullptr);
      }
    } else if (p.pressed) {
      // The unchanged position gives a zero delta and Drag is not called, so a resting pointer
      // sends no drag events; only its hit and, for a finger, its hover are refreshed.
      MoveTo(f, p, p.position, p.touch);
    }
  }
  if (input.mouseWheel() != Vec2{} && input.mousePresent()) Scroll(f, input.mouseWheel());
  processing_ = false;
  // Clearing the map waits until here because the loops and methods above hold references into it.
  if (resetPending_) Reset();
}

void EventSystem::Reset() {
  if (processing_) {
    resetPending_ = true;  // a handler asked: the pointers are still in use
    return;
  }
  resetPending_ = false;
  pointers_.clear();
}

void EventSystem::Sample(Frame& f, const PointerSample& s) {
  using Kind = PointerSample::Kind;
  if (s.touch) {
    Pointer& p = Get(s.pointerId, true, PointerButton::Left);
    if (s.kind == Kind::Down) {
      // A second Down without an Up in between ends the old press as cancelled: up and end-drag
      // are sent, click and drop are not.
      if (p.pressed) Release(f, p, true);
      p.ended = false;
      // Forgetting the old position makes the first delta zero rather than a jump from where this
      // finger was last.
      p.placed = false;
      MoveTo(f, p, s.position, true);
      Press(f, p);
      return;
    }
    if (!p.pressed) return;
    MoveTo(f, p, s.position, true);
    Drag(f, p);
    if (s.kind == Kind::Up || s.kind == Kind::Cancel) {
      Release(f, p, s.kind == Kind::Cancel);
      UpdateHover(f, p, nullptr);  // what it was over stays known until the next frame
      p.ended = true;
    }
    return;
  }

  // The mouse: every held button follows its position; only the left pointer hovers.
  Pointer& left = Get(kMousePointerId, false, PointerButton::Left);
  MoveTo(f, left, s.position, true);
  if (left.pressed) Drag(f, left);
  for (PointerButton b : {PointerButton::Right, PointerButton::Middle}) {
    auto it = pointers_.find(MousePointerId(b));
    if (it == pointers_.end() || !it->second.pressed) continue;
    MoveTo(f, it->second, s.position, false);
    Drag(f, it->second);
  }
  if (s.kind == Kind::Move) return;
  Pointer& p = Get(s.pointerId, false, s.button);
  if (s.kind == Kind::Down) {
    if (p.pressed) Release(f, p, true);
    // The left pointer was moved above. Another button may have a new entry or an old position,
    // and Press takes its target from p.current.
    if (&p != &left) MoveTo(f, p, s.position, false);
    Press(f, p);
  } else if (p.pressed) {
    Release(f, p, s.kind == Kind::Cancel);
  }
}

void EventSystem::MoveTo(Frame& f, Pointer& p, Vec2 screen, bool hovers) {
  p.delta = p.placed ? screen - p.position : Vec2{};
  p.placed = true;
  p.position = screen;
  p.updated = true;
  const std::vector<RaycastHit> hits = RaycastAll(f.world, screen, f.viewport, f.camera);
  GameObject* hit = hits.empty() ? nullptr : hits.front().object;
  p.current = HandleOf(hit);
  p.overUI = !hits.empty() && hits.front().ui;
  if (hovers) UpdateHover(f, p, hit);
}

void EventSystem::UpdateHover(Frame& f, Pointer& p, GameObject* hit) {
  std::vector<std::shared_ptr<GameObject>> now;
  for (GameObject* o = hit; o; o = o->parent()) now.push_back(o->shared_from_this());
  std::vector<std::shared_ptr<GameObject>> before;
  for (const ObjectHandle& h : p.hovered) {
    if (auto o = h.lock()) before.push_back(std::move(o));
  }
  if (now == before) return;
  p.hovered.clear();
  for (const auto& o : now) p.hovered.push_back(o);

  const PointerEventData d = Data(f, p);
  PointerEventData data = d;
  data.pointerCurrent = hit;
  // Only the difference between the two chains is sent: moving from a button to its sibling exits
  // the one and enters the other, while their shared parents hear nothing. Both lists run child
  // first.
  for (const auto& o : before) {
    if (std::find(now.begin(), now.end(), o) != now.end()) continue;
    Send<IPointerExitHandler>(o.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  }
  for (const auto& o : now) {
    if (std::find(before.begin(), before.end(), o) != before.end()) continue;
    Send<IPointerEnterHandler>(o.get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

void EventSystem::Press(Frame& f, Pointer& p) {
  const std::shared_ptr<GameObject> hit = Lock(p.current);
  // Down, click and drag targets are looked up separately from the same hit and may be different
  // ancestors: a button in a list can take the click while the list takes the drag. All are fixed
  // before the down handler runs, so its changes to the tree don't alter them.
  GameObject* down = FindHandler<IPointerDownHandler>(hit.get());
  GameObject* click = FindHandler<IPointerClickHandler>(hit.get());
  GameObject* taker = down ? down : click;
  const std::shared_ptr<GameObject> last = Lock(p.lastClick);
  // Clicks are counted at the press, by target and time. Presses on one object at 10.0, 10.2 and
  // 10.6 seconds count 1, 2, 1, since the last gap of 0.4 exceeds the limit.
  if (taker && taker == last.get() && f.now - p.lastClickTime < kDoubleClickSeconds) ++p.clickCount;
  else p.clickCount = 1;
  p.lastClick = HandleOf(taker);
  p.lastClickTime = f.now;

  p.pressed = true;
  p.dragging = false;
  p.pressPosition = p.position;
  p.delta = {};
  p.pressHit = HandleOf(hit.get());
  p.press = HandleOf(taker);
  p.clickTarget = HandleOf(click);
  p.drag = HandleOf(FindHandler<IDragHandler>(hit.get()));

  PointerEventData d = Data(f, p);
  d.pointerCurrent = hit.get();
  d.pointerPress = taker;
  const std::shared_ptr<GameObject> dragObj = Lock(p.drag);
  d.pointerDrag = dragObj.get();
  Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

void EventSystem::Drag(Frame& f, Pointer& p) {
  if (!p.pressed) return;
  const std::shared_ptr<GameObject> dragObj = Lock(p.drag);
  const std::shared_ptr<GameObject> current = Lock(p.current);
  const std::shared_ptr<GameObject> press = Lock(p.press);
  auto data = [&] {
    PointerEventData d = Data(f, p);
    d.pointerCurrent = current.get();
    d.pointerPress = press.get();
    d.pointerDrag = dragObj.get();
    return d;
  };
  if (!p.dragging) {
    // A threshold of 10 at scale 0.5 is 5 screen pixels. With a threshold of zero, the test for
    // moved <= 0 still demands some movement.
    const float threshold = static_cast<float>(dragThreshold_) * f.viewport.Scale();
    const float moved = (p.position - p.pressPosition).Length();
    if (moved <= 0 || moved < threshold) return;
    // Set even when no object takes the drag, and that alone rules out a click on release.
    p.dragging = true;
    const PointerEventData d = data();
    Send<IBeginDragHandler>(dragObj.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
  }
  if (p.delta != Vec2{}) {
    const PointerEventData d = data();
    Send<IDragHandler>(dragObj.get(), [&](IDragHandler& h) { h.OnDrag(d); });
  }
}

void EventSystem::Release(Frame& f, Pointer& p, bool cancelled) {
  // The targets are locked and the press state cleared before the first handler runs, so a handler
  // that calls IsDragging already sees the pointer as up. The event's own dragging flag still says
  // whether this was a drag.
  const std::shared_ptr<GameObject> pressHit = Lock(p.pressHit);
  const std::shared_ptr<GameObject> press = Lock(p.press);
  const std::shared_ptr<GameObject> dragObj = Lock(p.drag);
  const std::shared_ptr<GameObject> current = Lock(p.current);
  const std::shared_ptr<GameObject> clickTarget = Lock(p.clickTarget);
  const bool dragged = p.dragging;
  p.pressed = false;
  p.dragging = false;
  p.pressHit.reset();
  p.press.reset();
  p.drag.reset();
  p.clickTarget.reset();

  PointerEventData d = Data(f, p);
  d.dragging = dragged;
  d.pointerCurrent = current.get();
  d.pointerPress = press.get();
  d.pointerDrag = dragObj.get();

  GameObject* up = FindHandler<IPointerUpHandler>(pressHit.get());
  Send<IPointerUpHandler>(up, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  if (!cancelled && !dragged && clickTarget) {
    // The current object may have gone during the up handlers.
    const std::shared_ptr<GameObject> now = Lock(p.current);
    // The click needs the same handler at both ends, not the same hit: pressing a button's label
    // and releasing on its icon still clicks.
    if (FindHandler<IPointerClickHandler>(now.get()) == clickTarget.get()) {
      Send<IPointerClickHandler>(clickTarget.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
  }
  if (dragged && !cancelled) {
    const std::shared_ptr<GameObject> now = Lock(p.current);
    GameObject* drop = FindHandler<IDropHandler>(now.get());
    Send<IDropHandler>(drop, [&](IDropHandler& h) { h.OnDrop(d); });
  }
  // A cancelled release sends end-drag too, so a handler can undo what it began at begin-drag;
  // only click and drop are withheld.
  if (dragged) Send<IEndDragHandler>(dragObj.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
}

void EventSystem::Scroll(Frame& f, Vec2 wheel) {
  auto it = pointers_.find(kMousePointerId);
  if (it == pointers_.end()) return;
  const std::shared_ptr<GameObject> current = Lock(it->second.current);
  PointerEventData d = Data(f, it->second);
  d.pointerCurrent = current.get();
  d.scrollDelta = wheel;
  GameObject* target = FindHandler<IScrollHandler>(current.get());
  Send<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(d); });
}

GameObject* EventSystem::ObjectUnder(const World& world, Vec2 screen, const Viewport& viewport,
                                     const CameraView& camera) const {
  const std::vector<RaycastHit> hits = RaycastAll(world, screen, viewport, camera);
  return hits.empty() ? nullptr : hits.front().object;
}

std::vector<GameObject*> EventSystem::ObjectsUnder(const World& world, Vec2 screen, const Viewport& viewport,
                                                   const CameraView& camera) const {
  std::vector<GameObject*> out;
  for (const RaycastHit& h : RaycastAll(world, screen, viewport, camera)) out.push_back(h.object);
  return out;
}

bool EventSystem::IsPointerOverUI(const World& world, Vec2 screen, const Viewport& viewport,
                                  const CameraView& camera) const {
  const std::vector<RaycastHit> hits = RaycastAll(world, screen, viewport, camera);
  return !hits.empty() && hits.front().ui;
}

bool EventSystem::IsPointerOverUI(int64_t pointerId) const {
  auto it = pointers_.find(pointerId);
  // The flag dates from the last hit test; the lock discards it when that object has since been
  // destroyed.
  return it != pointers_.end() && it->second.overUI && Lock(it->second.current) != nullptr;
}

bool EventSystem::IsDragging(int64_t pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.pressed && it->second.dragging;
}

bool EventSystem::AnyPointerDragging() const {
  return std::any_of(pointers_.begin(), pointers_.end(),
                     [](const auto& kv) { return kv.second.pressed && kv.second.dragging; });
}

}  // namespace eng
