#pragma once
// The dialog queue. So far only what the bet board calls; the dialog system completes it.

#include "platform/scene/Component.h"

class ModalQueueBehaviour : public platform::Component {
public:
  static inline ModalQueueBehaviour *ModalQueue = nullptr;

  // Hides the window of the dialog kind shown last.
  void Hide() {}
  // Empties the general queue of waiting requests; the open window stays.
  void ResetQueQue() {}
};
