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
  if (IsInteractable())
    onPointerEnter.Invoke(data);
}

void Button::OnPointerExit(PointerEventData &data) {
  Selectable::OnPointerExit(data);
  if (IsInteractable())
    onPointerExit.Invoke(data);
}

} // namespace platform::ui
