#pragma once
// A prefab is a factory that builds an object subtree; instantiating it builds one copy, woken
// as a whole once it is complete.

#include <functional>

#include "platform/scene/Scene.h"

namespace platform {

using Prefab = std::function<GameObject *(GameObject *parent)>;

inline GameObject *Instantiate(const Prefab &prefab, GameObject *parent = nullptr) {
  if (!prefab)
    return nullptr;
  Scene *scene = parent ? &parent->scene() : Scene::Current();
  if (!scene)
    return nullptr;
  Scene::Construction construction(*scene);
  return prefab(parent);
}

} // namespace platform
