#pragma once
// One input happening as the window reports it, already in frame-buffer coordinates.

#include <string>

namespace platform::render {

struct InputEvent {
  enum Modifier { ModShift = 1, ModCtrl = 2, ModAlt = 4, ModGui = 8 };
  enum Kind {
    Quit,
    PointerDown,
    PointerUp,
    PointerMove,
    Wheel,
    KeyDown,
    KeyUp,
    TextInput,
    Resized,
    // The window gained or lost the keyboard focus, was minimised or shown again after that.
    FocusGained,
    FocusLost,
    Minimized,
    Restored,
  };

  Kind kind = Quit;
  // Pointer button: 1 left, 2 middle, 3 right. Touches arrive as the left button.
  int button = 0;
  // Pointer events and Wheel: where the pointer is, in frame-buffer pixels (may lie outside the
  // frame over the letterbox bars). Resized: the new drawable size in screen pixels.
  float x = 0.0f;
  float y = 0.0f;
  // Wheel: scroll amount in notches, positive dy away from the user, positive dx to the right.
  float dx = 0.0f;
  float dy = 0.0f;
  // KeyDown and KeyUp: the SDL keycode and the modifier keys held (the Mod* bits above). A held
  // key's repeats arrive as further KeyDowns; Input tells them from new presses by what it holds.
  int key = 0;
  int modifiers = 0;
  // TextInput: UTF-8 text typed.
  std::string text;
};

} // namespace platform::render
