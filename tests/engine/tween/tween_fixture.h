#pragma once
// A world with no resources, a clock advanced by hand and a tween manager (linear by default).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"

namespace tweentest {

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() { tweens.defaultEase = eng::Ease::Linear; }

  // One frame of `dt` seconds on the game clock (scaled by time.timeScale).
  void Step(float dt) {
    time.Advance(dt);
    tweens.Update(time);
  }
  void Steps(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
  }
  // A setter that writes into `value`.
  static std::function<void(float)> Into(float& value) {
    return [&value](float v) { value = v; };
  }
  std::function<void()> Note(std::string what) {
    return [this, what] { journal.push_back(what); };
  }

  eng::World world;
  eng::GameTime time;
  eng::TweenManager tweens;
  eng::GameObject& box = world.CreateObject("Box");
  std::vector<std::string> journal;
};

}  // namespace tweentest
