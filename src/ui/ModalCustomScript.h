#pragma once
// A button script inside a dialog: fires one event's callback on the dialog shown now and closes
// it. The only way a dialog reports NO.

#include "platform/scene/Component.h"
#include "ui/UIModal.h"

class ModalCustomScript : public platform::Component {
public:
  UIModal::EventType EventTY = UIModal::EventType::NO;

  // Bound to the button's click.
  void CustomYes();
};
