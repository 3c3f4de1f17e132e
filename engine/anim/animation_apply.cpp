// Posing a skeleton from the tracks: each track's entry (blended with the entries it is mixing
// out) replaces what it keys, over the pose of the tracks below.
#include <algorithm>
#include <cstdint>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"

namespace eng {

namespace {

enum : uint8_t { kPosition = 1, kRotation = 2, kScale = 4 };
enum : uint8_t { kAttachment = 1, kColor = 2 };

// What one track (or one entry of its blend) sets; unmasked channels are "not keyed".
struct PoseLayer {
  std::vector<BonePose> bones;
  std::vector<uint8_t> boneKeys;
  std::vector<SlotPose> slots;
  std::vector<uint8_t> slotKeys;

  explicit PoseLayer(const Skeleton& s)
      : bones(s.bones), boneKeys(s.bones.size(), 0), slots(s.slots), slotKeys(s.slots.size(), 0) {}
};

void Sample(const TrackEntry& entry, const AnimationData* anim, const SkeletonData& data, PoseLayer& out) {
  if (!anim) return;
  const float t = entry.animationTime();
  for (const BoneTimeline& tl : anim->bones) {
    if (tl.bone < 0 || tl.bone >= static_cast<int>(out.bones.size())) continue;
    const BoneData& setup = data.bones[static_cast<size_t>(tl.bone)];
    BonePose& p = out.bones[static_cast<size_t>(tl.bone)];
    uint8_t& keys = out.boneKeys[static_cast<size_t>(tl.bone)];
    if (!tl.position.empty()) {
      p.position = setup.position + Sample(tl.position, t);
      keys |= kPosition;
    }
    if (!tl.rotation.empty()) {
      p.rotation = setup.rotation + Sample(tl.rotation, t);
      keys |= kRotation;
    }
    if (!tl.scale.empty()) {
      p.scale = setup.scale * Sample(tl.scale, t);
      keys |= kScale;
    }
  }
  for (const SlotTimeline& tl : anim->slots) {
    if (tl.slot < 0 || tl.slot >= static_cast<int>(out.slots.size())) continue;
    SlotPose& p = out.slots[static_cast<size_t>(tl.slot)];
    uint8_t& keys = out.slotKeys[static_cast<size_t>(tl.slot)];
    // Before its first key an attachment timeline leaves the slot as it is.
    if (!tl.attachment.empty() && t >= tl.attachment.front().time) {
      p.attachment = Sample(tl.attachment, t);
      keys |= kAttachment;
    }
    if (!tl.color.empty()) {
      p.color = Sample(tl.color, t);
      keys |= kColor;
    }
    if (!tl.alpha.empty()) {
      p.color.a = Sample(tl.alpha, t);
      keys |= kColor;
    }
  }
}

float MixAlpha(const TrackEntry& e, float mixTime) {
  return e.mixDuration > 0 ? std::clamp(mixTime / e.mixDuration, 0.f, 1.f) : 1.f;
}

// `to` over `from`, both over the pose below (`base`), at blend weight `a` for `to`.
void Blend(const PoseLayer& base, const PoseLayer& from, PoseLayer& to, float a) {
  for (size_t i = 0; i < to.bones.size(); ++i) {
    const uint8_t fk = from.boneKeys[i], tk = to.boneKeys[i];
    if (!(fk | tk)) continue;
    const BonePose& b = base.bones[i];
    const BonePose& f = from.bones[i];
    BonePose& t = to.bones[i];
    if ((fk | tk) & kPosition)
      t.position = Lerp((fk & kPosition) ? f.position : b.position, (tk & kPosition) ? t.position : b.position, a);
    if ((fk | tk) & kRotation)
      t.rotation = Lerp((fk & kRotation) ? f.rotation : b.rotation, (tk & kRotation) ? t.rotation : b.rotation, a);
    if ((fk | tk) & kScale) t.scale = Lerp((fk & kScale) ? f.scale : b.scale, (tk & kScale) ? t.scale : b.scale, a);
    to.boneKeys[i] = fk | tk;
  }
  for (size_t i = 0; i < to.slots.size(); ++i) {
    const uint8_t fk = from.slotKeys[i], tk = to.slotKeys[i];
    if (!(fk | tk)) continue;
    const SlotPose& b = base.slots[i];
    const SlotPose& f = from.slots[i];
    SlotPose& t = to.slots[i];
    // Attachments cannot blend: the new entry's show at once; the old entry's until the mix ends.
    if (!(tk & kAttachment) && (fk & kAttachment)) {
      if (a < 1) {
        t.attachment = f.attachment;
        to.slotKeys[i] |= kAttachment;
      }
    }
    if ((fk | tk) & kColor) {
      t.color = Lerp((fk & kColor) ? f.color : b.color, (tk & kColor) ? t.color : b.color, a);
      to.slotKeys[i] |= kColor;
    }
  }
}

// An entry's layer with its mixing-out chain folded in.
void Compose(const TrackEntry& e, const SkeletonData& data, const PoseLayer& base, PoseLayer& out) {
  Sample(e, e.animation(), data, out);
  const TrackEntry* from = e.mixingFrom();
  if (!from) return;
  PoseLayer older(base);
  Compose(*from, data, base, older);
  Blend(base, older, out, MixAlpha(e, e.mixTime()));
}

}  // namespace

void AnimationState::Apply(Skeleton& skeleton) const {
  skeleton.SetToSetupPose();
  if (data_ && &skeleton.data() == data_.get()) {
    for (const Track& track : tracks_) {
      const TrackEntry* e = track.current.get();
      if (!e || e->delay() > 0) continue;
      PoseLayer base(skeleton);
      PoseLayer layer(skeleton);
      Compose(*e, *data_, base, layer);
      for (size_t i = 0; i < layer.bones.size(); ++i) {
        if (layer.boneKeys[i]) skeleton.bones[i] = layer.bones[i];
      }
      for (size_t i = 0; i < layer.slots.size(); ++i) {
        if (layer.slotKeys[i]) skeleton.slots[i] = layer.slots[i];
      }
    }
  }
  skeleton.UpdateWorldTransforms();
}

}  // namespace eng
