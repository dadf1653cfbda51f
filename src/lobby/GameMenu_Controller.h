#pragma once
// The menu root. So far the least form the start-up and the menu's link state call: it shows either
// the sign-in card or the menu's upper bar with the player's screen name ("Offline" when there is
// none) and the version, and remembers which lobby tab to open; the lobby completes it.

#include <string>

#include "platform/scene/Component.h"

class Loginmanager;
namespace platform {
class GameObject;
}
namespace platform::ui {
class Text;
}

class GameMenu_Controller : public platform::Component {
public:
  // The lobby's content: hidden while the sign-in card shows.
  platform::GameObject *LobbyContent = nullptr;
  platform::ui::Text *ScreenNameText = nullptr;
  platform::ui::Text *VersionText = nullptr;
  Loginmanager *LoginManager = nullptr;
  // The lobby tab shown; -1 before the lobby first shows.
  int CurrentTab = -1;

  // With `Login` the sign-in card shows with empty fields; otherwise the lobby with the name, on the
  // stored tab ("fromWhat", 3 when none) unless `ResetFromWhat` is false and a tab shows already.
  // `Guest` is not used.
  virtual void SetGameState(bool Login, bool Guest, const std::string &Screen_Name, bool ResetFromWhat);
};
