#pragma once
// The application's focus and pause as the window reports them: gaining or losing the keyboard
// focus, and being minimised (paused) and shown again (resumed). Components listen by key and take
// themselves out when they go.

#include "platform/core/Event.h"

namespace platform {

struct Application {
  // true: the window gained the focus; false: it lost it.
  static inline Event<bool> FocusChanged;
  // true: the window was minimised; false: it is shown again after that.
  static inline Event<bool> PauseChanged;
};

} // namespace platform
