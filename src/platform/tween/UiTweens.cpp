/*
 * Builds tweens that move, resize, scale and recolour UI components. Each shortcut hands Property
 * a getter, a setter and a blend function, and Property packs them into two closures for
 * MakeTween: one stores the starting value, the other writes the blend for a given t. The start is
 * therefore whatever the component holds when the tween begins, not when the shortcut is called.
 * Setters that write a whole vector or colour overwrite its components together, so overlapping
 * tweens on one property contend, while the single-component ones leave the rest to others.
 */
#include "platform/tween/UiTweens.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/tween/Motion.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform::tween {

namespace {

using ui::Color;
using ui::RectTransform;
using ui::Vector2;
using ui::Vector3;

// A tween of one property of `owner`, read when it starts and written by interpolation.
template <class T, class Owner, class Get, class Set, class Lerp>
Tween Property(Owner *owner, T end, double duration, Get get, Set set, Lerp lerp) {
  // A null target still yields a Tween value, so callers can go on using the result without a
  // check of their own.
  if (!owner) {
    Debug::LogError("Tween: a shortcut was given no target; it does nothing");
    return Tween();
  }
  // The start value lives on the heap because both closures are copies of their captures: the
  // first fills it in and the second reads it, which a plain captured T could not do.
  auto from = std::make_shared<T>();
  return MakeTween(
      owner, duration, [owner, from, get] { *from = get(*owner); },
      [owner, from, end, set, lerp](float t) { set(*owner, lerp(*from, end, t)); });
}

// Pinned to the end at t = 1, as detail::Interpolate is, for types that lerp by a function.
template <class T, T (*L)(T, T, float)> T Exact(T a, T b, float t) { return t == 1.0f ? b : L(a, b, t); }

// Names the value type once, so that the shortcuts can pass lambdas and leave Get and Set to
// deduction.
template <class Get, class Set>
Tween Vec2(RectTransform *rect, Vector2 end, double duration, Get get, Set set) {
  return Property<Vector2>(rect, end, duration, get, set, Exact<Vector2, Vector2::Lerp>);
}

template <class Get, class Set>
Tween Vec3(RectTransform *rect, Vector3 end, double duration, Get get, Set set) {
  return Property<Vector3>(rect, end, duration, get, set, Exact<Vector3, Vector3::Lerp>);
}

constexpr auto LerpFloat = detail::Interpolate<float>;

} // namespace

Tween DOMove(RectTransform *rect, Vector3 end, double duration) {
  return Vec3(
      rect, end, duration, [](const RectTransform &r) { return r.position(); },
      [](RectTransform &r, Vector3 v) { r.set_position(v); });
}

// Reads the position back at every step and replaces x alone, so other movement goes on
// undisturbed: while x runs from 10 to 30, another tween may take y from 20 to 50, and each step
// keeps the y it finds.
Tween DOMoveX(RectTransform *rect, float x, double duration) {
  return Property<float>(
      rect, x, duration, [](const RectTransform &r) { return r.position().x; },
      [](RectTransform &r, float v) {
        Vector3 p = r.position();
        p.x = v;
        r.set_position(p);
      },
      LerpFloat);
}

// The end is relative to the parent, so a parent that moves meanwhile carries the rect along.
Tween DOLocalMove(RectTransform *rect, Vector3 end, double duration) {
  return Vec3(
      rect, end, duration, [](const RectTransform &r) { return r.localPosition(); },
      [](RectTransform &r, Vector3 v) { r.set_localPosition(v); });
}

Tween DOLocalMoveX(RectTransform *rect, float x, double duration) {
  return Property<float>(
      rect, x, duration, [](const RectTransform &r) { return r.localPosition().x; },
      [](RectTransform &r, float v) {
        Vector3 p = r.localPosition();
        p.x = v;
        r.set_localPosition(p);
      },
      LerpFloat);
}

Tween DOAnchorPos(RectTransform *rect, Vector2 end, double duration) {
  return Vec2(
      rect, end, duration, [](const RectTransform &r) { return r.anchoredPosition(); },
      [](RectTransform &r, Vector2 v) { r.set_anchoredPosition(v); });
}

// Moves one corner of the anchor rectangle. DOAnchorMax is a separate tween, so moving both
// corners in step takes two tweens of equal duration.
Tween DOAnchorMin(RectTransform *rect, Vector2 end, double duration) {
  return Vec2(
      rect, end, duration, [](const RectTransform &r) { return r.anchorMin(); },
      [](RectTransform &r, Vector2 v) { r.set_anchorMin(v); });
}

Tween DOAnchorMax(RectTransform *rect, Vector2 end, double duration) {
  return Vec2(
      rect, end, duration, [](const RectTransform &r) { return r.anchorMax(); },
      [](RectTransform &r, Vector2 v) { r.set_anchorMax(v); });
}

// The size delta is added to the span between the anchors. With both anchors at one point {100,
// 40} is the size itself; with anchors {0, 0} and {1, 1} it means 100 wider and 40 taller than the
// parent.
Tween DOSizeDelta(RectTransform *rect, Vector2 end, double duration) {
  return Vec2(
      rect, end, duration, [](const RectTransform &r) { return r.sizeDelta(); },
      [](RectTransform &r, Vector2 v) { r.set_sizeDelta(v); });
}

Tween DOScale(RectTransform *rect, Vector3 end, double duration) {
  return Vec3(
      rect, end, duration, [](const RectTransform &r) { return r.localScale(); },
      [](RectTransform &r, Vector3 v) { r.set_localScale(v); });
}

Tween DOScale(RectTransform *rect, float end, double duration) {
  return DOScale(rect, Vector3(end, end, end), duration);
}

Tween DOPunchScale(RectTransform *rect, Vector3 punch, double duration, int vibrato, float elasticity) {
  return Property<Vector3>(
      rect, Vector3::zero(), duration, [](const RectTransform &r) { return r.localScale(); },
      [](RectTransform &r, Vector3 v) { r.set_localScale(v); },
      [punch, vibrato, elasticity](Vector3 start, Vector3, float t) {
        return start + punch * PunchOffset(t, vibrato, elasticity);
      });
}

Tween DOJump(RectTransform *rect, Vector3 end, float jumpPower, int numJumps, double duration) {
  return Property<Vector3>(
      rect, end, duration, [](const RectTransform &r) { return r.position(); },
      [](RectTransform &r, Vector3 v) { r.set_position(v); },
      [jumpPower, numJumps](Vector3 start, Vector3 to, float t) {
        // Returns the end itself, so that rounding in the lerp or in the hop height cannot leave
        // the rect slightly off.
        if (t == 1.0f)
          return to;
        Vector3 p = Vector3::Lerp(start, to, t);
        // The hop is added on top of the straight path. Going from y 0 to 40 with a jumpPower of
        // 30, a JumpHeight of 1 at t = 0.5 gives y = 20 + 30 = 50.
        p.y += jumpPower * JumpHeight(t, numJumps);
        return p;
      });
}

// Fades the whole subtree, as EffectOn multiplies this alpha into it. The group's interactable and
// blocksRaycasts stay as they were, even at alpha 0.
Tween DOFade(ui::CanvasGroup *group, float alpha, double duration) {
  return Property<float>(
      group, alpha, duration, [](const ui::CanvasGroup &g) { return g.alpha; },
      [](ui::CanvasGroup &g, float v) { g.alpha = v; }, LerpFloat);
}

// Writes only the alpha, leaving red, green and blue to other code; DOColor writes alpha too, so
// the two contend if run together.
Tween DOFade(ui::Graphic *graphic, float alpha, double duration) {
  return Property<float>(
      graphic, alpha, duration, [](const ui::Graphic &g) { return g.color.a; },
      [](ui::Graphic &g, float v) { g.color.a = v; }, LerpFloat);
}

Tween DOColor(ui::Graphic *graphic, Color end, double duration) {
  return Property<Color>(
      graphic, end, duration, [](const ui::Graphic &g) { return g.color; },
      [](ui::Graphic &g, Color v) { g.color = v; }, Exact<Color, Color::Lerp>);
}

} // namespace platform::tween
