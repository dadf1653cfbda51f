#pragma once
// Controls a subtree at once: its alpha multiplies down the tree, `interactable` false disables the
// selectables under it, `blocksRaycasts` false lets pointers pass through its graphics. A group
// with `ignoreParentGroups` starts afresh from itself.

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

namespace platform::ui {

class CanvasGroup : public Component {
public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined effect of the enabled groups on an object and its ancestors.
  struct Effect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect EffectOn(const GameObject *object);
};

} // namespace platform::ui
