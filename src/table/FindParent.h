#pragma once
// The nearest ancestor of an object with a given name.

#include <string>

#include "platform/scene/GameObject.h"

class FindParent {
public:
  FindParent() = delete;

  // None when no ancestor has that name.
  static platform::GameObject *ByTag(const platform::GameObject *child, const std::string &name) {
    for (platform::GameObject *p = child != nullptr ? child->parent() : nullptr; p != nullptr;
         p = p->parent())
      if (p->name() == name)
        return p;
    return nullptr;
  }
};
