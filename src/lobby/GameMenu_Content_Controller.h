#pragma once
// The lobby's content controller. A stand-in with the least the safe-area fitter calls; the menu
// completes it.

#include "platform/scene/Component.h"

class GameMenu_Content_Controller : public platform::Component {
public:
  // Reloads the tab shown.
  virtual void RefreshTab() {}
};
