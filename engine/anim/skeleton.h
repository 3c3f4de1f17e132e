#pragma once
// One figure's current pose: bone transforms, each slot's attachment and colour, and what to
// draw. Animations write the pose (AnimationState::Apply); code may set attachments per slot.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {

struct BonePose {
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
};

struct SlotPose {
  std::string attachment;  // empty: nothing drawn
  Color color = Color::White();
};

// One attachment to draw, bottom first. `transform` maps the attachment's own space (its quad is
// centred on the origin, `size` wide and high) to skeleton space.
struct SlotDraw {
  int slot = 0;
  const AttachmentData* attachment = nullptr;
  Affine transform;
  Vec2 size;    // of the quad, in pixels
  Color color;  // tint × slot colour × attachment colour
};

// A sprite's natural size in pixels ({0,0} when unknown).
using SpriteSizeFn = std::function<Vec2(std::string_view sprite)>;

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& shared() const { return data_; }

  // Local poses, written by animations on top of the setup pose.
  std::vector<BonePose> bones;
  std::vector<SlotPose> slots;

  // Bones and slots back to the setup pose; slots keep attachments that code has set.
  void SetToSetupPose();
  // Bone -> skeleton space from the local poses (parents first).
  void UpdateWorldTransforms();
  const Affine& BoneWorld(int bone) const { return world_[static_cast<size_t>(bone)]; }

  // The slot's attachment from now on, under animations that do not key it; "" shows nothing.
  // False, logged once, for an unknown slot or attachment (nothing changes then).
  bool SetAttachment(std::string_view slot, std::string_view attachment);
  // Back to the file's setup attachments.
  void ResetAttachments();
  const std::string& BaseAttachment(int slot) const { return baseAttachments_[static_cast<size_t>(slot)]; }

  // Attachments are looked up in this skin first. False, logged, when the skin is unknown.
  bool SetSkin(std::string_view skin);
  const std::string& skin() const { return skin_; }

  int FindSlot(std::string_view slot) const { return data_->FindSlot(slot); }
  int FindBone(std::string_view bone) const { return data_->FindBone(bone); }
  const AttachmentData* SlotAttachment(int slot) const;

  // What to draw in draw order, after UpdateWorldTransforms. `natural` gives a sprite's own size
  // for attachments without one (nullptr: such attachments get 0 x 0).
  std::vector<SlotDraw> DrawList(Color tint, const SpriteSizeFn& natural = {}) const;
  // Bounding box of the drawn attachments in skeleton space; the file's "bounds" when set;
  // a 100 x 100 box around the root when nothing is drawn.
  Rect Bounds(const SpriteSizeFn& natural = {}) const;

 private:
  void WarnOnce(const std::string& message);
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Affine> world_;
  std::vector<std::string> baseAttachments_;
  std::string skin_;
  std::vector<std::string> warned_;
};

// Size an attachment is drawn at: its own, else the sprite's natural size.
Vec2 AttachmentSize(const AttachmentData& a, Vec2 natural);

}  // namespace eng
