#pragma once
// The drag-and-drop of chips between spots. So far only whether a drag is in progress, which the spots
// read before they answer a tap; the chip rack completes it.

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class DragandDropManager : public platform::Component {
public:
  static inline DragandDropManager *thisObject = nullptr;

  void Awake() override {
    platform::ClaimInstance(thisObject, this, platform::InstancePolicy::DuplicateDestroysItself);
  }

  bool IsDragged = false;
};
