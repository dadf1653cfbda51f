#pragma once
// The menu's view of the server link. From the socket manager's link events and the network's
// reachability it keeps the menu's link state, shows the menu, the sign-in card and the loading panel
// to match, ends table joins the link can no longer carry, and runs the two bounded loops: reconnecting
// the socket (3 attempts) and waiting for the network (3 checks), each ending with a Reconnect button
// when it gives up. At a table the state is InGame and link events are left to the table's watch.

#include "platform/net/Socket.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "platform/services/Reachability.h"
#include "session/SocketEvent.h"

class ApiManager;
class GameMenu_Controller;
class InMenu_Server_UI;
class InMenu_TableJoin_Manager;

class InMenu_Server_Manager : public platform::Component {
public:
  static inline InMenu_Server_Manager *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }
  void OnDestroy() override;

  // Through it start-up and the socket manager rejoin a table.
  InMenu_TableJoin_Manager *TableJoin = nullptr;
  GameMenu_Controller *GameMenuController = nullptr;
  // Used only for its network check.
  ApiManager *TApi = nullptr;
  ServerGameState gameState = ServerGameState::Login;
  InMenu_Server_UI *UI = nullptr;
  bool ReconnectingSocket = false;
  int RecconectingCurrentAttempt = 0;
  int ReconnectingMaximumAttempt = 3;
  bool WaitingInternet = false;
  int WaitingInternetAttempts = 0;
  int WaitingInternetMaximumAttempts = 3;

  // Listens to the socket manager's link and network events; subscribing again replaces them.
  void SetEvents();
  // Start-up's facts about the link.
  void SetServerManager(bool ServerConnection, bool InternetConnection, bool InGame);
  // To the sign-in card.
  void DisconnectUser();
  void ReceiveEventFromSocket(SocketEvent Event, platform::net::SocketState state);
  void ReceiveEventFromNetwork(platform::services::NetworkReachability Net);
  void StartReconnectingSocket();
  void StartWaitingInternet();
  bool IsOnline() const { return gameState == ServerGameState::SocketConnected; }

  void StopReconnectingSocket(bool Successful);
  void StopWaitingInternet(bool Successful);

private:
  void EnterState(ServerGameState last);
  void CheckReconnectUserSocket(int attempt);
  void CheckWaitingInternet(int check);
  void Attempt(int attempt);
  void SignInAgain(int attempt);
  // The attempt's answer, unless its loop has ended since.
  void AttemptFailed(unsigned loop, int attempt);
  void AttemptConnected(unsigned loop);
  bool HasInternet() const;
  // Where a lost link leaves the menu without network.
  ServerGameState OfflineState(ServerGameState last) const;
  void ShowMenu(bool ResetFromWhat);

  // Counts the reconnect loops started, so that a late answer of an ended one is ignored.
  unsigned loop_ = 0;
  // The loop signs in again once with the stored credential: the next attempt does, or it has.
  bool signInNext_ = false;
  bool signedInAgain_ = false;
};
