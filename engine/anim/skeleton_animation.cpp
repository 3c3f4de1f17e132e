/*
 * Connects a skeleton file, its animation state and its pose to the component's life cycle and the
 * renderer. Loading is lazy: state() compares the name last loaded with `skeleton` and calls
 * Initialize when they differ, and the other non-const queries go through it. Update only moves
 * the tracks forward; the pose is computed from them in pose(), which Draw calls. A failed load
 * leaves pose_ null while the state keeps running, and Draw then shows a placeholder.
 */
#include "engine/anim/skeleton_animation.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/render/viewport.h"

namespace eng {

CASEWORK_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Describe(TypeBuilder<SkeletonAnimation>& t) {
  // Graphic's fields, as members of this class for the registry.
  int SkeletonAnimation::*sorting = &SkeletonAnimation::sortingOrder;
  // Naming the type converts the base class's member pointer to one of this class.
  Color SkeletonAnimation::*tint = &SkeletonAnimation::color;
  bool SkeletonAnimation::*raycast = &SkeletonAnimation::raycastTarget;
  t.Field("skeleton", &SkeletonAnimation::skeleton)
      .Field("animation", &SkeletonAnimation::animation)
      .Field("loop", &SkeletonAnimation::loop)
      .Field("timeScale", &SkeletonAnimation::timeScale)
      .Field("skin", &SkeletonAnimation::skin)
      .Field("sortingOrder", sorting)
      .Field("color", tint)
      .Field("raycastTarget", raycast);
}

SkeletonAnimation::SkeletonAnimation() {
  // A figure should not swallow taps meant for the hotspots and buttons laid over it.
  raycastTarget = false;
}

// Without a skeleton name nothing is loaded here, so the placeholder warning waits until something
// asks for the state.
void SkeletonAnimation::Awake() {
  if (!skeleton.empty() && !loaded_) Initialize();
}

bool SkeletonAnimation::Initialize() {
  // Set before anything can fail, so a missing file is tried and logged once instead of on every
  // frame. Another attempt needs a changed `skeleton` or a direct call.
  loaded_ = true;
  loadedName_ = skeleton;
  std::shared_ptr<const SkeletonData> data;
  const std::string where = "SkeletonAnimation on " + gameObject().Path();
  if (skeleton.empty()) {
    log::Warning(where, ": no skeleton named; drawing a placeholder");
  } else if (Resources* resources = world().resources()) {
    data = LoadSkeleton(*resources, skeleton);
    if (!data) log::Warning(where, ": skeleton \"", skeleton, "\" could not be loaded; drawing a placeholder");
  } else {
    log::Warning(where, ": no data root to load skeleton \"", skeleton, "\" from; drawing a placeholder");
  }
  state_.SetData(data);
  // Replaces the old pose, so a pointer obtained from pose() before a reload must not be kept.
  pose_ = data ? std::make_unique<Skeleton>(data) : nullptr;
  if (pose_ && !skin.empty()) pose_->SetSkin(skin);
  // Runs without a pose too, so the track exists and its name can appear in the placeholder label.
  if (!animation.empty()) state_.SetAnimation(0, animation, loop);
  return pose_ != nullptr;
}

AnimationState& SkeletonAnimation::state() {
  if (!loaded_ || loadedName_ != skeleton) Initialize();
  return state_;
}

// Applies the tracks afresh on each call, starting from the setup pose, so values written directly
// into `bones` are lost at the next call. Attachments set through SetAttachment stay.
Skeleton* SkeletonAnimation::pose() {
  state();
  if (pose_) state_.Apply(*pose_);
  return pose_.get();
}

bool SkeletonAnimation::valid() {
  state();
  return pose_ != nullptr;
}

void SkeletonAnimation::Update() {
  AnimationState& s = state();
  // The component's field overwrites the state's on every update, so a speed set directly on
  // state() does not last. With a field of 0.5 and a delta of 0.02 s, tracks advance by 0.01 s
  // times their entry's own scale.
  s.timeScale = timeScale;
  s.Update(time().deltaTime);
}

bool SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachmentName) {
  state();
  if (!pose_) return false;
  return pose_->SetAttachment(slot, attachmentName);
}

bool SkeletonAnimation::SetSkin(std::string_view skinName) {
  state();
  // Stored after state() has done any pending load, and even without a pose, so the next
  // Initialize applies it.
  skin = std::string(skinName);
  return pose_ && pose_->SetSkin(skinName);
}

bool SkeletonAnimation::HasAnimation(std::string_view name) {
  const SkeletonData* d = state().data();
  return d && d->FindAnimation(name);
}

float SkeletonAnimation::AnimationDuration(std::string_view name) {
  const SkeletonData* d = state().data();
  const AnimationData* a = d ? d->FindAnimation(name) : nullptr;
  return a ? a->duration : 0.f;
}

void SkeletonAnimation::SetAlpha(float a) { color.a = std::clamp(a, 0.f, 1.f); }

float SkeletonAnimation::PixelScale() const {
  return gameObject().layer == Layer::UI ? 1.f : 1.f / kPixelsPerUnit;
}

std::string SkeletonAnimation::PlaceholderLabel() {
  AnimationState& s = state();
  std::string label = skeleton.empty() ? std::string("(no skeleton)") : skeleton;
  // With a pose, only tracks with a missing animation are named: "Monster" lacking "jump" gives
  // "Monster / jump". Without one, each current entry is named.
  for (int t = 0; t < s.TrackCount(); ++t) {
    TrackEntryPtr e = s.GetCurrent(t);
    if (e && (e->isMissing() || !pose_)) label += " / " + e->animationName();
  }
  return label;
}

// Being const, this neither loads nor poses: it measures the pose as last applied. No size
// callback is passed, so attachments without their own size count as 0 x 0 here, while Draw uses
// the sprite's size.
Rect SkeletonAnimation::LocalRect() const {
  const float k = PixelScale();
  Rect r = pose_ ? pose_->Bounds() : Rect{-50, -50, 100, 100};
  return {r.x * k, r.y * k, r.w * k, r.h * k};
}

void SkeletonAnimation::DrawPlaceholder(Renderer& renderer, const Affine& toLocal, Rect box, float alphaNow) {
  const Color line{1.f, 0.2f, 0.8f, alphaNow};
  renderer.DrawRectOutline(toLocal, box, line);
  // A cross, so the box reads as "art missing" even where no font is available for the label.
  const Vec2 diagonal1[2] = {{box.x, box.y}, {box.x + box.w, box.y + box.h}};
  const Vec2 diagonal2[2] = {{box.x, box.y + box.h}, {box.x + box.w, box.y}};
  renderer.DrawPolyline(toLocal, diagonal1, 2, line, 2.f);
  renderer.DrawPolyline(toLocal, diagonal2, 2, line, 2.f);
  renderer.DrawLabel(PlaceholderLabel(), toLocal.Apply({box.x, box.y + box.h}), 18.f, line);
}

void SkeletonAnimation::Draw(Renderer& renderer, const Affine& toCanvas, float inheritedAlpha) {
  const float k = PixelScale();
  const Affine toLocal = toCanvas * Affine::From({0, 0}, {k, k}, 0);
  Color tint = color;
  tint.a *= inheritedAlpha;
  // Leaves before pose(), so an invisible figure costs no posing.
  if (tint.a <= 0) return;
  Skeleton* skel = pose();
  if (!skel) {
    DrawPlaceholder(renderer, toLocal, {-50, -50, 100, 100}, tint.a);
    return;
  }
  auto natural = [&renderer](std::string_view sprite) { return renderer.SpriteSize(sprite); };
  const std::vector<SlotDraw> drawList = skel->DrawList(tint, natural);
  for (const SlotDraw& d : drawList) {
    const Affine m = toLocal * d.transform;
    const Rect quad{-d.size.x * 0.5f, -d.size.y * 0.5f, d.size.x, d.size.y};
    const AttachmentData& a = *d.attachment;
    // The sprite is preferred and the fill is the fallback, used also when a named sprite is not
    // available to the renderer.
    if (!a.sprite.empty() && renderer.HasSprite(a.sprite)) {
      renderer.DrawSprite(a.sprite, m, quad, d.color);
    } else if (a.fill) {
      // d.color already combines tint, slot and attachment colour, so a fill alpha of 0.5 under a
      // combined alpha of 0.5 draws at 0.25.
      const Color f{a.fill->r * d.color.r, a.fill->g * d.color.g, a.fill->b * d.color.b, a.fill->a * d.color.a};
      renderer.DrawRect(m, quad, f);
    } else {
      // Missing art still shows where it belongs.
      const Rect box = d.size.x > 0 && d.size.y > 0 ? quad : Rect{-25, -25, 50, 50};
      renderer.DrawRectOutline(m, box, d.color);
    }
  }
  // A skeleton without art, or a track playing an animation the file lacks, says so.
  if (drawList.empty() || state_.HasMissingAnimation()) DrawPlaceholder(renderer, toLocal, skel->Bounds(natural), tint.a);
}

}  // namespace eng
