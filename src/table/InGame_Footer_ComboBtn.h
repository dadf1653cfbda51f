#pragma once
// The footer's across, inside and outside buttons, one set per layout. A stand-in with the least the
// table set-up relies on; the footer completes the buttons.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class InGame_Footer_ComboBtn : public platform::Component {
public:
  platform::GameObject *traditional = nullptr;
  platform::GameObject *crapless = nullptr;

  // Shows the layout's set and hides the other.
  virtual void Activate(bool craplessTable) {
    if (traditional != nullptr)
      traditional->SetActive(!craplessTable);
    if (crapless != nullptr)
      crapless->SetActive(craplessTable);
  }
};
