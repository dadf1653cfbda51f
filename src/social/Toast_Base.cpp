/*
 * Runs a toast queue as a single coroutine: StartQueue launches it when nothing is showing, and it
 * awaits the derived class's ShowNext until the queue is empty or held. StopCurrentToast kills the
 * routine at whatever point it has reached, clears its state and starts again with what is left.
 */
#include "social/Toast_Base.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/Shiny_ButtonWithEvent.h"

void Toast_Base::StartQueue() {
  // While the component is inactive, entries just stay queued until a later StartQueue call.
  if (isShowingToast || !HasQueued() || !isActiveAndEnabled())
    return;
  StartRoutine(QueueRoutine());
}

platform::Routine Toast_Base::QueueRoutine() {
  isShowingToast = true;
  holdQueue_ = false;
  while (HasQueued()) {
    co_await ShowNext();
    if (holdQueue_)
      co_return;
  }
  isShowingToast = false;
}

void Toast_Base::StopCurrentToast() {
  // A killed routine cannot clear its own flags, so they are reset here, before StartQueue, which
  // would refuse to run with isShowingToast still set.
  StopAllRoutines();
  Hide();
  holdQueue_ = false;
  isShowingToast = false;
  StartQueue();
}

void Toast_Base::Bind(Shiny_ButtonWithEvent *button, std::function<void()> pressed) {
  if (button == nullptr)
    return;
  // Old handlers go first, so binding again never makes one press act twice.
  button->ResetEvents();
  button->btnClicked.Add(this, [pressed = std::move(pressed)](bool) { pressed(); });
}

void Toast_Base::Show(platform::ui::Text *text, platform::GameObject *image, bool shown) {
  if (text != nullptr)
    text->gameObject()->SetActive(shown);
  if (image != nullptr)
    image->SetActive(shown);
}

void Toast_Base::SetAlpha(float alpha) {
  if (bg != nullptr)
    bg->alpha = alpha;
  for (platform::ui::Text *text : FadedTexts())
    if (text != nullptr)
      text->color.a = alpha;
}

// Frame by frame, so the fade ends in the frame in which its time is reached.
platform::Routine Toast_Base::Fade(bool in, float duration) {
  const float from = in ? 0.0f : 1.0f, to = in ? 1.0f : 0.0f;
  float elapsed = 0;
  SetAlpha(from);
  // A duration of zero skips the loop, and with it the division, and goes straight to the end
  // value. Halfway through a 0.3 s fade in, at 0.15 s, alpha is 0.5.
  while (elapsed < duration) {
    co_await platform::NextFrame();
    elapsed += static_cast<float>(platform::Time::deltaTime());
    SetAlpha(from + (to - from) * std::min(elapsed / duration, 1.0f));
  }
  SetAlpha(to);
}
