#pragma once
// The footer's strip of a live table's publisher logo. A stand-in with the least the table set-up relies
// on; the footer completes the logos.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class InGame_Footer_PublisherLogo : public platform::Component {
public:
  platform::GameObject *logoPanel = nullptr;
  bool IsOn = false;
  std::string publisher;

  virtual void SetPublisherLogo(bool on, const std::string &screenName) {
    IsOn = on;
    publisher = screenName;
    if (logoPanel != nullptr)
      logoPanel->SetActive(on);
  }
};
