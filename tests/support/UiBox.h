#pragma once

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"

// A child rect with its lower-left corner at (x, y) in the parent's rect and the given size: the
// way tests and benchmarks lay out a tree by hand.
inline platform::GameObject *UiBox(platform::GameObject *parent, float x, float y, float w, float h,
                                   const std::string &name = "Box") {
  auto *object = platform::ui::CreateUIObject(name, parent);
  auto *rt = platform::ui::RectOf(object);
  rt->set_anchorMin({0, 0});
  rt->set_anchorMax({0, 0});
  rt->set_pivot({0, 0});
  rt->set_sizeDelta({w, h});
  rt->set_anchoredPosition({x, y});
  return object;
}
