/*
 * Each frame while running, moves the rect by a share of its remaining gap, and stops itself on
 * arrival or when no rect is found.
 */
#include "ui/SlideEffect.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"

void SlideEffect::Update() {
  if (!running_)
    return;
  if (Rect == nullptr)
    Rect = platform::ui::RectOf(gameObject());
  if (Rect == nullptr) {
    running_ = false;
    return;
  }
  const platform::ui::Vector2 at = Rect->anchoredPosition();
  // Speed 12 and a 0.02 s frame give 0.24; the clamp keeps a long frame from overshooting.
  const float share = std::clamp(Speed * static_cast<float>(platform::Time::deltaTime()), 0.0f, 1.0f);
  const platform::ui::Vector2 next = at + (target_ - at) * share;
  if ((target_ - next).magnitude() <= 2) {
    Rect->set_anchoredPosition(target_);
    running_ = false;
    return;
  }
  Rect->set_anchoredPosition(next);
}
