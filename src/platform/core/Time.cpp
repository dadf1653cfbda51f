/*
 * Reads the current engine's TimeState and converts its ticks to seconds, so callers need no
 * engine pointer; without a current engine the getters return fixed fallbacks and setting the
 * scale does nothing.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace platform {

namespace {
const TimeState *State() {
  Engine *e = Engine::Current();
  return e ? &e->time() : nullptr;
}
} // namespace

double Time::time() {
  auto *s = State();
  if (!s)
    return 0;
  return TicksToSeconds(s->in_fixed_step ? s->fixed : s->game);
}
double Time::deltaTime() {
  auto *s = State();
  if (!s)
    return 0;
  return TicksToSeconds(s->in_fixed_step ? s->fixed_step : s->game_delta);
}
double Time::unscaledTime() {
  auto *s = State();
  return s ? TicksToSeconds(s->real) : 0;
}
double Time::unscaledDeltaTime() {
  auto *s = State();
  return s ? TicksToSeconds(s->real_delta) : 0;
}
double Time::realtimeSinceStartup() {
  Engine *e = Engine::Current();
  return e ? e->RealtimeSinceStartup() : 0;
}
double Time::fixedTime() {
  auto *s = State();
  return s ? TicksToSeconds(s->fixed) : 0;
}
double Time::fixedDeltaTime() {
  auto *s = State();
  // The fallback equals the default step (50 Hz, 1/50 = 0.02 s) rather than 0, so code that
  // divides by the step still works without an engine.
  return s ? TicksToSeconds(s->fixed_step) : 0.02;
}
float Time::timeScale() {
  auto *s = State();
  return s ? s->time_scale : 1.0f;
}
void Time::setTimeScale(float scale) {
  if (Engine *e = Engine::Current())
    e->SetTimeScale(scale);
}
std::int64_t Time::frameCount() {
  auto *s = State();
  return s ? s->frame : 0;
}

} // namespace platform
