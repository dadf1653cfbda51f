#pragma once
// A list's row template: the prefab each pooled row view is built from. Copies share the template's
// identity, so a list can tell whether it is asked to reload with the template it already uses.

#include <memory>
#include <utility>

#include "platform/scene/Prefab.h"

class CellPrototype {
public:
  CellPrototype() = default;
  explicit CellPrototype(platform::Prefab build)
      : build_(std::make_shared<const platform::Prefab>(std::move(build))) {}

  explicit operator bool() const { return build_ && *build_; }
  bool operator==(const CellPrototype &other) const { return build_ == other.build_; }

  // One row view under `parent`, woken once it is complete; null without a template.
  platform::GameObject *Build(platform::GameObject *parent) const {
    return *this ? platform::Instantiate(*build_, parent) : nullptr;
  }

private:
  std::shared_ptr<const platform::Prefab> build_;
};
