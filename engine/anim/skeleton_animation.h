#pragma once
// A skeletal figure on an object: loads a skeleton file, plays its animations on the game
// clock and draws each slot's attachment with its bone's transform. Without usable data, or
// while a track plays an animation the file lacks, it draws a placeholder box.
//
// Scene data:
//   {"type": "SkeletonAnimation", "skeleton": "Monster", "animation": "idle", "loop": true,
//    "timeScale": 1, "skin": "", "sortingOrder": 3, "color": "#ffffff"}
//
// The Graphic's colour tints every slot; its alpha is the skeleton alpha. Skeleton pixels map
// to world units at 100 per unit on world objects and to canvas pixels on UI objects.
#include <memory>
#include <string>
#include <vector>
#include <string_view>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "engine/render/graphic.h"

namespace eng {

class SkeletonAnimation : public Graphic {
 public:
  std::string skeleton;   // "Monster" is data/Skeletons/Monster.json
  std::string animation;  // played on track 0 when the skeleton loads
  bool loop = true;
  float timeScale = 1;
  std::string skin;

  SkeletonAnimation();

  void Awake() override;
  void Update() override;
  void Draw(Renderer& renderer, const Affine& toCanvas, float alpha) override;
  Rect LocalRect() const override;

  // (Re)loads `skeleton` and starts `animation`; tracks and attachments set before are lost,
  // listeners stay. False when the file is missing or unusable (a placeholder then draws).
  bool Initialize();
  // The animation state, loading the skeleton first when `skeleton` changed or never loaded.
  AnimationState& state();
  // The posed skeleton (nullptr without usable data).
  Skeleton* pose();
  bool valid();

  TrackEntryPtr SetAnimation(int track, std::string_view name, bool looping) { return state().SetAnimation(track, name, looping); }
  TrackEntryPtr AddAnimation(int track, std::string_view name, bool looping, float delay = 0) {
    return state().AddAnimation(track, name, looping, delay);
  }
  std::string CurrentAnimationName(int track) { return state().CurrentAnimationName(track); }
  // Shows `attachment` in `slot` ("" for none) under animations that do not key it.
  bool SetAttachment(std::string_view slot, std::string_view attachmentName);
  bool SetSkin(std::string_view skinName);
  bool HasAnimation(std::string_view name);
  // Length in seconds; 0 for an unknown animation.
  float AnimationDuration(std::string_view name);

  float alpha() const { return color.a; }
  void SetAlpha(float a);

  // The placeholder's text: the skeleton file, and the animation when one is missing.
  std::string PlaceholderLabel();
  // Skeleton pixels -> the object's local units.
  float PixelScale() const;

  static void Describe(TypeBuilder<SkeletonAnimation>& t);

 private:
  void DrawPlaceholder(Renderer& renderer, const Affine& toLocal, Rect box, float alphaNow);

  AnimationState state_;
  std::unique_ptr<Skeleton> pose_;
  std::string loadedName_;
  bool loaded_ = false;
};

}  // namespace eng
