#pragma once
// The holder of the game's fixed dialogs. So far only what the bet board calls; the dialog system
// completes it.

#include <string>

#include "platform/scene/Component.h"
#include "ui/ModalMessage.h"

class ModalContainerBehaviour : public platform::Component {
public:
  static inline ModalContainerBehaviour *ins = nullptr;

  void SentWarningMessage(const std::string & /*Title*/, const std::string & /*Message*/, bool /*ShowLink*/,
                          bool /*RedTitle*/) {}

  ModalMessage modal_TableFullRules;
  ModalMessage modal_DeleteTable;
};
