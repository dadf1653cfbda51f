#pragma once
// Keys and mouse buttons held, gone down or come up this frame, as the event system saw them.

#include <array>
#include <string>

#include "platform/ui/Geometry.h"
#include "platform/ui/KeyCode.h"

namespace platform::ui {

class Input {
public:
  static bool GetKey(KeyCode key) { return Slot(held_, key); }
  static bool GetKeyDown(KeyCode key) { return Slot(down_, key); }
  static bool GetKeyUp(KeyCode key) { return Slot(up_, key); }
  // Mouse buttons: 0 left, 1 right, 2 middle.
  static bool GetMouseButton(int button) { return GetKey(MouseKey(button)); }
  static bool GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
  static bool GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }
  // Any key or mouse button held, or gone down this frame.
  static bool anyKey();
  static bool anyKeyDown();
  // Screen pixels, y-down, where the pointer last was.
  static Vector2 mousePosition() { return mouse_position_; }
  // Text typed this frame.
  static const std::string &inputString() { return input_string_; }

  // Driven by the event system.
  static void Reset();
  static void BeginFrame();
  static void Press(KeyCode key);
  static void Release(KeyCode key);
  static void MoveMouse(Vector2 screen) { mouse_position_ = screen; }
  static void Type(const std::string &text) { input_string_ += text; }

private:
  using Keys = std::array<bool, static_cast<std::size_t>(KeyCode::Count)>;
  static bool Slot(const Keys &keys, KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    return key != KeyCode::None && i < keys.size() && keys[i];
  }
  static KeyCode MouseKey(int button) {
    return button == 0   ? KeyCode::Mouse0
           : button == 1 ? KeyCode::Mouse1
           : button == 2 ? KeyCode::Mouse2
                         : KeyCode::None;
  }

  static inline Keys held_{};
  static inline Keys down_{};
  static inline Keys up_{};
  static inline Vector2 mouse_position_{};
  static inline std::string input_string_;
};

} // namespace platform::ui
