/*
 * Invokes the button's click listeners directly from the keyboard, so a missing, hidden or
 * non-interactable button has to be ruled out here first.
 */
#include "ui/Btn_PressEnterInput.h"

#include "platform/ui/Input.h"

void Btn_PressEnterInput::Update() {
  using platform::ui::Input;
  auto *button = selfBtn.get();
  if (!button || !button->gameObject()->activeInHierarchy() || !button->IsInteractable())
    return;
  const bool second = pressInputSecond != platform::ui::KeyCode::None && Input::GetKeyUp(pressInputSecond);
  if (Input::GetKeyDown(pressInput) || second)
    button->onClick.Invoke();
}
