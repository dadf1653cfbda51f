#pragma once
// The frame loop of one game world: its clocks, its scheduler and the phases every frame runs.
//
// A frame runs: input, network pump, physics steps (50 Hz, while due), Update, due routines and
// delayed calls, tweens, LateUpdate, end-of-frame waiters then deferred destroys and a pending
// scene reload, render. Other layers plug into the phases with hooks.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/core/TimeState.h"

namespace platform {

enum class FramePhase {
  Input,
  Network,
  BeforeFixed, // components that have not started yet start here
  FixedStep,   // once per physics step
  BeforeUpdate,
  Update,
  Tweens,
  LateUpdate,
  EndOfFrame, // after the end-of-frame waiters: deferred destroys, scene reload
  Render,
};

class Engine {
public:
  explicit Engine(std::shared_ptr<Clock> clock);
  ~Engine();
  Engine(const Engine &) = delete;
  Engine &operator=(const Engine &) = delete;

  // The engine whose frame loop game code runs in; at most one at a time.
  static Engine *Current() { return current_; }

  void Frame();

  using Hook = std::function<void()>;
  void AddHook(FramePhase phase, const void *key, Hook hook);
  void RemoveHooks(const void *key);

  Scheduler &scheduler() { return scheduler_; }
  const TimeState &time() const { return time_; }
  const Clock &clock() const { return *clock_; }
  double RealtimeSinceStartup() const;

  void SetTimeScale(float scale) { time_.time_scale = scale < 0 ? 0.0f : scale; }

private:
  struct HookEntry {
    FramePhase phase;
    const void *key;
    std::shared_ptr<Hook> fn;
  };
  void RunHooks(FramePhase phase);

  static inline Engine *current_ = nullptr;

  std::shared_ptr<Clock> clock_;
  Ticks start_;
  TimeState time_;
  Scheduler scheduler_;
  std::vector<HookEntry> hooks_;
};

} // namespace platform
