/*
 * Turns each link event into a new gameState and lets EnterState bring the menu, banner and table
 * joins in line with it. The reconnect loop runs through CheckReconnectUserSocket and Attempt, and
 * a failure returns to the check with the next number. The waiting loop runs through
 * CheckWaitingInternet, paced by the banner's end callback. Each loop hands over to the other when
 * the network goes or comes back. SetEvents has to be called from outside before link events reach
 * this component.
 */
#include "lobby/InMenu_Server_Manager.h"

#include "lobby/GameMenu_Controller.h"
#include "lobby/InMenu_Server_UI.h"
#include "lobby/InMenu_TableJoin_Manager.h"
#include "session/ApiManager.h"
#include "session/AppManager.h"
#include "session/Loginmanager.h"
#include "session/SignInReply.h"
#include "session/StoredCredential.h"
#include "session/TSocketManager.h"

using platform::services::NetworkReachability;

namespace {

// A session counts as signed in only when its record has a screen name; a missing manager or
// record counts as none.
bool NamedSession() {
  const TSocketManager *sockets = TSocketManager::ins;
  return sockets != nullptr && sockets->PlayerDetailObj && !sockets->PlayerDetailObj->screen_name.empty();
}

void HideLoadingPanel() {
  if (AppManager::ins != nullptr)
    AppManager::ins->HideLoadingPanel();
}

} // namespace

// The handlers capture this, so they must leave the socket manager before the object is gone.
void InMenu_Server_Manager::OnDestroy() {
  if (TSocketManager *sockets = TSocketManager::ins) {
    sockets->SocketChanged.Remove(this);
    sockets->InternetConnectionChanged.Remove(this);
  }
}

void InMenu_Server_Manager::SetEvents() {
  TSocketManager *sockets = TSocketManager::ins;
  if (sockets == nullptr)
    return;
  sockets->SocketChanged.Add(this, [this](SocketEvent event, platform::net::SocketState state) {
    ReceiveEventFromSocket(event, state);
  });
  sockets->InternetConnectionChanged.Add(this,
                                         [this](NetworkReachability net) { ReceiveEventFromNetwork(net); });
}

bool InMenu_Server_Manager::HasInternet() const {
  if (TApi != nullptr)
    return TApi->HasInternetConnection();
  return platform::services::Reachability::Current() != NetworkReachability::NotReachable;
}

ServerGameState InMenu_Server_Manager::OfflineState(ServerGameState last) const {
  // A signed-in player stays in the menu offline; only signing out, or never having signed in, leads
  // to the sign-in card.
  switch (last) {
  case ServerGameState::UserNoInternetConnected:
  case ServerGameState::InternetConnected:
  case ServerGameState::SocketConnected:
    return ServerGameState::UserNoInternetConnected;
  default:
    // Coming from Login, Guest or InGame, the state alone does not tell whether someone is signed
    // in, so the session decides.
    return NamedSession() ? ServerGameState::UserNoInternetConnected : ServerGameState::Login;
  }
}

void InMenu_Server_Manager::SetServerManager(bool ServerConnection, bool InternetConnection, bool InGame) {
  // A table outranks both link facts, and returning before EnterState leaves the menu untouched.
  if (InGame) {
    gameState = ServerGameState::InGame;
    return;
  }
  const ServerGameState last = gameState;
  if (ServerConnection)
    gameState = ServerGameState::SocketConnected;
  else if (InternetConnection)
    gameState = ServerGameState::InternetConnected;
  else
    gameState = OfflineState(last);
  EnterState(last);
}

void InMenu_Server_Manager::DisconnectUser() {
  const ServerGameState last = gameState;
  gameState = ServerGameState::Login;
  EnterState(last);
}

void InMenu_Server_Manager::ReceiveEventFromSocket(SocketEvent Event, platform::net::SocketState) {
  const ServerGameState last = gameState;
  if (last == ServerGameState::InGame)
    return;
  if (Event == SocketEvent::Connected) {
    gameState = ServerGameState::SocketConnected;
    EnterState(last);
    return;
  }
  // On the sign-in card a lost link is no news, and the two in-between events do not settle
  // anything yet.
  if (last == ServerGameState::Login || Event == SocketEvent::Connecting ||
      Event == SocketEvent::Disconnecting)
    return;
  const bool internet = HasInternet();
  // Offline already: another word from the link without network changes nothing.
  if (!internet && last == ServerGameState::UserNoInternetConnected)
    return;
  // A Disconnected event starts a loop from any state that gets this far. An Error does so only
  // from SocketConnected: the same error in InternetConnected leaves startLoop false, because a
  // running attempt reports its failure through its own callback.
  bool startLoop = Event == SocketEvent::Disconnected;
  if (Event == SocketEvent::Error) {
    if (TSocketManager::ins != nullptr && TSocketManager::ins->SocketOpen())
      return;
    // An error that ended the open link is a lost link; an attempt's own error is its loop's business.
    startLoop = last == ServerGameState::SocketConnected;
  }
  gameState = internet ? ServerGameState::InternetConnected : OfflineState(last);
  // The loop starts before EnterState, so ReconnectingSocket is normally set by then and the
  // InternetConnected case does not redraw the menu the loop has just shown.
  if (startLoop) {
    if (internet)
      StartReconnectingSocket();
    else
      StartWaitingInternet();
  }
  EnterState(last);
}

void InMenu_Server_Manager::ReceiveEventFromNetwork(NetworkReachability Net) {
  // Only the offline state reacts. In InternetConnected after a give-up, the player's Reconnect
  // button starts the next loop.
  if (Net != NetworkReachability::NotReachable && gameState == ServerGameState::UserNoInternetConnected)
    StartReconnectingSocket();
}

void InMenu_Server_Manager::ShowMenu(bool ResetFromWhat) {
  if (GameMenuController == nullptr)
    return;
  const TSocketManager *sockets = TSocketManager::ins;
  const std::string name =
      sockets != nullptr && sockets->PlayerDetailObj ? sockets->PlayerDetailObj->screen_name : std::string();
  GameMenuController->SetGameState(false, false, name, ResetFromWhat);
}

void InMenu_Server_Manager::EnterState(ServerGameState last) {
  switch (gameState) {
  case ServerGameState::Login:
    if (GameMenuController != nullptr)
      GameMenuController->SetGameState(true, false, "", false);
    if (TableJoin != nullptr)
      TableJoin->ResetAll();
    return;
  case ServerGameState::UserNoInternetConnected:
    if (last != gameState)
      ShowMenu(true);
    HideLoadingPanel();
    return;
  case ServerGameState::InternetConnected:
    if (last != gameState && !ReconnectingSocket)
      ShowMenu(false);
    if (WaitingInternet)
      StopWaitingInternet(true);
    HideLoadingPanel();
    // The network is up, so a join the link dropped failed for want of the socket.
    if (TableJoin != nullptr)
      TableJoin->ResetAllFromServer(true, true);
    return;
  case ServerGameState::SocketConnected:
    // Ending the loop here also raises loop_, so a callback from the attempt that follows this
    // event is ignored.
    if (ReconnectingSocket)
      StopReconnectingSocket(true);
    if (WaitingInternet)
      StopWaitingInternet(true);
    HideLoadingPanel();
    if (last != gameState)
      ShowMenu(true);
    if (UI != nullptr)
      UI->HidePanel();
    if (AppManager::ins != nullptr)
      AppManager::ins->AnalyticsManager.StartAnalytics();
    return;
  case ServerGameState::Guest:
  case ServerGameState::InGame:
    return;
  }
}

void InMenu_Server_Manager::StartReconnectingSocket() {
  if (ReconnectingSocket)
    return;
  // The two loops share the one banner: the wait for the network gives way.
  WaitingInternet = false;
  WaitingInternetAttempts = 0;
  ReconnectingSocket = true;
  // Answers still on their way for an earlier loop carry the old number and no longer match.
  ++loop_;
  signInNext_ = false;
  signedInAgain_ = false;
  CheckReconnectUserSocket(0);
  ShowMenu(true);
}

// With a maximum of 3, attempts 0, 1 and 2 run; the third failure calls this with 3, which gives
// up and shows the button. The network is checked first, so losing it leads to the waiting loop
// rather than using up attempts.
void InMenu_Server_Manager::CheckReconnectUserSocket(int attempt) {
  if (!HasInternet()) {
    StopReconnectingSocket(true);
    StartWaitingInternet();
    return;
  }
  RecconectingCurrentAttempt = attempt;
  if (attempt >= ReconnectingMaximumAttempt) {
    StopReconnectingSocket(false);
    return;
  }
  ReconnectingSocket = true;
  if (UI == nullptr) {
    Attempt(attempt);
    return;
  }
  UI->ShowPanel(true);
  // The attempt itself starts from the banner's callback, after its first pass of dots.
  UI->SetReconnectUI(true, [this, attempt] { Attempt(attempt); });
}

void InMenu_Server_Manager::Attempt(int attempt) {
  TSocketManager *sockets = TSocketManager::ins;
  // A missing socket manager counts as a failed attempt, so the loop still reaches its limit.
  if (sockets == nullptr) {
    CheckReconnectUserSocket(attempt + 1);
    return;
  }
  if (signInNext_) {
    SignInAgain(attempt);
    return;
  }
  const unsigned loop = loop_;
  sockets->ConnectToServer(
      sockets->PlayerDetailObj,
      [this, loop, attempt] {
        // The kept session may be what the server refused: the next attempt signs in again, once.
        if (!signedInAgain_ && velmora::session::ReadStoredCredential())
          signInNext_ = true;
        AttemptFailed(loop, attempt);
      },
      [this, loop] { AttemptConnected(loop); });
}

void InMenu_Server_Manager::SignInAgain(int attempt) {
  signInNext_ = false;
  signedInAgain_ = true;
  auto credential = velmora::session::ReadStoredCredential();
  Loginmanager *login = AppManager::ins != nullptr ? AppManager::ins->LoginManager : nullptr;
  if (!credential || login == nullptr) {
    CheckReconnectUserSocket(attempt + 1);
    return;
  }
  const unsigned loop = loop_;
  login->SendRequestLogin(credential->username, credential->password,
                          [this, loop, attempt, name = credential->username](
                              ApiResponse outcome, const std::string &first, const std::string &) {
                            // A sign-in reply for an ended loop must not open a connection, so
                            // this check comes before the record is used.
                            if (loop != loop_ || !ReconnectingSocket)
                              return;
                            auto record = velmora::session::AcceptedSignIn(outcome, first, name);
                            if (!record || TSocketManager::ins == nullptr) {
                              AttemptFailed(loop, attempt);
                              return;
                            }
                            TSocketManager::ins->ConnectToServer(
                                std::move(*record), [this, loop, attempt] { AttemptFailed(loop, attempt); },
                                [this, loop] { AttemptConnected(loop); });
                          });
}

void InMenu_Server_Manager::AttemptFailed(unsigned loop, int attempt) {
  if (loop == loop_ && ReconnectingSocket)
    CheckReconnectUserSocket(attempt + 1);
}

// Only the loop and banner are settled here; gameState changes with the Connected event.
void InMenu_Server_Manager::AttemptConnected(unsigned loop) {
  if (loop != loop_)
    return;
  ReconnectingSocket = false;
  RecconectingCurrentAttempt = 0;
  if (UI != nullptr)
    UI->HidePanel();
}

// Successful decides what the banner does, not whether the socket is up: CheckReconnectUserSocket
// also passes true when the network is lost, to clear the banner before the wait begins.
void InMenu_Server_Manager::StopReconnectingSocket(bool Successful) {
  RecconectingCurrentAttempt = 0;
  ReconnectingSocket = false;
  ++loop_;
  if (Successful) {
    if (UI != nullptr)
      UI->HidePanel();
    return;
  }
  if (UI != nullptr) {
    // ShowPanel hides the button, so ShowButton has to follow it.
    UI->ShowPanel(false);
    UI->ShowButton();
  }
  // Given up with the network up: the menu is online but without its socket, so the network's
  // next report does not start the loop again behind the button.
  if (gameState == ServerGameState::UserNoInternetConnected && HasInternet()) {
    const ServerGameState last = gameState;
    gameState = ServerGameState::InternetConnected;
    EnterState(last);
  }
}

void InMenu_Server_Manager::StartWaitingInternet() {
  if (WaitingInternet)
    return;
  if (HasInternet()) {
    StopWaitingInternet(true);
    StartReconnectingSocket();
    return;
  }
  // A running reconnect loop is ended by hand, without StopReconnectingSocket, so the banner and
  // gameState stay as they are for the wait.
  if (ReconnectingSocket) {
    ReconnectingSocket = false;
    RecconectingCurrentAttempt = 0;
    ++loop_;
  }
  WaitingInternet = true;
  CheckWaitingInternet(0);
}

// With a maximum of 3, checks 0, 1 and 2 each show the banner for one pass; check 3 looks at the
// network a last time and then gives up.
void InMenu_Server_Manager::CheckWaitingInternet(int check) {
  if (HasInternet()) {
    StopWaitingInternet(true);
    StartReconnectingSocket();
    return;
  }
  WaitingInternetAttempts = check;
  if (check >= WaitingInternetMaximumAttempts) {
    StopWaitingInternet(false);
    return;
  }
  WaitingInternet = true;
  // Without the banner nothing times another check, so the wait rests on a network event.
  if (UI == nullptr)
    return;
  UI->ShowPanel(true);
  UI->SetReconnectUI(false, [this, check] { CheckWaitingInternet(check + 1); });
}

void InMenu_Server_Manager::StopWaitingInternet(bool Successful) {
  WaitingInternetAttempts = 0;
  WaitingInternet = false;
  if (UI == nullptr)
    return;
  if (Successful) {
    UI->HidePanel();
  } else {
    UI->ShowPanel(false);
    UI->ShowButton();
  }
}
