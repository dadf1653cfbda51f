#pragma once
// A small switch look: each run of its handler shows its image if hidden and hides it if shown.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class VideoToggleSetDown : public platform::Component {
public:
  platform::GameObject *image = nullptr;

  void SetDown() {
    if (image != nullptr)
      image->SetActive(!image->activeSelf());
  }
};
