// Injectable randomness: the game draws through the Random facade, and tests swap in a seeded or
// scripted source to make dice and shuffles reproducible.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>

namespace platform {

class RandomSource {
public:
  virtual ~RandomSource();

  virtual std::uint32_t NextU32() = 0;

  // Uniform in [minInclusive, maxExclusive); an empty range gives minInclusive.
  virtual int Range(int minInclusive, int maxExclusive);
  // Uniform between the bounds, both included, in either order; a non-finite bound gives minInclusive.
  virtual float Range(float minInclusive, float maxInclusive);
};

class SeededRandom : public RandomSource {
public:
  explicit SeededRandom(std::uint32_t seed);

  std::uint32_t NextU32() override;

private:
  std::mt19937 engine_;
};

// For tests: Range calls return the queued values in order, clamped into the asked range, and fall back
// to a seeded generator once a queue runs dry. Ints and floats have separate queues.
class ScriptedRandom : public RandomSource {
public:
  explicit ScriptedRandom(std::uint32_t fallbackSeed = 0);

  void QueueInt(int value);
  void QueueFloat(float value);
  std::size_t PendingInts() const { return ints_.size(); }
  std::size_t PendingFloats() const { return floats_.size(); }

  std::uint32_t NextU32() override;
  // A queued int is used up even by an empty range, so the script stays in step with the calls.
  int Range(int minInclusive, int maxExclusive) override;
  float Range(float minInclusive, float maxInclusive) override;

private:
  std::deque<int> ints_;
  std::deque<float> floats_;
  std::mt19937 fallback_;
};

class Random {
public:
  Random() = delete;

  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  // In [0, 1], both included.
  static float Value();

  // nullptr restores a fresh default source.
  static void SetSource(std::unique_ptr<RandomSource> source);
  // Defaults to a SeededRandom seeded from std::random_device.
  static RandomSource &Source();
};

} // namespace platform
