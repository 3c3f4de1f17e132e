/*
 * Holds one figure's pose over shared skeleton data and turns it into a draw list and a bounding
 * box. The pose vectors run parallel to the data's bone and slot lists, so one index serves both.
 * Local poses start from the setup pose, UpdateWorldTransforms turns them into matrices, and
 * DrawList and Bounds read those, so it must run after a change to `bones`. Slots store attachment
 * names that are looked up again at each draw, so a new skin shows without touching the slots.
 */
#include "engine/anim/skeleton.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/core/log.h"

namespace eng {

namespace {
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

Vec2 AttachmentSize(const AttachmentData& a, Vec2 natural) { return a.size ? *a.size : natural; }

// ResetAttachments has to run before SetToSetupPose, which indexes baseAttachments_ for each slot
// and would otherwise read an empty vector.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  assert(data_ && "a skeleton needs data");
  bones.resize(data_->bones.size());
  slots.resize(data_->slots.size());
  world_.resize(data_->bones.size());
  ResetAttachments();
  SetToSetupPose();
  UpdateWorldTransforms();
}

void Skeleton::SetToSetupPose() {
  for (size_t i = 0; i < bones.size(); ++i) {
    const BoneData& b = data_->bones[i];
    bones[i] = {b.position, b.rotation, b.scale};
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    slots[i].attachment = baseAttachments_[i];
    slots[i].color = data_->slots[i].color;
  }
}

void Skeleton::UpdateWorldTransforms() {
  for (size_t i = 0; i < bones.size(); ++i) {
    const Affine local = Affine::From(bones[i].position, bones[i].scale, bones[i].rotation);
    const int parent = data_->bones[i].parent;
    // The parent's matrix is already final here, because the parser accepts only parents listed
    // earlier.
    world_[i] = parent >= 0 ? world_[static_cast<size_t>(parent)] * local : local;
  }
}

void Skeleton::WarnOnce(const std::string& message) {
  if (std::find(warned_.begin(), warned_.end(), message) != warned_.end()) return;
  warned_.push_back(message);
  log::Warning("Skeleton ", data_->name, ": ", message);
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
  const int index = data_->FindSlot(slot);
  if (index < 0) {
    WarnOnce("no slot \"" + std::string(slot) + "\"");
    return false;
  }
  if (!attachment.empty() && !data_->FindAttachment(index, attachment, skin_)) {
    WarnOnce("no attachment \"" + std::string(attachment) + "\" for slot \"" + std::string(slot) + "\"");
    return false;
  }
  // Writing the base makes the choice survive SetToSetupPose; writing the slot shows it without
  // waiting for the next reset.
  baseAttachments_[static_cast<size_t>(index)] = std::string(attachment);
  slots[static_cast<size_t>(index)].attachment = std::string(attachment);
  return true;
}

// Changes only the base names; the slots follow at the next SetToSetupPose.
void Skeleton::ResetAttachments() {
  baseAttachments_.clear();
  for (const SlotData& s : data_->slots) baseAttachments_.push_back(s.attachment);
}

bool Skeleton::SetSkin(std::string_view skin) {
  if (!skin.empty() && data_->skins.find(skin) == data_->skins.end()) {
    WarnOnce("no skin \"" + std::string(skin) + "\"");
    return false;
  }
  skin_ = std::string(skin);
  return true;
}

const AttachmentData* Skeleton::SlotAttachment(int slot) const {
  return data_->FindAttachment(slot, slots[static_cast<size_t>(slot)].attachment, skin_);
}

std::vector<SlotDraw> Skeleton::DrawList(Color tint, const SpriteSizeFn& natural) const {
  std::vector<SlotDraw> out;
  out.reserve(slots.size());
  for (int slot : data_->drawOrder) {
    const AttachmentData* a = SlotAttachment(slot);
    if (!a) continue;
    const SlotData& sd = data_->slots[static_cast<size_t>(slot)];
    SlotDraw d;
    d.slot = slot;
    d.attachment = a;
    d.transform = BoneWorld(sd.bone) * Affine::From(a->offset, a->scale, a->rotation);
    // The callback is asked only when the attachment has a sprite but no size of its own.
    d.size = AttachmentSize(*a, !a->size && natural && !a->sprite.empty() ? natural(a->sprite) : Vec2{});
    d.color = Multiply(Multiply(tint, slots[static_cast<size_t>(slot)].color), a->color);
    out.push_back(d);
  }
  return out;
}

Rect Skeleton::Bounds(const SpriteSizeFn& natural) const {
  if (data_->bounds) return *data_->bounds;
  constexpr float inf = std::numeric_limits<float>::infinity();
  float minX = inf, minY = inf, maxX = -inf, maxY = -inf;
  for (const SlotDraw& d : DrawList(Color::White(), natural)) {
    const Vec2 h = d.size * 0.5f;
    // All four corners are needed since the transform may rotate: a 40 x 20 quad turned by 90
    // degrees covers 20 x 40.
    for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) {
      const Vec2 p = d.transform.Apply(corner);
      minX = std::min(minX, p.x);
      minY = std::min(minY, p.y);
      maxX = std::max(maxX, p.x);
      maxY = std::max(maxY, p.y);
    }
  }
  // With nothing drawn the minimum is still +infinity and the maximum -infinity, so the first test
  // catches it; the others catch a box without width or height.
  if (minX > maxX || maxX - minX <= 0 || maxY - minY <= 0) {
    const Affine& root = world_.empty() ? Affine{} : world_[0];
    return {root.tx - 50, root.ty - 50, 100, 100};
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace eng
