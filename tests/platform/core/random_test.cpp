/*
 * Tests the random sources and the process-wide access point in front of them. Fixed and sweeping
 * sources replace chance with known raw values, so the ends of a range and the evenness of the
 * mapping can be checked exactly. Integer ranges leave out their upper bound, while float ranges
 * include both. The scripted source returns queued results first and then draws from its seeded
 * generator.
 */
#include "platform/core/Random.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <set>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Returns the same raw value every time, to pin the extremes of a range.
class FixedSource : public RandomSource {
public:
  explicit FixedSource(std::uint32_t value) : value_(value) {}
  std::uint32_t NextU32() override { return value_; }

private:
  std::uint32_t value_;
};

// Walks evenly across the whole 32-bit space, standing in for a perfectly uniform generator.
class SweepSource : public RandomSource {
public:
  // Steps through 1024 evenly spaced values, 0, 2^22, 2 * 2^22 and so on, then starts again.
  std::uint32_t NextU32() override { return (next_++ % 1024u) << 22; }

private:
  std::uint32_t next_ = 0;
};

TEST(RandomSourceTest, IntRangeStaysInBoundsAndReachesEveryValue) {
  SeededRandom random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int value = random.Range(-3, 4);
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 4);
    seen.insert(value);
  }
  // The values -3 to 3; 2000 draws are ample to meet each of the seven.
  EXPECT_EQ(seen.size(), 7u);

  for (int i = 0; i < 100; ++i) {
    // The span is 2^32 - 1, which overflows an int if it is computed as one.
    const int wide = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
  EXPECT_EQ(random.Range(0, 1), 0);
  // An empty or reversed range returns its first bound.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(RandomSourceTest, IntRangeIsUnbiasedForWideSpans) {
  // The span is 3 * 2^30, so plain modulo would give the lowest third half of all draws.
  SweepSource source;
  std::array<int, 3> thirds{};
  const int draws = 3000;
  for (int i = 0; i < draws; ++i) {
    // Widened before subtracting, since the offset can reach almost 3 * 2^30 and an int cannot
    // hold that. Shifting by 30 then gives the third: 0, 1 or 2.
    const std::int64_t offset = static_cast<std::int64_t>(source.Range(INT_MIN, 1 << 30)) - INT_MIN;
    ++thirds[offset >> 30];
  }
  for (int count : thirds) {
    EXPECT_NEAR(count, draws / 3, draws / 50);
  }
}

TEST(RandomSourceTest, FloatRangeIncludesBothBoundsInEitherOrder) {
  FixedSource low(0);
  FixedSource high(UINT32_MAX);
  EXPECT_EQ(low.Range(-2.5f, 7.0f), -2.5f);
  EXPECT_EQ(high.Range(-2.5f, 7.0f), 7.0f);
  // Scaling and adding can miss the upper bound by a rounding error, so the exact value is
  // required.
  EXPECT_EQ(high.Range(0.1f, 0.3f), 0.3f);
  // With the bounds reversed, the lowest raw value still gives the first argument.
  EXPECT_EQ(low.Range(5.0f, 1.0f), 5.0f);
  EXPECT_EQ(high.Range(5.0f, 1.0f), 1.0f);
  EXPECT_TRUE(std::isnan(high.Range(std::nanf(""), 1.0f)));
  // An infinite span cannot be scaled, so the first bound comes back.
  EXPECT_EQ(high.Range(2.0f, INFINITY), 2.0f);

  SeededRandom random(11);
  for (int i = 0; i < 1000; ++i) {
    const float value = random.Range(1.0f, 1.5f);
    ASSERT_GE(value, 1.0f);
    ASSERT_LE(value, 1.5f);
  }
}

TEST(RandomSourceTest, SeededRandomIsTheMersenneTwisterForItsSeed) {
  SeededRandom random(42);
  // The standard fixes this generator's output for a given seed, so seeded runs can be repeated on
  // every platform.
  std::mt19937 reference(42);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(random.NextU32(), reference());
}

TEST(RandomSourceTest, ScriptedRandomReplaysQueuesClampedThenFallsBack) {
  ScriptedRandom scripted(3);
  scripted.QueueInt(3);
  scripted.QueueInt(99);
  scripted.QueueInt(-5);
  scripted.QueueInt(8);
  scripted.QueueFloat(0.25f);
  scripted.QueueFloat(2.0f);
  scripted.QueueFloat(std::nanf(""));

  EXPECT_EQ(scripted.Range(0, 10), 3);
  // 99 is held at 9, the largest value the range can return, and -5 below at 0.
  EXPECT_EQ(scripted.Range(0, 10), 9);
  EXPECT_EQ(scripted.Range(0, 10), 0);
  EXPECT_EQ(scripted.Range(4, 4), 4) << "an empty range still uses up its scripted value";
  EXPECT_EQ(scripted.PendingInts(), 0u);

  EXPECT_EQ(scripted.Range(0.0f, 1.0f), 0.25f);
  EXPECT_EQ(scripted.Range(0.0f, 1.0f), 1.0f);
  // A queued NaN gives the lower bound.
  EXPECT_EQ(scripted.Range(0.5f, 1.0f), 0.5f);
  EXPECT_EQ(scripted.PendingFloats(), 0u);

  // Both match from the first draw on, so replaying queued values has not advanced the seeded
  // generator.
  ScriptedRandom unscripted(3);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(scripted.Range(1, 7), unscripted.Range(1, 7));
}

class RandomFacadeTest : public ::testing::Test {
protected:
  // The source is global, so one left behind would affect later tests.
  void TearDown() override { Random::SetSource(nullptr); }
};

TEST_F(RandomFacadeTest, DrawsFromTheInjectedScriptedSource) {
  auto owned = std::make_unique<ScriptedRandom>();
  // Taken before ownership moves away; valid only while this source stays installed.
  ScriptedRandom *scripted = owned.get();
  Random::SetSource(std::move(owned));
  scripted->QueueInt(6);
  scripted->QueueFloat(0.75f);
  scripted->QueueFloat(-1.0f);

  EXPECT_EQ(&Random::Source(), scripted);
  EXPECT_EQ(Random::Range(1, 7), 6);
  // The queued number is the result itself, not a fraction of the range.
  EXPECT_EQ(Random::Range(0.0f, 10.0f), 0.75f);
  EXPECT_EQ(Random::Value(), 0.0f);
  EXPECT_EQ(Random::Range(3, 1), 3);
}

TEST_F(RandomFacadeTest, NullSourceRestoresAWorkingDefault) {
  Random::SetSource(std::make_unique<FixedSource>(0));
  Random::SetSource(nullptr);
  EXPECT_EQ(dynamic_cast<FixedSource *>(&Random::Source()), nullptr);
  for (int i = 0; i < 100; ++i) {
    const int die = Random::Range(1, 7);
    ASSERT_GE(die, 1);
    ASSERT_LE(die, 6);
    const float value = Random::Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
  }
}

} // namespace
} // namespace platform
