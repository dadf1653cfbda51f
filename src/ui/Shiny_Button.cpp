/*
 * Animates a button's scale and colour for hover, leave and click, and passes accepted clicks on
 * to Clicked. Interactive gates hover and click; LockFor clears it and a delayed call under the
 * name kUnlock restores it. StartStep stores the transform, and scale effects are skipped while
 * there is none.
 */
#include "ui/Shiny_Button.h"

#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace tw = platform::tween;

namespace {
constexpr const char *kUnlock = "SetInteractiveToTrue";
}

platform::ui::Image *Shiny_Button::Img() {
  if (!SelfImg)
    SelfImg = GetComponent<platform::ui::Image>();
  return SelfImg.get();
}

void Shiny_Button::StartStep() {
  Interactive = true;
  if (auto *img = Img()) {
    SelfTransform = img->rectTransform();
    img->color = NormalColor;
  }
}

void Shiny_Button::ShownStep() {
  if (auto *img = Img())
    img->color = HoveredColor;
  if (auto *rect = SelfTransform.get()) {
    tw::Kill(rect);
    rect->set_localScale({1, 1, 1});
  }
  if (HaveDelayOnEnable)
    LockFor(delay);
}

void Shiny_Button::DestroyedStep() {
  if (auto *rect = SelfTransform.get())
    tw::Kill(rect);
}

// Ends a lock at once, so a button hidden while locked is usable again unless ShownStep starts a
// new lock.
void Shiny_Button::HiddenStep() {
  PointerLeaveStep();
  Interactive = true;
  CancelInvoke(kUnlock);
}

void Shiny_Button::LockFor(double seconds) {
  Interactive = false;
  // A pending unlock is dropped first, or it would end the new lock early.
  CancelInvoke(kUnlock);
  Invoke(kUnlock, seconds, [this] { SetInteractiveToTrue(); });
}

void Shiny_Button::ClickStep(const platform::ui::PointerEventData &data) {
  if (!Interactive)
    return;
  if (hasDelay)
    LockFor(delay);
  // True for every button except the left one, while only the right one depends on
  // HasRightClickAnim.
  const bool right = data.button != platform::ui::PointerButton::Left;
  if (data.button == platform::ui::PointerButton::Right && !HasRightClickAnim)
    return;
  if (auto *rect = SelfTransform.get()) {
    // The punch swings around the scale it starts from, so ScaleIn is set before it begins.
    rect->set_localScale(ScaleIn);
    tw::Kill(rect);
    tw::DOPunchScale(rect, XScaleClick, TimeClick, VribatingClick, ElasticyClick).SetEase(EaseStyleClick);
  }
  Clicked(right);
}

void Shiny_Button::PointerEnterStep() {
  if (!Interactive)
    return;
  if (auto *rect = SelfTransform.get())
    tw::DOScale(rect, ScaleIn, TimeIn).SetEase(EaseStyleIn);
  if (auto *img = Img())
    tw::DOColor(img, HoveredColor, TimeIn).SetEase(EaseStyleIn);
}

void Shiny_Button::PointerLeaveStep() {
  auto *rect = SelfTransform.get();
  auto *img = Img();
  if (rect)
    tw::Kill(rect);
  if (img)
    tw::Kill(img);
  if (img)
    tw::DOColor(img, NormalColor, TimeOut).SetEase(EaseStyleOut);
  if (rect)
    tw::DOScale(rect, ScaleOut, TimeOut).SetEase(EaseStyleOut);
}
