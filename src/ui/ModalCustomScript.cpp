/*
 * Sends a button click to the shown request's callback with two fixed strings, then closes that
 * window, and does nothing without a queue.
 */
#include "ui/ModalCustomScript.h"

#include <string>

#include "ui/ModalBehaviour_Simple.h"
#include "ui/ModalQueueBehaviour.h"

void ModalCustomScript::CustomYes() {
  auto *queue = ModalQueueBehaviour::ModalQueue;
  if (!queue)
    return;
  queue->Invoke(EventTY, ModalArgs{std::string("a"), std::string("b")});
  if (auto *window = queue->modalWindow())
    window->HideMessage();
}
