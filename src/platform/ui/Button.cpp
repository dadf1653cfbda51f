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
  if (data.button == PointerButton::Left)
    onClick.Invoke();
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
