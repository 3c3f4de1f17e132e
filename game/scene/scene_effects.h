#pragma once
// Small per-object effects of the scene data.
//
// UpdateShadow       a label's shadow copy: on its first frame takes the text of its child
//                    "BaseText".
// SkeletonRandomInit on its first frame plays animationName looping on track 0 from a random
//                    point, so identical props do not move in step.
// FlickeringLight    each frame the alpha of `color` becomes the mean of the last `smoothing`
//                    draws from [minIntensity, maxIntensity], and `image` takes `color`.
#include <deque>
#include <string>

#include "engine/core/math.h"
#include "engine/core/registry.h"

namespace eng {
class Graphic;
class SkeletonAnimation;
}  // namespace eng

namespace game {

class UpdateShadow : public eng::Component {
 public:
  static constexpr const char* kBaseText = "BaseText";
  void Start() override;
  static void Describe(eng::TypeBuilder<UpdateShadow>&) {}
};

class SkeletonRandomInit : public eng::Component {
 public:
  eng::SkeletonAnimation* skelAnimation = nullptr;  // the object's own unless set
  std::string animationName;

  void Start() override;
  static void Describe(eng::TypeBuilder<SkeletonRandomInit>& t) {
    t.Field("animationName", &SkeletonRandomInit::animationName);
  }
};

class FlickeringLight : public eng::Component {
 public:
  float minIntensity = 0;
  float maxIntensity = 1;
  int smoothing = 5;               // how many draws the mean covers (at least 1)
  eng::Graphic* image = nullptr;   // the object's own graphic unless set
  eng::Color color = eng::Color::White();  // the base colour; its alpha is replaced
  std::deque<float> smoothQueue;
  float lastSum = 0;

  void Start() override;
  void Update() override;

  static void Describe(eng::TypeBuilder<FlickeringLight>& t) {
    t.Field("minIntensity", &FlickeringLight::minIntensity)
        .Field("maxIntensity", &FlickeringLight::maxIntensity)
        .Field("smoothing", &FlickeringLight::smoothing)
        .Field<eng::Color>("color", &FlickeringLight::color);
  }
};

}  // namespace game
