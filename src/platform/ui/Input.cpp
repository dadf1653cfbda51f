/*
 * Holds one held, down and up flag per key. Held keys last until released or Reset, while down and
 * up flags and typed text gather until the next BeginFrame clears them, so BeginFrame has to run
 * before a frame's events are fed in.
 */
#include "platform/ui/Input.h"

#include <algorithm>

namespace platform::ui {

bool Input::anyKey() { return std::find(held_.begin(), held_.end(), true) != held_.end(); }
bool Input::anyKeyDown() { return std::find(down_.begin(), down_.end(), true) != down_.end(); }

void Input::Reset() {
  held_.fill(false);
  BeginFrame();
  mouse_position_ = {};
}

void Input::BeginFrame() {
  down_.fill(false);
  up_.fill(false);
  input_string_.clear();
}

void Input::Press(KeyCode key) {
  const auto i = static_cast<std::size_t>(key);
  if (key == KeyCode::None || i >= held_.size())
    return;
  // A key still held from before is a repeat, not a new press.
  if (!held_[i])
    down_[i] = true;
  held_[i] = true;
}

void Input::Release(KeyCode key) {
  const auto i = static_cast<std::size_t>(key);
  if (key == KeyCode::None || i >= held_.size())
    return;
  // A release with no recorded press leaves the up flag alone.
  if (held_[i])
    up_[i] = true;
  held_[i] = false;
}

} // namespace platform::ui
