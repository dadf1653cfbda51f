/*
 * Turns clicks and hovering into listener events while the button is interactable. An exit goes by
 * entry_reported_ instead, so each reported entry can be matched even if the button stops being
 * interactable under the pointer.
 */
#include "platform/ui/Button.h"

namespace platform::ui {

bool Button::Press() {
  if (!IsInteractable())
    return false;
  onClick.Invoke();
  return true;
}

void Button::OnPointerClick(PointerEventData &data) {
  if (!IsInteractable())
    return;
  // A listener may destroy this button at once (a dialog closing itself).
  const auto life = this->life();
  if (data.button == PointerButton::Left)
    onClick.Invoke();
  if (life->alive)
    onPointerClick.Invoke(data);
}

void Button::OnPointerEnter(PointerEventData &data) {
  Selectable::OnPointerEnter(data);
  if (IsInteractable()) {
    entry_reported_ = true;
    onPointerEnter.Invoke(data);
  }
}

void Button::OnPointerExit(PointerEventData &data) {
  Selectable::OnPointerExit(data);
  if (entry_reported_) {
    entry_reported_ = false;
    onPointerExit.Invoke(data);
  }
}

void Button::OnDisable() {
  Selectable::OnDisable();
  // Disabling raises no exit; forgetting the entry keeps a later exit from being reported for it.
  entry_reported_ = false;
}

} // namespace platform::ui
