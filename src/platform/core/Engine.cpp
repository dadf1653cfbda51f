/*
 * Advances one world's clocks and runs its phases in a fixed order, with the scheduler's work
 * between hooks. Hooks of a phase run in the order they were added, and one that throws is logged
 * without stopping the others.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace platform {

Engine::Engine(std::shared_ptr<Clock> clock)
    : clock_(std::move(clock)), start_(clock_->Now()), scheduler_(time_) {
  if (current_)
    Debug::LogError("A second engine was created while another runs; the newer one is current");
  current_ = this;
  Scheduler::SetCurrent(&scheduler_);
}

Engine::~Engine() {
  // Hooks can own services, so they are released while this engine's members still exist and
  // before the current pointers are reset.
  hooks_.clear();
  // An older engine must not clear the pointers of a newer one.
  if (current_ == this) {
    current_ = nullptr;
    Scheduler::SetCurrent(nullptr);
  }
}

double Engine::RealtimeSinceStartup() const { return TicksToSeconds(clock_->Now() - start_); }

void Engine::AddHook(FramePhase phase, const void *key, Hook hook) {
  hooks_.push_back(HookEntry{phase, key, std::make_shared<Hook>(std::move(hook))});
}

void Engine::RemoveHooks(const void *key) {
  hooks_.erase(
      std::remove_if(hooks_.begin(), hooks_.end(), [key](const HookEntry &h) { return h.key == key; }),
      hooks_.end());
}

void Engine::RunHooks(FramePhase phase) {
  // The copied pointers let a hook add or remove hooks while the phase runs. Added ones wait for
  // the phase's next run; removed ones still run this time.
  std::vector<std::shared_ptr<Hook>> run;
  for (const auto &h : hooks_)
    if (h.phase == phase)
      run.push_back(h.fn);
  for (const auto &fn : run) {
    try {
      (*fn)();
    } catch (const std::exception &e) {
      Debug::LogError(std::string("Frame phase failed: ") + e.what());
    } catch (...) {
      Debug::LogError("Frame phase failed: unknown error");
    }
  }
}

void Engine::Frame() {
  // Real time never goes backwards, so the delta is at least zero.
  const Ticks real_now = std::max<Ticks>(clock_->Now() - start_, time_.real);
  time_.real_delta = real_now - time_.real;
  time_.real = real_now;
  // The cap limits game time only. With a 100 ms cap and scale 0.5, a 250 ms gap adds 250 ms of
  // real time but 50 ms of game time.
  const Ticks capped = std::min(time_.real_delta, time_.max_delta);
  time_.game_delta = static_cast<Ticks>(std::llround(static_cast<double>(capped) * time_.time_scale));
  time_.game += time_.game_delta;
  ++time_.frame;

  RunHooks(FramePhase::Input);
  RunHooks(FramePhase::Network);
  RunHooks(FramePhase::BeforeFixed);
  // Catches up in whole steps: with a 20 ms step, fixed at 40 and game at 85, it runs to 60 and 80
  // and leaves 5 ms over. A zero step would loop forever, hence the first test.
  while (time_.fixed_step > 0 && time_.fixed + time_.fixed_step <= time_.game) {
    time_.fixed += time_.fixed_step;
    time_.in_fixed_step = true;
    RunHooks(FramePhase::FixedStep);
    time_.in_fixed_step = false;
  }
  RunHooks(FramePhase::BeforeUpdate);
  RunHooks(FramePhase::Update);
  scheduler_.RunDue();
  RunHooks(FramePhase::Tweens);
  RunHooks(FramePhase::LateUpdate);
  scheduler_.RunEndOfFrame();
  RunHooks(FramePhase::EndOfFrame);
  RunHooks(FramePhase::Render);
}

} // namespace platform
