#pragma once
// Tween shortcuts for the UI model. Each tween's target is the component it writes, so
// Kill(rect), Complete(rect) and IsTweening(rect) find it, and it dies with that component.
// Positions are canvas space (world) or the parent's space (local), as RectTransform has them.

#include "platform/tween/Tween.h"
#include "platform/ui/Geometry.h"

namespace platform::ui {
class CanvasGroup;
class Graphic;
class RectTransform;
} // namespace platform::ui

namespace platform::tween {

Tween DOMove(ui::RectTransform *rect, ui::Vector3 end, double duration);
Tween DOMoveX(ui::RectTransform *rect, float x, double duration);
Tween DOLocalMove(ui::RectTransform *rect, ui::Vector3 end, double duration);
Tween DOLocalMoveX(ui::RectTransform *rect, float x, double duration);
Tween DOAnchorPos(ui::RectTransform *rect, ui::Vector2 end, double duration);
Tween DOAnchorMin(ui::RectTransform *rect, ui::Vector2 end, double duration);
Tween DOAnchorMax(ui::RectTransform *rect, ui::Vector2 end, double duration);
Tween DOSizeDelta(ui::RectTransform *rect, ui::Vector2 end, double duration);
Tween DOScale(ui::RectTransform *rect, ui::Vector3 end, double duration);
Tween DOScale(ui::RectTransform *rect, float end, double duration);
// Shakes the scale by `punch` around where it stood and returns it there (see PunchOffset).
Tween DOPunchScale(ui::RectTransform *rect, ui::Vector3 punch, double duration, int vibrato = 10,
                   float elasticity = 1);
// Moves in canvas space to `end` while hopping `numJumps` times `jumpPower` high (canvas y is up).
Tween DOJump(ui::RectTransform *rect, ui::Vector3 end, float jumpPower, int numJumps, double duration);

Tween DOFade(ui::CanvasGroup *group, float alpha, double duration);
// Image and Text: their colour's alpha, or the whole colour.
Tween DOFade(ui::Graphic *graphic, float alpha, double duration);
Tween DOColor(ui::Graphic *graphic, ui::Color end, double duration);

} // namespace platform::tween
