/*
 * Puts a request into the queues and runs its callbacks when events come back. Show and
 * ShowNoRules differ only in the Modal entry they use. An event sent through onEvent reaches the
 * listeners of Events and then the named callback, while calling Invoke directly reaches the
 * callback alone.
 */
#include "ui/ModalMessage.h"

#include <exception>

#include "platform/core/Log.h"
#include "ui/Modal.h"
#include "ui/ModalQueueBehaviour.h"

ModalMessage::ModalMessage(UIModal::Type type, std::string title, std::string message, std::string okMessage,
                           std::optional<ModalArgs> extras, std::optional<ModalCallbacks> callbacks_,
                           ModalCustomization customization)
    : Type(type), Title(std::move(title)), Message(std::move(message)), OKMessage(std::move(okMessage)),
      NeccesaryNames(std::move(extras)), modalCustomization(std::move(customization)),
      callbacks(std::move(callbacks_)) {}

// Queues and windows hold plain pointers to this object, so they have to drop them before its
// memory goes.
ModalMessage::~ModalMessage() { ModalQueueBehaviour::Forget(this); }

void ModalMessage::Show() {
  Modal::PlayClick();
  Modal::SendMessage(this);
}

void ModalMessage::ShowNoRules() {
  Modal::PlayClick();
  Modal::SentMessageNoRules(this);
}

void ModalMessage::Hide() { ModalQueueBehaviour::HideRequest(this); }

void ModalMessage::onEvent(UIModal::EventType event, const ModalArgs &args) {
  Events.Raise(event);
  Invoke(event, args);
}

void ModalMessage::Invoke(UIModal::EventType event, const ModalArgs &args) {
  if (!callbacks)
    return;
  // A missing name and an empty function are both ignored, because calling an empty std::function
  // would throw.
  const auto it = callbacks->find(UIModal::EventName(event));
  if (it == callbacks->end() || !it->second)
    return;
  // A failing callback must not leave the window half closed.
  try {
    it->second(args);
  } catch (const std::exception &e) {
    platform::Debug::LogError("Dialog callback \"" + it->first + "\" failed: " + e.what());
  } catch (...) {
    platform::Debug::LogError("Dialog callback \"" + it->first + "\" failed");
  }
}
