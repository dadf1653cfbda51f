#pragma once
// The menu root: shows the sign-in card or the menu with the player's name and the version, and opens
// the lobby on the sub-tab last chosen ("fromWhat", 3 when none).

#include <string>

#include "platform/scene/Component.h"

class GameMenu_Content_Controller;
class GameMenu_UpperTab_Controller;
class Loginmanager;
namespace platform {
class GameObject;
}
namespace platform::ui {
class Text;
}

class GameMenu_Controller : public platform::Component {
public:
  // The menu's content (ContentPanel): hidden while the sign-in card shows.
  platform::GameObject *LobbyContent = nullptr;
  platform::ui::Text *ScreenNameText = nullptr;
  platform::ui::Text *VersionText = nullptr;
  Loginmanager *LoginManager = nullptr;
  GameMenu_UpperTab_Controller *UpperTab = nullptr;
  GameMenu_Content_Controller *Content = nullptr;
  // The lobby sub-tab last asked for; -1 before the lobby first shows.
  int CurrentTab = -1;

  // With `Login` the sign-in card shows with empty fields; otherwise the menu with the name
  // ("Offline" when empty) on the stored sub-tab, reloaded unless `ResetFromWhat` is false and a
  // table sub-tab shows already. `Guest` is not used.
  virtual void SetGameState(bool Login, bool Guest, const std::string &Screen_Name, bool ResetFromWhat);
  virtual void HideGame();
};
