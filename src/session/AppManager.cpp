/*
 * Carries one scene load from Awake through Start and ConfigureThis to Starting, which picks the
 * screen. What has to last from one load to the next (the remote settings, the player record, the
 * table to rejoin) sits in TSocketManager::ins, and the choice is made from what is found there.
 * ConfigureThis hands over the server set before Starting can connect. The paths end in
 * SetAppInMenu or SetAppInLogin, the latter through OnNothing when something needed is absent or
 * fails. DisconnectUser reloads the scene, which starts the path again.
 */
#include "session/AppManager.h"

#include "lobby/GameMenu_Controller.h"
#include "lobby/InMenu_Server_Manager.h"
#include "lobby/InMenu_TableJoin_Manager.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Permissions.h"
#include "platform/services/PushMessaging.h"
#include "platform/services/Reachability.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"
#include "round/GameManager.h"
#include "session/ApiManager.h"
#include "session/Loginmanager.h"
#include "session/SignInReply.h"
#include "session/StoredCredential.h"
#include "session/TSocketManager.h"
#include "social/BroadcastingPanel.h"
#include "ui/ModalContainerBehaviour.h"

using platform::services::ConfigOrigin;
using platform::services::ConfigResponse;

namespace {

// A kept token shorter than this is no session: start-up signs in again instead.
constexpr int kLeastTokenLength = 8;

} // namespace

void AppManager::Awake() {
  // Cleared so that the first ConfigureThis of this load goes on to Starting.
  ItsBeenConfigured = false;
  ShowLoadingPanel();
  platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins);
  SetLoadingText();
}

void AppManager::Start() {
  SetLoadingText();
  // No push service or runtime permission exists here; the app subscribes and asks all the same.
  platform::services::PushMessaging::TokenReceived().Add(this, [](const std::string &) {});
  platform::services::PushMessaging::MessageReceived().Add(this, [](const std::string &) {});
  using platform::services::Permissions;
  if (!Permissions::HasUserAuthorizedPermission(Permissions::PostNotifications))
    Permissions::RequestUserPermission(Permissions::PostNotifications,
                                       [](platform::services::PermissionAnswer) {});

  TSocketManager *sockets = TSocketManager::ins;
  // ConfigureThis has already run in this process, so the server set is chosen and no second fetch
  // is made.
  if (sockets && sockets->GotDevChanges) {
    Starting();
    return;
  }
  platform::services::RemoteSettings *remote = RemoteConfig();
  // Without a socket manager or an HTTP client nothing can be fetched. The answer is then made up
  // as a default one, so start-up still goes through ConfigureThis.
  if (remote == nullptr) {
    ConfigureThis(ConfigResponse{ConfigOrigin::Default, "no HTTP client"});
    return;
  }
  // Remove before Add keeps this object to one subscription. Both come before Fetch, so an answer
  // that arrives during the call is not missed.
  remote->FetchCompleted.Remove(this);
  remote->FetchCompleted.Add(this, [this](const ConfigResponse &response) { ConfigureThis(response); });
  remote->SetEnvironmentId(platform::Settings::Current().GetString("remote_settings.environment_id"));
  remote->Fetch();
}

// The remote settings belong to the socket manager and the push events are static, so neither ends
// with this object. The fetch callback captures this and must be gone before the object is. The
// field is tested directly because RemoteConfig() would create the settings just to unsubscribe.
void AppManager::OnDestroy() {
  if (TSocketManager::ins && TSocketManager::ins->RemoteConfig)
    TSocketManager::ins->RemoteConfig->FetchCompleted.Remove(this);
  platform::services::PushMessaging::TokenReceived().Remove(this);
  platform::services::PushMessaging::MessageReceived().Remove(this);
}

// Null when there is no socket manager or no HTTP client; the next call tries again. The socket
// manager owns the result, so callers only borrow it.
platform::services::RemoteSettings *AppManager::RemoteConfig() {
  TSocketManager *sockets = TSocketManager::ins;
  if (sockets == nullptr)
    return nullptr;
  if (!sockets->RemoteConfig) {
    platform::net::HttpClient *http = platform::net::HttpClient::Current();
    if (http == nullptr)
      return nullptr;
    sockets->RemoteConfig = std::make_unique<platform::services::RemoteSettings>(*http);
  }
  return sockets->RemoteConfig.get();
}

void AppManager::ConfigureThis(const ConfigResponse &configResponse) {
  if (TSocketManager *sockets = TSocketManager::ins) {
    // Set whatever the origin, so a fetch that fell back to cached or default values also counts
    // and later loads skip it.
    sockets->GotDevChanges = true;
    switch (configResponse.requestOrigin) {
    case ConfigOrigin::Remote: {
      const platform::services::RemoteSettings *remote = sockets->RemoteConfig.get();
      if (remote != nullptr) {
        sockets->VersionName = remote->GetString("Version", sockets->VersionName);
        sockets->ItsOnDev = remote->GetBool("isDev_1.3.16", false);
      }
      break;
    }
    case ConfigOrigin::Cached:
      // A cached answer is never trusted to pick the development set.
      sockets->ItsOnDev = false;
      // Here VersionName is kept and copied into the default; the default case below copies the
      // other way.
      sockets->InGameVersionDefault = sockets->VersionName;
      break;
    case ConfigOrigin::Default:
      sockets->ItsOnDev = false;
      sockets->VersionName = sockets->InGameVersionDefault;
      break;
    }
    // Comes after the switch so that the override wins over whatever the answer chose.
    if (sockets->DevServerOverride)
      sockets->ItsOnDev = true;
    sockets->ConfigureServerConnection(sockets->ItsOnDev);
  }
  // A further answer in the same load still updates the settings above, but does not repeat the
  // start-up decision.
  if (!ItsBeenConfigured)
    Starting();
}

void AppManager::Starting() {
  ItsBeenConfigured = true;
  TSocketManager *sockets = TSocketManager::ins;
  if (sockets != nullptr) {
    // SetEvents runs ahead of the paths below that use the socket or open a connection.
    if (MenuServerController != nullptr)
      MenuServerController->SetEvents();
    if (sockets->ServerIsConnected()) {
      OnSocketConnection();
      return;
    }
    if (sockets->KickedByOtherPlayer) {
      if (ModalContainerBehaviour::ins != nullptr)
        ModalContainerBehaviour::ins->SentWarningMessage(
            "Notice!",
            "You have been logged out of Velmora on this device because your account was used to log into "
            "another device!",
            false, true);
      // Cleared even when there is no panel to show the notice, so that it belongs to one start
      // only. Start-up then goes on to the usual choice.
      sockets->KickedByOtherPlayer = false;
    }
  }
  if (HasInternet())
    OnInternetConnection();
  else if (sockets && sockets->PlayerDetailObj && !sockets->PlayerDetailObj->screen_name.empty())
    SetAppInMenu(false, false);
  else
    OnNothing();
}

// Needs a player record with a screen name; an open socket without one still ends at the sign-in
// card.
void AppManager::OnSocketConnection() {
  TSocketManager *sockets = TSocketManager::ins;
  if (sockets == nullptr || !sockets->PlayerDetailObj || sockets->PlayerDetailObj->screen_name.empty()) {
    OnNothing();
    return;
  }
  const Root &record = *sockets->PlayerDetailObj;
  if (GameMenu != nullptr)
    GameMenu->SetGameState(false, false, record.screen_name, true);
  IsPublisher = record.is_publisher.value_or(false);
  // The join refuses to start unless the menu is online, which this makes sure of.
  SetAppInMenu(true, true);
  if (sockets->SocketRejoinTableID.empty()) {
    HideLoadingPanel();
    return;
  }
  // The id is cleared only at the end because SetAppInMenu above reads it to keep the loading
  // panel up. Clearing it stops a later load from joining the same table again.
  const std::string table = sockets->SocketRejoinTableID;
  if (MenuServerController != nullptr && MenuServerController->TableJoin != nullptr)
    MenuServerController->TableJoin->JoinOnlineTable(table, true, false, "");
  sockets->SocketRejoinTableID.clear();
}

// Both the player record and the stored credential must exist, even when the kept token alone
// would be enough to connect. A token of 8 characters connects at once; one of 7 leads to a new
// sign-in.
void AppManager::OnInternetConnection() {
  TSocketManager *sockets = TSocketManager::ins;
  if (sockets == nullptr || !sockets->PlayerDetailObj) {
    OnNothing();
    return;
  }
  auto credential = velmora::session::ReadStoredCredential();
  if (!credential) {
    OnNothing();
    return;
  }
  if (platform::ui::Utf8Length(sockets->PlayerDetailObj->token) >= kLeastTokenLength) {
    ConnectWith(*sockets->PlayerDetailObj);
    return;
  }
  if (LoginManager == nullptr) {
    OnNothing();
    return;
  }
  // The reply comes later, when the local credential is gone, so the callback holds its own copy
  // of the user name. A reply that AcceptedSignIn turns down ends at the sign-in card.
  LoginManager->SendRequestLogin(credential->username, credential->password,
                                 [this, name = credential->username](
                                     ApiResponse outcome, const std::string &first, const std::string &) {
                                   auto record = velmora::session::AcceptedSignIn(outcome, first, name);
                                   if (record)
                                     ConnectWith(std::move(*record));
                                   else
                                     OnNothing();
                                 });
}

// Taken by value: the kept session passes a copy of the socket manager's own record, a new sign-in
// moves its record in. The first callback leads to the sign-in card, the second to the online
// menu.
void AppManager::ConnectWith(Root record) {
  // The socket manager drops both callbacks when the scene reloads, so neither outlives this load.
  TSocketManager::ins->ConnectToServer(
      std::move(record), [this] { OnNothing(); }, [this] { SetAppInMenu(true, true); });
}

void AppManager::OnNothing() {
  HideLoadingPanel();
  SetAppInLogin();
}

void AppManager::SetAppInLogin() {
  HideLoadingPanel();
  if (MenuServerController != nullptr)
    MenuServerController->DisconnectUser();
  if (GameManager != nullptr)
    GameManager->ExitGame();
  if (LoginManager != nullptr)
    LoginManager->gameObject()->SetActive(true);
}

void AppManager::SetAppInMenu(bool HasInternetConnection, bool HasSocketConnection) {
  const bool rejoining = TSocketManager::ins && !TSocketManager::ins->SocketRejoinTableID.empty();
  if (!rejoining)
    HideLoadingPanel();
  // Mind the order: SetServerManager takes the socket flag first and the internet flag second, the
  // reverse of this method's own parameters.
  if (MenuServerController != nullptr)
    MenuServerController->SetServerManager(HasSocketConnection, HasInternetConnection, false);
  if (GameManager != nullptr)
    GameManager->ExitGame();
  // It stays up until the table is joined.
  if (rejoining)
    ShowLoadingPanel();
}

void AppManager::SetAppInGame(bool Guest, bool Admin, bool Group, const std::vector<std::string> *ConPlayers,
                              bool /*isLbw*/) {
  if (Admin && GameManager != nullptr)
    GameManager->IsAdminOnline = true;
  HideLoadingPanel();
  if (MenuServerController != nullptr)
    MenuServerController->SetServerManager(false, false, true);
  // Guest outranks Admin, and Group counts only for an admin. Admin without Group gives
  // Admin_Private; with all three false the player stays User_Group.
  UserStatus status = UserStatus::User_Group;
  if (Guest)
    status = UserStatus::Guest;
  else if (Admin)
    status = Group ? UserStatus::Admin_Group : UserStatus::Admin_Private;
  if (GameManager != nullptr)
    GameManager->EnterGame(status, ConPlayers);
}

void AppManager::DisconnectUser(bool DeletePref) {
  BroadcastingPanel *live = BroadcastingPanel::Instance;
  // A live broadcast, sent or watched, is stopped while the socket is still open.
  if (live != nullptr && (live->isBroadcasting || live->IsWatching))
    live->StopLive();
  if (TSocketManager *sockets = TSocketManager::ins) {
    sockets->DisconnectSocket();
    // With the record gone, the start-up after the reload finds no session to reuse and shows the
    // sign-in card.
    sockets->PlayerDetailObj.reset();
  }
  // After the link is closed: the menu's answer to it stores its sub-tab and sign-in mark again.
  if (DeletePref) {
    platform::PlayerPrefs::DeleteAll();
    velmora::session::ForgetStoredCredential();
  }
  // A static outlives the scene, so the reload below would not reset it.
  IsPublisher = false;
  gameObject()->scene().LoadScene();
}

void AppManager::ShowLoadingPanel() {
  if (OnLoadPanel != nullptr)
    OnLoadPanel->SetActive(true);
}

void AppManager::HideLoadingPanel() {
  if (OnLoadPanel != nullptr)
    OnLoadPanel->SetActive(false);
}

void AppManager::SetLoadingText() {
  if (txtLoadPanel == nullptr)
    return;
  // Here rejoining means SetTurboMode, not the table id that SetAppInMenu tests.
  const bool rejoining = TSocketManager::ins != nullptr && TSocketManager::ins->SetTurboMode;
  txtLoadPanel->text = rejoining ? "Getting Back To The Game" : "Loading Velmora";
}

bool AppManager::HasInternet() const {
  if (TApi != nullptr)
    return TApi->HasInternetConnection();
  return platform::services::Reachability::Current() != platform::services::NetworkReachability::NotReachable;
}
