/*
 * Adds a second confirming button to the dialog window. ModalInit looks up the button and its
 * label by child name where the scene has not set them, each request may change the caption, and
 * the button's handler closes the dialog as confirmed.
 */
#include "ui/ModalBehaviourType1.h"

#include "platform/core/Log.h"

void ModalBehaviourType1::ModalInit() {
  if (ModalContainer && !SecondButton)
    if (auto *child = ModalContainer->FindChild("SecondButton"))
      SecondButton = child->GetComponent<platform::ui::Button>();
  if (SecondButton && !SecondButtonCaption)
    if (auto *label = SecondButton->gameObject()->FindChild("Text"))
      SecondButtonCaption = label->GetComponent<platform::ui::Text>();
  ModalBehaviour::ModalInit();
}

void ModalBehaviourType1::InstantiateModalMessage(ModalMessage *request) {
  // The pointer form of any_cast gives null on another type, so a first extra that is not a
  // std::string, such as a const char*, leaves the caption unchanged.
  if (request && request->NeccesaryNames && !request->NeccesaryNames->empty())
    if (const auto *caption = std::any_cast<std::string>(&request->NeccesaryNames->front()))
      SecondButtonText = *caption;
  ModalBehaviour::InstantiateModalMessage(request);
}

void ModalBehaviourType1::updateUIText() {
  ModalBehaviour::updateUIText();
  if (auto *t = SecondButtonCaption.get())
    t->text = SecondButtonText;
}

void ModalBehaviourType1::StartStep() {
  if (auto *second = SecondButton.get()) {
    second->onClick.AddListener([this] {
      if (isClosing() && !confirmed)
        return;
      confirmed = true;
      HideMessage();
      onEvent(UIModal::EventType::YES, ModalArgs{});
    });
  } else {
    platform::Debug::LogError("Two-button dialog window '" + gameObject()->name() + "' has no second button");
  }
  ModalBehaviour::StartStep();
}
