#pragma once
// Sources of real time for the frame loop: the steady clock in the game, a manual clock in tests.

#include <chrono>
#include <cstdint>

namespace platform {

// Time is counted in whole nanoseconds so that every wait compares exactly.
using Ticks = std::int64_t;
constexpr Ticks kTicksPerSecond = 1'000'000'000;

Ticks SecondsToTicks(double seconds);
// A duration the game wrote in seconds, held to whole microseconds: a float such as 0.1f is
// 0.100000001 s and would otherwise land one frame late on a frame that ends at exactly 0.1 s.
Ticks DurationToTicks(double seconds);
double TicksToSeconds(Ticks ticks);

class Clock {
public:
  virtual ~Clock() = default;
  virtual Ticks Now() const = 0;
};

class SteadyClock : public Clock {
public:
  Ticks Now() const override {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

class ManualClock : public Clock {
public:
  Ticks Now() const override { return now_; }
  void Advance(Ticks ticks) { now_ += ticks > 0 ? ticks : 0; }
  void AdvanceSeconds(double seconds) { Advance(SecondsToTicks(seconds)); }

private:
  Ticks now_ = 0;
};

} // namespace platform
