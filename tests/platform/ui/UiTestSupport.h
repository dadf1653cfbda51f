#pragma once
// A test world with a 1920 x 1080 screen and one canvas to build UI trees under.

#include <string>

#include <memory>

#include "platform/render/InputEvent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIObject.h"
#include "support/TestWorld.h"
#include "support/UiBox.h"

struct UiWorld {
  TestWorld world;
  platform::GameObject *canvas_object = nullptr;
  platform::ui::Canvas *canvas = nullptr;
  std::unique_ptr<platform::ui::EventSystem> events;

  explicit UiWorld(int screen_w = 1920, int screen_h = 1080) {
    platform::ui::Screen::SetSize(screen_w, screen_h);
    canvas_object = platform::ui::CreateUIObject("Canvas", nullptr);
    canvas = canvas_object->AddComponent<platform::ui::Canvas>();
    events = std::make_unique<platform::ui::EventSystem>(world.engine(), world.scene());
  }
  ~UiWorld() {
    events.reset();
    platform::ui::Screen::SetSize(1920, 1080);
  }

  // Input is queued at canvas points (y-up) and handled in the next frame's input phase.
  void Queue(platform::render::InputEvent::Kind kind, float x, float y, int button = 1) {
    platform::render::InputEvent e;
    e.kind = kind;
    const auto screen = canvas->CanvasToScreen({x, y});
    e.x = screen.x;
    e.y = screen.y;
    e.button = button;
    events->Queue(e);
  }
  void Down(float x, float y, int button = 1) {
    Queue(platform::render::InputEvent::PointerDown, x, y, button);
  }
  void Up(float x, float y, int button = 1) { Queue(platform::render::InputEvent::PointerUp, x, y, button); }
  void Move(float x, float y) { Queue(platform::render::InputEvent::PointerMove, x, y); }
  void Click(float x, float y, int button = 1) {
    Down(x, y, button);
    Up(x, y, button);
    world.Frame();
  }
  void Key(int sdl_key, bool down, int modifiers = 0) {
    platform::render::InputEvent e;
    e.kind = down ? platform::render::InputEvent::KeyDown : platform::render::InputEvent::KeyUp;
    e.key = sdl_key;
    e.modifiers = modifiers;
    events->Queue(e);
  }
  void Type(std::string text) {
    platform::render::InputEvent e;
    e.kind = platform::render::InputEvent::TextInput;
    e.text = std::move(text);
    events->Queue(e);
  }

  // A box with an image, so pointers can hit it.
  static platform::GameObject *ImageBox(const std::string &name, platform::GameObject *parent, float x,
                                        float y, float w, float h) {
    auto *object = Box(name, parent, x, y, w, h);
    object->AddComponent<platform::ui::Image>();
    return object;
  }

  // A child rect with its lower-left corner at (x, y) in the parent's rect and the given size.
  static platform::GameObject *Box(const std::string &name, platform::GameObject *parent, float x, float y,
                                   float w, float h) {
    return UiBox(parent, x, y, w, h, name);
  }
};
