/*
 * Invokes the click listeners directly on a key press, so interactability is checked here.
 */
#include "ui/Btn_Simple_Button_ArrowVariant.h"

#include "platform/ui/Input.h"

void Btn_Simple_Button_ArrowVariant::Update() {
  auto *b = btn.get();
  if (b && platform::ui::Input::GetKeyDown(keyCodeToPress) && b->IsInteractable())
    b->onClick.Invoke();
}
