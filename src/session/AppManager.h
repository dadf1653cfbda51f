#pragma once
// The scene's start-up and its switch between the sign-in card, the menu and a table. Every load of
// the scene shows the loading panel, makes sure the remote settings have chosen the server set (once
// per process), and then, in a fixed order, reuses the open socket, reconnects with the kept session,
// signs in again with the stored credential, shows the menu offline, or shows the sign-in card.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "platform/services/RemoteSettings.h"
#include "session/AnalyticsStarter.h"
#include "session/Root.h"

class ApiManager;
class GameManager;
class GameMenu_Controller;
class InMenu_Server_Manager;
class Loginmanager;
namespace Tovarin::InGame::Server {
class InGame_Server_Manager;
}
namespace platform {
class GameObject;
}
namespace platform::ui {
class Text;
}

class AppManager : public platform::Component {
public:
  static inline AppManager *ins = nullptr;
  // The signed-in account may publish tables: set when the socket connects, cleared at sign-out.
  static inline bool IsPublisher = false;

  // The start-up decision has run in this load.
  bool ItsBeenConfigured = false;
  platform::GameObject *OnLoadPanel = nullptr;
  platform::ui::Text *txtLoadPanel = nullptr;

  // Scene references.
  GameMenu_Controller *GameMenu = nullptr;
  ::GameManager *GameManager = nullptr;
  Loginmanager *LoginManager = nullptr;
  InMenu_Server_Manager *MenuServerController = nullptr;
  Tovarin::InGame::Server::InGame_Server_Manager *GameServerController = nullptr;
  // Used only for its network check.
  ApiManager *TApi = nullptr;
  AnalyticsStarter AnalyticsManager;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The remote settings have been fetched (or not): only where the answer came from is used.
  void ConfigureThis(const platform::services::ConfigResponse &configResponse);
  void Starting();
  void OnSocketConnection();
  void OnInternetConnection();
  void OnNothing();
  void SetAppInLogin();
  void SetAppInMenu(bool HasInternetConnection, bool HasSocketConnection);
  // A table is set up: enters round play as the player's kind. `ConPlayers` may be none.
  virtual void SetAppInGame(bool Guest, bool Admin, bool Group, const std::vector<std::string> *ConPlayers,
                            bool isLbw);
  // Signs the player out; `DeletePref` also deletes the stored preferences and credential.
  virtual void DisconnectUser(bool DeletePref);

  void ShowLoadingPanel();
  void HideLoadingPanel();

private:
  void SetLoadingText();
  bool HasInternet() const;
  // The process's remote settings, made on first use with the application's HTTP client.
  platform::services::RemoteSettings *RemoteConfig();
  void ConnectWith(Root record);
};
