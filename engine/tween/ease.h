#pragma once
// Easing curves: map a tween's linear progress 0..1 to eased progress.
namespace eng {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,        // overshoot below 0 / above 1
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// Exactly 0 for t <= 0 and exactly 1 for t >= 1, so a finished tween lands on its end value.
float EaseValue(Ease ease, float t);

}  // namespace eng
