#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/tween/Ease.h"
#include "platform/tween/Motion.h"

namespace {

using platform::tween::Ease;
using platform::tween::Evaluate;

TEST(Ease, EveryCurveRunsFromZeroToOne) {
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const auto ease = static_cast<Ease>(e);
    EXPECT_EQ(Evaluate(ease, 0), 0.0f) << e;
    EXPECT_EQ(Evaluate(ease, 1), 1.0f) << e;
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << e;
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f) << e;
    // Continuous near both ends (circular curves are steep there): no jump at the first or last step.
    EXPECT_NEAR(Evaluate(ease, 1e-4f), 0, 0.02) << e;
    EXPECT_NEAR(Evaluate(ease, 1 - 1e-4f), 1, 0.02) << e;
  }
}

TEST(Ease, KnownPointsOfTheCurves) {
  struct Case {
    Ease ease;
    float t;
    float expect;
  };
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuint, 0.5f, 0.96875f},  {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutCirc, 0.5f, 0.8660254f}, {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutElastic, 0.5f, 0.5f},
  };
  for (const auto &c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expect, 1e-5) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, BackAndElasticOvershoot) {
  float below = 1, above = 0;
  for (int i = 1; i < 100; ++i) {
    below = std::min(below, Evaluate(Ease::InBack, i / 100.0f));
    above = std::max(above, Evaluate(Ease::OutBack, i / 100.0f));
  }
  EXPECT_NEAR(below, -0.1, 0.01); // a tenth of overshoot
  EXPECT_NEAR(above, 1.1, 0.01);
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(Motion, PunchSwingsOutAndBackAndEndsAtRest) {
  using platform::tween::PunchOffset;
  EXPECT_EQ(PunchOffset(0, 10, 1), 0);
  EXPECT_EQ(PunchOffset(1, 10, 1), 0);
  EXPECT_FLOAT_EQ(PunchOffset(0.5f, 1, 1), 1); // one swing: out at half time, back at the end
  EXPECT_FLOAT_EQ(PunchOffset(0.25f, 1, 1), 0.5f);
  EXPECT_FLOAT_EQ(PunchOffset(1 / 11.0f, 10, 1), 1);
  EXPECT_FLOAT_EQ(PunchOffset(2 / 11.0f, 10, 1), -0.9f);
  EXPECT_FLOAT_EQ(PunchOffset(2 / 11.0f, 10, 0.5f), -0.45f);
  EXPECT_FLOAT_EQ(PunchOffset(2 / 11.0f, 10, 2), -0.9f); // elasticity is held to 0..1
  for (int i = 0; i <= 100; ++i)
    EXPECT_GE(PunchOffset(i / 100.0f, 10, 0), 0) << i; // no elasticity: never back past the start
  EXPECT_FLOAT_EQ(PunchOffset(0.5f, 0, 1), 1);         // no vibrato counts as one swing
  // Values that are not numbers, or absurd, still give a finite swing.
  EXPECT_FLOAT_EQ(PunchOffset(2 / 11.0f, 10, std::nanf("")), 0);
  EXPECT_TRUE(std::isfinite(PunchOffset(0.5f, std::numeric_limits<int>::max(), 1)));
  EXPECT_EQ(PunchOffset(std::nanf(""), 10, 1), 0);
}

TEST(Motion, JumpsRiseToTheirHeightAndLandBetweenHops) {
  using platform::tween::JumpHeight;
  EXPECT_EQ(JumpHeight(0, 1), 0);
  EXPECT_EQ(JumpHeight(1, 3), 0);
  EXPECT_FLOAT_EQ(JumpHeight(0.5f, 1), 1);
  EXPECT_FLOAT_EQ(JumpHeight(0.5f, 2), 0);
  EXPECT_FLOAT_EQ(JumpHeight(0.25f, 2), 1);
  EXPECT_FLOAT_EQ(JumpHeight(0.5f, 0), 1);
}

} // namespace
