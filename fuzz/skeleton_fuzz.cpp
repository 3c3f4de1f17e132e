// Fuzzes reading a skeleton file, then playing every animation it holds on a few tracks.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> problems;
  auto skeleton = eng::ParseSkeletonText(bytes, "fuzz", problems);
  if (!skeleton) return 0;
  eng::Skeleton pose(skeleton);
  eng::AnimationState state(skeleton);
  int track = 0;
  for (const auto& [name, anim] : skeleton->animations) {
    state.SetAnimation(track % 3, name, track % 2 == 0)->mixDuration = 0.1f;
    state.AddAnimation(track % 3, name, false, -0.05f);
    ++track;
  }
  for (const auto& slot : skeleton->slots) {
    for (const auto& [name, a] : skeleton->attachments) pose.SetAttachment(slot.name, name);
  }
  for (float step : {0.f, 0.016f, 0.5f, 3.f, 1000.f}) {
    state.Update(step);
    state.Apply(pose);
    pose.DrawList(eng::Color::White());
    pose.Bounds();
  }
  state.SetEmptyAnimation(0, 0.2f);
  state.Update(0.1f);
  state.ClearTracks();
  return 0;
}
