/*
 * Lays tweens, callbacks and gaps out on the timeline of one shared core. NewSequence registers an
 * empty core with the current manager; the adding methods change it only after Open, and for a
 * tween also Accepts, has passed, so a refused call leaves the timeline as it was. The order of
 * calls matters, because Append places at the current length and Join at the start of the latest
 * entry.
 */
#include "platform/tween/Sequence.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"

namespace platform::tween {

Sequence NewSequence() {
  auto *m = TweenManager::Current();
  if (!m) {
    Debug::LogError("Tween: no engine runs; the sequence does nothing");
    return Sequence();
  }
  auto core = std::make_shared<detail::TweenCore>();
  core->is_sequence = true;
  core->ease = Ease::Linear;
  m->Add(core);
  return Sequence(core);
}

bool Sequence::Open(const char *what) const {
  if (!core_)
    return false;
  // A sequence inside another has its place and length fixed there.
  if (core_->Settled()) {
    Debug::LogError(std::string("Tween: ") + what +
                    " on a sequence that has begun or sits in another is ignored");
    return false;
  }
  return true;
}

// An empty tween handle is refused without a log entry, unlike one that is already settled.
bool Sequence::Accepts(const Tween &tween) const {
  const auto &c = tween.core();
  if (!c)
    return false;
  // An open sequence sits in no other (Open runs first), so the only cycle is joining itself.
  if (c == core_ || c->Settled()) {
    Debug::LogError("Tween: only a tween that has not begun and is in no sequence can join one");
    return false;
  }
  return true;
}

Sequence &Sequence::Append(const Tween &tween) {
  if (Open("Append") && Accepts(tween))
    core_->AddChild(core_->duration, tween.core(), nullptr);
  return *this;
}

Sequence &Sequence::Join(const Tween &tween) {
  if (Open("Join") && Accepts(tween))
    core_->AddChild(core_->last_insert, tween.core(), nullptr);
  return *this;
}

// A negative or NaN time becomes 0. The sequence grows only if the tween ends past its current
// length.
Sequence &Sequence::Insert(double atSeconds, const Tween &tween) {
  if (Open("Insert") && Accepts(tween))
    core_->AddChild(detail::DurationTicks(atSeconds), tween.core(), nullptr);
  return *this;
}

Sequence &Sequence::AppendInterval(double seconds) {
  if (Open("AppendInterval")) {
    // The gap counts as the latest entry. After 1 s of content and a 0.5 s interval, Join places
    // at 1 s and Append at 1.5 s.
    core_->last_insert = core_->duration;
    core_->duration += detail::DurationTicks(seconds);
  }
  return *this;
}

// A callback adds no length, but it becomes the latest entry, so a following Join starts at the
// same time.
Sequence &Sequence::AppendCallback(Callback fn) {
  if (Open("AppendCallback"))
    core_->AddChild(core_->duration, nullptr, std::move(fn));
  return *this;
}

Sequence &Sequence::InsertCallback(double atSeconds, Callback fn) {
  if (Open("InsertCallback"))
    core_->AddChild(detail::DurationTicks(atSeconds), nullptr, std::move(fn));
  return *this;
}

} // namespace platform::tween
