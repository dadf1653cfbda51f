/*
 * Supplies random numbers by mapping 32-bit draws from a replaceable source onto int and float
 * ranges. The Random facade forwards to the one source held in Slot and creates a newly seeded one
 * whenever the slot is empty. The scripted source serves queued values first and uses the base
 * class mapping once the matching queue is empty. SetSource destroys the source it replaces, so a
 * reference obtained from Source must not be kept across that call.
 */
#include "platform/core/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace platform {

namespace {

std::uint32_t EntropySeed() {
  try {
    std::random_device device;
    return device();
  } catch (...) {
    // No entropy device: the clock still gives a different game each run.
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
}

std::unique_ptr<RandomSource> &Slot() {
  // Never destroyed, so code in static destructors can still draw numbers.
  static auto *const slot = new std::unique_ptr<RandomSource>();
  return *slot;
}

} // namespace

RandomSource::~RandomSource() = default;

int RandomSource::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive)
    return minInclusive;
  // The difference is taken in 64 bits because it can exceed int: INT_MIN to INT_MAX spans
  // 4294967295.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Draws below 2^32 mod span would make the low results more likely than the rest; draw again instead.
  const std::uint32_t threshold = (0u - span) % span;
  std::uint32_t draw = NextU32();
  // For a span of 6 the threshold is 4, so draws 0 to 3 are repeated. The remaining 4294967292
  // values divide evenly into six results.
  while (draw < threshold)
    draw = NextU32();
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
  if (!std::isfinite(minInclusive) || !std::isfinite(maxInclusive))
    return minInclusive;
  // The divisor is the largest 32-bit draw, so t can reach exactly 1 and the upper bound can be
  // returned.
  const double t = NextU32() / 4294967295.0;
  const double value = minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t;
  // Narrowing to float may round past a bound, so the result is clamped. The bounds are sorted
  // first because std::clamp needs low <= high.
  return std::clamp(static_cast<float>(value), std::min(minInclusive, maxInclusive),
                    std::max(minInclusive, maxInclusive));
}

SeededRandom::SeededRandom(std::uint32_t seed) : engine_(seed) {}

std::uint32_t SeededRandom::NextU32() { return static_cast<std::uint32_t>(engine_()); }

ScriptedRandom::ScriptedRandom(std::uint32_t fallbackSeed) : fallback_(fallbackSeed) {}

void ScriptedRandom::QueueInt(int value) { ints_.push_back(value); }

void ScriptedRandom::QueueFloat(float value) { floats_.push_back(value); }

std::uint32_t ScriptedRandom::NextU32() { return static_cast<std::uint32_t>(fallback_()); }

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
  if (ints_.empty())
    return RandomSource::Range(minInclusive, maxExclusive);
  const int value = ints_.front();
  ints_.pop_front();
  if (maxExclusive <= minInclusive)
    return minInclusive;
  // A queued 9 asked for in [1, 7) comes back as 6, the highest value the range allows.
  return std::clamp(value, minInclusive, maxExclusive - 1);
}

float ScriptedRandom::Range(float minInclusive, float maxInclusive) {
  if (floats_.empty())
    return RandomSource::Range(minInclusive, maxInclusive);
  const float value = floats_.front();
  floats_.pop_front();
  // Only NaN bounds are refused here; infinite ones still work as clamp limits, unlike in the base
  // class.
  if (std::isnan(minInclusive) || std::isnan(maxInclusive))
    return minInclusive;
  const float low = std::min(minInclusive, maxInclusive);
  const float high = std::max(minInclusive, maxInclusive);
  // A queued NaN cannot be ordered by the clamp, so it becomes the lower bound.
  if (std::isnan(value))
    return low;
  return std::clamp(value, low, high);
}

int Random::Range(int minInclusive, int maxExclusive) { return Source().Range(minInclusive, maxExclusive); }

float Random::Range(float minInclusive, float maxInclusive) {
  return Source().Range(minInclusive, maxInclusive);
}

float Random::Value() { return Source().Range(0.0f, 1.0f); }

void Random::SetSource(std::unique_ptr<RandomSource> source) { Slot() = std::move(source); }

RandomSource &Random::Source() {
  std::unique_ptr<RandomSource> &slot = Slot();
  if (!slot)
    slot = std::make_unique<SeededRandom>(EntropySeed());
  return *slot;
}

} // namespace platform
