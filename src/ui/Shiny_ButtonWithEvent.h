#pragma once
// An animated button that raises btnClicked (true for a click with another button than the left
// one). Owners call ResetEvents before adding their one handler, so each button has exactly one.

#include "platform/core/Event.h"
#include "ui/Shiny_Button.h"

class Shiny_ButtonWithEvent : public Shiny_Button {
public:
  platform::Event<bool> btnClicked;

  void ResetEvents() { btnClicked.Clear(); }
  void Clicked(bool isRightClick) override { btnClicked.Raise(isRightClick); }
};
