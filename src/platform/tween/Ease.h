#pragma once
// Easing curves: map the linear progress of a tween (0 to 1) to the progress of its value.

namespace platform::tween {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The ease a tween gets unless told otherwise.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Every curve gives exactly 0 at 0 and 1 at 1; back and elastic curves overshoot in between.
// Progress outside 0..1 is held to it.
float Evaluate(Ease ease, float t);

} // namespace platform::tween
