/*
 * Translates SDL key codes into KeyCode values, computing letters, digits and F1 to F12 by offset
 * and looking up the remaining keys in a switch.
 */
#include "platform/ui/KeyCode.h"

#include <SDL_keycode.h>

namespace platform::ui {

KeyCode KeyCodeFromSdl(int k) {
  // The three range mappings hold only while KeyCode lists these keys consecutively in SDL's
  // order: SDLK_c is two past SDLK_a, so it becomes KeyCode::A + 2. Inserting a value inside one
  // of those runs would shift the keys after it.
  if (k >= SDLK_a && k <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
  case SDLK_BACKSPACE:
    return KeyCode::Backspace;
  case SDLK_TAB:
    return KeyCode::Tab;
  case SDLK_RETURN:
    return KeyCode::Return;
  case SDLK_ESCAPE:
    return KeyCode::Escape;
  case SDLK_SPACE:
    return KeyCode::Space;
  case SDLK_DELETE:
    return KeyCode::Delete;
  case SDLK_INSERT:
    return KeyCode::Insert;
  case SDLK_HOME:
    return KeyCode::Home;
  case SDLK_END:
    return KeyCode::End;
  case SDLK_PAGEUP:
    return KeyCode::PageUp;
  case SDLK_PAGEDOWN:
    return KeyCode::PageDown;
  case SDLK_UP:
    return KeyCode::UpArrow;
  case SDLK_DOWN:
    return KeyCode::DownArrow;
  case SDLK_LEFT:
    return KeyCode::LeftArrow;
  case SDLK_RIGHT:
    return KeyCode::RightArrow;
  case SDLK_KP_ENTER:
    return KeyCode::KeypadEnter;
  case SDLK_LSHIFT:
    return KeyCode::LeftShift;
  case SDLK_RSHIFT:
    return KeyCode::RightShift;
  case SDLK_LCTRL:
    return KeyCode::LeftControl;
  case SDLK_RCTRL:
    return KeyCode::RightControl;
  case SDLK_LALT:
    return KeyCode::LeftAlt;
  case SDLK_RALT:
    return KeyCode::RightAlt;
  default:
    // Zero becomes None, which Input ignores; unlisted keys share Other and can't be told apart.
    return k == 0 ? KeyCode::None : KeyCode::Other;
  }
}

} // namespace platform::ui
