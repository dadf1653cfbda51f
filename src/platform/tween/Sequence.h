#pragma once
// A tween made of tweens and callbacks laid out on one timeline. Tweens go in before they have
// begun (right after they are made); from then on the sequence runs them and they cannot be
// killed or completed by target on their own. A sequence runs linearly (its ease is not used).
//
//   auto seq = platform::tween::NewSequence();
//   seq.Append(DOFade(cg, 1, 0.2f)).Join(DOPunchScale(rect, {0.025f, 0.025f, 0}, 0.2f, 1, 1));
//   seq.OnComplete([] {...});
//
// When the target of any tween in it is destroyed, the whole sequence ends silently.

#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

namespace platform::tween {

class Sequence : public Tween {
public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

  Sequence &Append(const Tween &tween); // after everything so far
  Sequence &Join(const Tween &tween);   // with the last one put in
  Sequence &Insert(double atSeconds, const Tween &tween);
  Sequence &AppendInterval(double seconds);
  Sequence &AppendCallback(Callback fn);
  Sequence &InsertCallback(double atSeconds, Callback fn);

private:
  bool Accepts(const Tween &tween) const;
  bool Open(const char *what) const;
};

Sequence NewSequence();

} // namespace platform::tween
