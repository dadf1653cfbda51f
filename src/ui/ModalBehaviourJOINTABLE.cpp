#include "ui/ModalBehaviourJOINTABLE.h"

#include <string>

void ModalBehaviourJOINTABLE::updateUIText() {
  if (auto *input = CodeInput.get())
    input->set_text("");
  if (auto *t = CodeText.get())
    t->text = "";
}

void ModalBehaviourJOINTABLE::StartStep() {
  ModalBehaviour::StartStep();
  if (auto *confirm = buttonConfirm.get()) {
    confirm->onClick.RemoveAllListeners();
    confirm->onClick.AddListener([this] {
      // Repeated confirms report again; a confirm after a cancel or a close from code does not.
      if (isClosing() && !confirmed)
        return;
      const std::string code = CodeInput ? CodeInput->text() : std::string();
      onEvent(UIModal::EventType::YES, ModalArgs{code});
      confirmed = true;
      HideMessage();
    });
  }
}
