/*
 * Slides a banner sideways each time it is enabled and destroys it when the slide's time is up.
 */
#include "social/FadeNotificationRanked.h"

#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIObject.h"
#include "social/SpawnNotification.h"

void FadeNotificationRanked::OnEnable() {
  // A screen 1920 wide gives 2 + 20 = 22 seconds.
  duration = static_cast<float>(platform::ui::Screen::width()) / 960.0f + 20.0f;
  platform::ui::RectTransform *rect = platform::ui::RectOf(gameObject());
  if (SpawnNotification::instance != nullptr)
    platform::tween::DOMoveX(rect, SpawnNotification::instance->PositionToGo().x, duration);
  Invoke("Remove", duration, [this, rect] {
    // The tween is stopped first so it cannot move a destroyed rect.
    platform::tween::Kill(rect);
    platform::Destroy(gameObject());
  });
}
