#pragma once
// The single owner of the game server's socket connection. It survives every reload of the scene and
// carries the few values that must outlive one: the session record, the server set, the table to
// rejoin and the flags that start-up and round play hand each other.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/net/Socket.h"
#include "platform/scene/Component.h"
#include "platform/services/Reachability.h"
#include "platform/services/RemoteSettings.h"
#include "session/BetData.h"
#include "session/Root.h"
#include "session/SocketEvent.h"
#include "session/TSocket_HandlingCalls.h"
#include "session/TSocket_HandlingData.h"

class TSocketManager : public platform::Component {
public:
  using SocketChangedEvent = platform::Event<SocketEvent, platform::net::SocketState>;
  using InternetConnectionChangedEvent = platform::Event<platform::services::NetworkReachability>;

  static inline TSocketManager *ins = nullptr;

  TSocketManager();
  ~TSocketManager() override;

  void Awake() override;
  void OnSceneLoaded() override;
  void OnDestroy() override;

  void ConfigureServerConnection(bool IsOnDev);
  // Opens a new connection; exactly one of the two callbacks runs, once, unless a later call
  // replaces them or a scene reload drops them first.
  void ConnectToServer(std::optional<Root> PlayerDetails, std::function<void()> Failure,
                       std::function<void()> OnFirstConnected);
  bool SocketOpen() const;
  bool ServerIsConnected() const { return SocketOpen(); }
  bool DisconnectSocket();
  void FireInternetConnectionChanged(platform::services::NetworkReachability value);

  std::unique_ptr<platform::net::Socket> socket;
  platform::net::SocketOptions options;
  bool KickedByOtherPlayer = false;
  bool GotDevChanges = false;
  bool ItsOnDev = false;
  bool DevServerOverride = true;
  std::string InGameVersionDefault = "2.0.1";
  std::string VersionName = "2.0.1";
  std::string MySQL_dealerID;
  bool RefuseRoundResult = false;
  TSocket_HandlingData HandlingData;
  TSocket_HandlingCalls HandlingCalls;
  // Empty until sign-in stores the real record; none after a connect without one.
  std::optional<Root> PlayerDetailObj = Root{};
  std::string SocketRejoinTableID;
  bool SetTurboMode = false;
  // The player's bets kept here for a rejoin of the same table; the table screen clears them when
  // the player leaves for good.
  std::vector<std::shared_ptr<Velmora::Type::BetData>> LeftOverBets;
  int rollNumberLeftOvers = 0;
  std::string table_idLeftOvers;
  std::function<void()> OnFirstConnected;
  std::function<void()> OnFailureFirst;
  SocketChangedEvent SocketChanged;
  InternetConnectionChangedEvent InternetConnectionChanged;
  // The remote settings, fetched at most once per process by start-up (which makes them).
  std::unique_ptr<platform::services::RemoteSettings> RemoteConfig;

private:
  void SocketConnected();
  void SocketConnecting();
  void SocketDisconnected();
  // Our client never reconnects by itself, so nothing raises these four; they stay for a client
  // that does. (Subscribing them to server events of those names would let a server fake them.)
  void SocketReconnected();
  void SocketReconnecting();
  void SocketReconnectAttempt();
  void SocketRecconectFailed();
  void SocketError();

  void RaiseSocketChanged(SocketEvent event);
  // Runs the pending open's failure callback and clears both.
  void FailFirst();
  // Empties the link listeners and the round and admin events; their owners subscribe again.
  void DropListeners();

  // Counts the connections opened, so a listener that opens a new one stops this one's steps.
  unsigned connection_ = 0;
};
