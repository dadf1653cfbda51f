/*
 * Hooks up whichever of the two buttons is assigned; both paths end in SetDisable.
 */
#include "ui/ModalWindow.h"

void ModalWindow::Start() {
  if (auto *cancel = OnCancle.get())
    cancel->onClick.AddListener([this] { SetDisable(); });
  if (auto *confirm = OnConfirm.get())
    confirm->onClick.AddListener(
        [this] { Invoke("SetDisable", kConfirmHideSeconds, [this] { SetDisable(); }); });
}
