#pragma once
// A test world with a 1920 x 1080 screen and one canvas to build UI trees under.

#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIObject.h"
#include "support/TestWorld.h"

struct UiWorld {
  TestWorld world;
  platform::GameObject *canvas_object = nullptr;
  platform::ui::Canvas *canvas = nullptr;

  explicit UiWorld(int screen_w = 1920, int screen_h = 1080) {
    platform::ui::Screen::SetSize(screen_w, screen_h);
    canvas_object = platform::ui::CreateUIObject("Canvas", nullptr);
    canvas = canvas_object->AddComponent<platform::ui::Canvas>();
  }
  ~UiWorld() { platform::ui::Screen::SetSize(1920, 1080); }

  // A child rect with its lower-left corner at (x, y) in the parent's rect and the given size.
  static platform::GameObject *Box(const std::string &name, platform::GameObject *parent, float x, float y,
                                   float w, float h) {
    auto *object = platform::ui::CreateUIObject(name, parent);
    auto *rt = platform::ui::RectOf(object);
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({0, 0});
    rt->set_pivot({0, 0});
    rt->set_sizeDelta({w, h});
    rt->set_anchoredPosition({x, y});
    return object;
  }
};
