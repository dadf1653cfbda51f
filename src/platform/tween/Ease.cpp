/*
 * Turns the linear progress of a tween into eased progress. Evaluate answers for the ends and
 * everything outside them itself and hands Curve only values strictly between 0 and 1, so a
 * formula there may miss 0 or 1 slightly at its ends. Curve picks the formula for the ease;
 * several in-out eases are built from an in-curve by InOut, and the bounce eases all rest on
 * OutBounce. No state is kept between calls.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace platform::tween {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f; // a tenth of overshoot
// InOut halves its curve and the overshoot with it. This larger factor dips about 0.2 below zero
// before halving, so a tenth remains.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas of equal steepness, each shifted to its own centre and raised so that neighbours
// meet at 1. For t = 0.5 the second applies: t becomes about -0.045 and the result is 0.0156 +
// 0.75 = 0.7656.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d)
    return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InElastic(float t) {
  // A quarter period of shift puts the sine at -1 when t is 1, so the curve ends on 1.
  const float s = kElasticPeriod / 4;
  const float u = t - 1;
  return -std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / kElasticPeriod);
}

float OutElastic(float t) {
  const float s = kElasticPeriod / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / kElasticPeriod) + 1;
}

// In-out from an in-curve: the first half runs it forward, the second half mirrored.
template <class F> float InOut(float t, F in) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Curve(Ease ease, float t) {
  switch (ease) {
  case Ease::Linear:
    return t;
  case Ease::InSine:
    return 1 - std::cos(t * kPi / 2);
  case Ease::OutSine:
    return std::sin(t * kPi / 2);
  case Ease::InOutSine:
    return -(std::cos(kPi * t) - 1) / 2;
  case Ease::InQuad:
    return t * t;
  case Ease::OutQuad:
    return t * (2 - t);
  case Ease::InOutQuad:
    return InOut(t, [](float x) { return x * x; });
  case Ease::InCubic:
    return t * t * t;
  case Ease::OutCubic:
    return 1 - std::pow(1 - t, 3.0f);
  case Ease::InOutCubic:
    return InOut(t, [](float x) { return x * x * x; });
  case Ease::InQuart:
    return std::pow(t, 4.0f);
  case Ease::OutQuart:
    return 1 - std::pow(1 - t, 4.0f);
  case Ease::InOutQuart:
    return InOut(t, [](float x) { return std::pow(x, 4.0f); });
  case Ease::InQuint:
    return std::pow(t, 5.0f);
  case Ease::OutQuint:
    return 1 - std::pow(1 - t, 5.0f);
  case Ease::InOutQuint:
    return InOut(t, [](float x) { return std::pow(x, 5.0f); });
  case Ease::InExpo:
    // Near t = 0 this approaches 2^-10, about 0.001, not 0; the pin in Evaluate covers that gap.
    return std::pow(2.0f, 10 * (t - 1));
  case Ease::OutExpo:
    return 1 - std::pow(2.0f, -10 * t);
  case Ease::InOutExpo:
    return InOut(t, [](float x) { return std::pow(2.0f, 10 * (x - 1)); });
  case Ease::InCirc:
    return 1 - std::sqrt(1 - t * t);
  case Ease::OutCirc:
    return std::sqrt(1 - (t - 1) * (t - 1));
  case Ease::InOutCirc:
    return InOut(t, [](float x) { return 1 - std::sqrt(1 - x * x); });
  case Ease::InBack:
    // Negative while t is below kBack / (kBack + 1), about 0.63, which is the pull back before the
    // move.
    return t * t * ((kBack + 1) * t - kBack);
  case Ease::OutBack: {
    const float u = t - 1;
    return u * u * ((kBack + 1) * u + kBack) + 1;
  }
  case Ease::InOutBack:
    return InOut(t, [](float x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); });
  case Ease::InElastic:
    return InElastic(t);
  case Ease::OutElastic:
    return OutElastic(t);
  case Ease::InOutElastic:
    return InOut(t, InElastic);
  case Ease::InBounce:
    return 1 - OutBounce(1 - t);
  case Ease::OutBounce:
    return OutBounce(t);
  case Ease::InOutBounce:
    return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
  }
  // Reached only by a value that is none of the enumerators; it then runs linearly.
  return t;
}

} // namespace

// The negated comparison also catches NaN, which gives 0 and never reaches a curve.
float Evaluate(Ease ease, float t) {
  // The ends are pinned so that a finished tween lands exactly on its end value.
  if (!(t > 0))
    return 0;
  if (t >= 1)
    return 1;
  return Curve(ease, t);
}

} // namespace platform::tween
