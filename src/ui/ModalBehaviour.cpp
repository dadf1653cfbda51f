/*
 * Copies a request's texts into the window before the base opens it, since opening runs
 * updateUIText, which writes them to the labels.
 */
#include "ui/ModalBehaviour.h"

void ModalBehaviour::updateUIText() {
  if (auto *t = TitleText.get())
    t->text = Title;
  if (auto *t = MessageText.get())
    t->text = Message;
  if (auto *t = ButtonCaption.get())
    t->text = ButtonText;
}

void ModalBehaviour::InstantiateModalMessage(ModalMessage *message) {
  if (message) {
    Title = message->Title;
    Message = message->Message;
    ButtonText = message->OKMessage;
  }
  ModalBehaviour_Simple::InstantiateModalMessage(message);
}
