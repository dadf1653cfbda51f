#pragma once
// Keeps another object shown: every physics step it shows `toSetOn` again if something hid it.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

class SetItAlwaysOn : public platform::Component {
public:
  platform::Ref<platform::GameObject> toSetOn;

  void FixedUpdate() override {
    if (platform::GameObject *target = toSetOn.get(); target != nullptr && !target->activeSelf())
      target->SetActive(true);
  }
};
