#pragma once
// The clocks of one engine as the frame loop advances them; read through platform::Time.

#include <cstdint>

#include "platform/core/Clock.h"

namespace platform {

struct TimeState {
  Ticks game = 0;       // game time at the start of this frame
  Ticks game_delta = 0; // game time since the previous frame
  Ticks real = 0;       // real time since the engine started, at the start of this frame
  Ticks real_delta = 0;
  Ticks fixed = 0;               // game time of the last physics step
  Ticks fixed_step = 20'000'000; // 50 Hz
  Ticks max_delta = 333'333'333; // a stalled frame advances game time by at most this
  float time_scale = 1.0f;
  std::int64_t frame = 0; // frames begun so far
  bool in_fixed_step = false;
};

} // namespace platform
