#pragma once
// The current engine's clocks, in seconds, as game code reads them.

#include <cstdint>

namespace platform {

struct Time {
  static double time();         // game time; the physics step's time inside a physics step
  static double deltaTime();    // game time since the previous frame (the step inside one)
  static double unscaledTime(); // real time at the start of this frame
  static double unscaledDeltaTime();
  static double realtimeSinceStartup(); // real time now, read from the clock
  static double fixedTime();
  static double fixedDeltaTime();
  static float timeScale();
  static void setTimeScale(float scale);
  static std::int64_t frameCount();
};

} // namespace platform
