#pragma once
// Making UI objects: a game object with a rect transform, under a parent or at the scene's roots.

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

// Uses the parent's scene, or the current scene at the roots; null when there is neither.
GameObject *CreateUIObject(std::string name, GameObject *parent = nullptr);
GameObject *CreateUIObject(Scene &scene, std::string name, GameObject *parent = nullptr);

// The object's rect transform; null for an object that is not a UI object.
inline RectTransform *RectOf(const GameObject *object) {
  return object ? object->GetComponent<RectTransform>() : nullptr;
}

} // namespace platform::ui
