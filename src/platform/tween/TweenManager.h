#pragma once
// The running tweens of one engine, advanced in its tween phase. It attaches itself to the
// current engine the first time a tween is made there and goes away with that engine.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/tween/TweenCore.h"

namespace platform {
class Engine;
}

namespace platform::tween {

class TweenManager {
public:
  explicit TweenManager(Engine &engine);
  ~TweenManager();
  TweenManager(const TweenManager &) = delete;
  TweenManager &operator=(const TweenManager &) = delete;

  // The manager of Engine::Current(), made on first use; null when no engine runs.
  static TweenManager *Current();

  // Time of the current frame on the game clock or, for real-time tweens, the real one.
  Ticks Now(bool realtime) const;

  void Add(std::shared_ptr<detail::TweenCore> core);
  void Update(); // the tween phase of a frame

  // Only tweens at the top level count: a tween inside a sequence is run by its sequence.
  int Kill(const void *target, bool complete);
  int KillById(std::string_view id, bool complete);
  int Complete(const void *target);
  int KillAll(bool complete);
  int CompleteAll();
  bool IsTweening(const void *target) const;
  int ActiveCount() const;

private:
  template <class Match> std::vector<std::shared_ptr<detail::TweenCore>> Select(Match match) const;
  // Runs `act` on the matching top-level tweens; counts those it reports as acted on.
  template <class Match, class Act> int Apply(Match match, Act act);
  template <class Act> int ApplyToTarget(const void *target, Act act);
  void Prune();

  Engine &engine_;
  std::vector<std::shared_ptr<detail::TweenCore>> roots_;
};

} // namespace platform::tween
