#pragma once
// Making tweens of any value, and controlling the running ones by target.
//
// Tweens advance in the engine's tween phase (after routines and delayed calls, before
// LateUpdate); a tween made during a frame takes its first step in the next tween phase, from
// the time of the frame it was made in, and ends on the first frame at or after its duration.

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/scene/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace platform::tween {

namespace detail {
// a + (b - a) * 1 can miss b by a rounding step; a finished tween lands on its end exactly.
template <class T> T Interpolate(const T &a, const T &b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
} // namespace detail

// A tween of no value of its own; the shortcuts and To() fill in how it reads and writes.
// `target` (may be null) is the object it dies with, even if SetTarget later names another.
Tween MakeTween(const Object *target, double duration, std::function<void()> setup,
                std::function<void(float)> apply);

// Any value that adds and scales (float, vectors): read by `getter` when the tween starts, then
// written through `setter` on every step.
template <class T>
Tween To(std::function<T()> getter, std::function<void(const T &)> setter, T end, double duration,
         const Object *target = nullptr) {
  auto from = std::make_shared<T>();
  return MakeTween(
      target, duration, [getter, from] { *from = getter ? getter() : T{}; },
      [setter, from, end](float t) {
        if (setter)
          setter(detail::Interpolate(*from, end, t));
      });
}

// A value from `from` to `to` handed to `onUpdate` on every step.
Tween Value(float from, float to, double duration, std::function<void(float)> onUpdate,
            const Object *target = nullptr);

// Controls the top-level tweens and sequences whose target is `target`; each returns how many.
int Kill(const Object *target, bool complete = false);
int Complete(const Object *target);
bool IsTweening(const Object *target);
int KillById(std::string_view id, bool complete = false);
int KillAll(bool complete = false);
int CompleteAll();

} // namespace platform::tween
