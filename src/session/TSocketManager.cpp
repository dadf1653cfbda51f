/*
 * Holds the game's socket connection across scene changes and passes its events on to listeners.
 * ConnectToServer stores the two first-outcome callbacks, creates the socket, attaches the
 * handlers and then opens it. The first connection, error or disconnection uses up those
 * callbacks, while SocketChanged listeners hear the later events too. Listeners and callbacks may
 * start a new connection while an event is being handled, so handlers compare connection_ with the
 * value they began with and stop if it has changed.
 */
#include "session/TSocketManager.h"

#include <utility>

#include "lobby/InMenu_Server_Manager.h"
#include "lobby/InMenu_TableJoin_Manager.h"
#include "platform/core/Log.h"
#include "platform/net/UrlBuilder.h"
#include "platform/scene/Instance.h"
#include "platform/scene/Scene.h"
#include "session/AppManager.h"
#include "session/Links.h"

TSocketManager::TSocketManager() = default;
TSocketManager::~TSocketManager() = default;

void TSocketManager::Awake() {
  // A duplicate leaves here, before it could be marked to survive scene loads.
  if (!platform::ClaimInstance(ins, this, platform::InstancePolicy::DuplicateDestroysItself))
    return;
  gameObject()->scene().DontDestroyOnLoad(gameObject());
  GotDevChanges = false;
}

void TSocketManager::OnSceneLoaded() {
  // The callers of a still pending open belonged to the old scene; the new one hears the link
  // events and decides for itself.
  OnFirstConnected = nullptr;
  OnFailureFirst = nullptr;
  DropListeners();
}

void TSocketManager::OnDestroy() { DropListeners(); }

// Clears the listeners on this object and its data handler but not the handlers on the socket
// itself, so an open link stays up and keeps reporting here.
void TSocketManager::DropListeners() {
  SocketChanged.Clear();
  InternetConnectionChanged.Clear();
  HandlingData.ResetEventsGameManager();
  HandlingData.ResetEventsAdminManager();
}

void TSocketManager::ConfigureServerConnection(bool IsOnDev) { ItsOnDev = IsOnDev; }

void TSocketManager::ConnectToServer(std::optional<Root> PlayerDetails, std::function<void()> Failure,
                                     std::function<void()> OnFirstConnected_) {
  // The callbacks are stored before the token is checked, because FailFirst calls the stored one;
  // a missing record or empty token thus reaches the caller as an ordinary failure.
  OnFirstConnected = std::move(OnFirstConnected_);
  PlayerDetailObj = std::move(PlayerDetails);
  OnFailureFirst = std::move(Failure);
  if (!PlayerDetailObj || PlayerDetailObj->token.empty()) {
    FailFirst();
    return;
  }
  AppManager::IsPublisher = PlayerDetailObj->is_publisher.value_or(false);

  // The client never reconnects by itself; retries are the menu's and start-up's decision.
  options.timeout_seconds = 60;
  options.auto_connect = false;

  // The token is one path segment; encoding it keeps a token with '/' or '?' from changing the path.
  const std::string address =
      Links::ServerSocketLink() + platform::net::PercentEncode(PlayerDetailObj->token) + "/";
  // Raised before the new socket exists, so a handler that is still running for the previous
  // connection sees the change and stops.
  ++connection_;
  socket = platform::net::Socket::Create(address, options);

  HandlingData.SetEvents();
  // The handlers are attached before Open, so no event of the new connection can be missed.
  socket->Connected.Add(this, [this] { SocketConnected(); });
  socket->Connecting.Add(this, [this] { SocketConnecting(); });
  socket->Disconnected.Add(this, [this](const std::string &) { SocketDisconnected(); });
  socket->Error.Add(this, [this](const std::string &) { SocketError(); });
  socket->Open();
}

bool TSocketManager::SocketOpen() const { return socket && socket->IsOpen(); }

bool TSocketManager::DisconnectSocket() {
  if (!SocketOpen())
    return false;
  socket->Close();
  return true;
}

void TSocketManager::FireInternetConnectionChanged(platform::services::NetworkReachability value) {
  InternetConnectionChanged.Raise(value);
}

void TSocketManager::RaiseSocketChanged(SocketEvent event) {
  // Before the first connection there is no socket, and listeners are told Closed.
  SocketChanged.Raise(event, socket ? socket->state() : platform::net::SocketState::Closed);
}

void TSocketManager::FailFirst() {
  // The callback is moved out before it is called, so it runs at most once, and a retry made
  // inside it can store new callbacks without having them wiped afterwards.
  auto failure = std::exchange(OnFailureFirst, nullptr);
  OnFirstConnected = nullptr;
  if (failure)
    failure();
}

void TSocketManager::SocketConnected() {
  // If this is 3 and a listener reconnects, connection_ becomes 4 and the rest is left to the new
  // connection, whose callbacks must not be used up here.
  const unsigned connection = connection_;
  // Listeners hear Connected first: the menu must be in its connected state before a rejoin starts.
  RaiseSocketChanged(SocketEvent::Connected);
  if (connection != connection_)
    return;
  auto success = std::exchange(OnFirstConnected, nullptr);
  // Once connected, a later disconnect or error finds no failure callback, so only the listeners
  // hear of it.
  OnFailureFirst = nullptr;
  if (success)
    success();
  // The success callback may have reconnected as well, hence the second comparison.
  if (connection != connection_ || SocketRejoinTableID.empty())
    return;
  InMenu_TableJoin_Manager *join =
      InMenu_Server_Manager::ins ? InMenu_Server_Manager::ins->TableJoin : nullptr;
  if (!join) {
    // Start-up joins it once the menu is there.
    platform::Debug::LogWarning("Socket: no table join in the menu; the rejoin waits");
    return;
  }
  // The copy keeps the id intact should the join change the member. The member is cleared only
  // after the join has been asked for, so without a menu it stays set.
  const std::string table = SocketRejoinTableID;
  join->JoinOnlineTable(table, true, false, "");
  SetTurboMode = true;
  SocketRejoinTableID.clear();
}

void TSocketManager::SocketConnecting() { RaiseSocketChanged(SocketEvent::Connecting); }

void TSocketManager::SocketDisconnected() {
  const unsigned connection = connection_;
  platform::Debug::LogError("EEE >:< Socket is Getting Disconnected");
  RaiseSocketChanged(SocketEvent::Disconnected);
  // Does nothing after a successful first connection; it matters when the link closes before ever
  // opening. If a listener has already started a retry, the stored callbacks belong to that retry
  // and are left alone.
  if (connection == connection_)
    FailFirst();
}

void TSocketManager::SocketReconnected() { RaiseSocketChanged(SocketEvent::Reconnected); }
void TSocketManager::SocketReconnecting() { RaiseSocketChanged(SocketEvent::Reconnecting); }
void TSocketManager::SocketReconnectAttempt() { RaiseSocketChanged(SocketEvent::ReconnectingAttempt); }
void TSocketManager::SocketRecconectFailed() { RaiseSocketChanged(SocketEvent::ReconnectingFailed); }

void TSocketManager::SocketError() {
  const unsigned connection = connection_;
  // Here the failure callback runs before the listeners. If it retries at once, the old
  // connection's Error is not raised, since listeners would take it for the new one's.
  FailFirst();
  if (connection == connection_)
    RaiseSocketChanged(SocketEvent::Error);
}
