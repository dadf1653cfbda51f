/*
 * Records the link state of the current table and reacts when the socket drops. Set_Server turns
 * the entry flags into one state and subscribes to socket changes only for an online table. On a
 * disconnect, a group member is sent back to the menu with the table id kept for rejoining, while
 * others stay and get a toast.
 */
#include "session/InGame_Server_Manager.h"

#include "round/GameManager.h"
#include "round/GameManager_State_Controller.h"
#include "session/CurrentTable.h"
#include "session/TSocketManager.h"
#include "social/ToastAdminGroup_Manager.h"
#include "table/UIManager.h"

namespace Tovarin::InGame::Server {

void InGame_Server_Manager::OnDestroy() {
  // The handler captures this object, so a socket change after its destruction would call into
  // freed memory if it stayed subscribed.
  if (TSocketManager::ins != nullptr)
    TSocketManager::ins->SocketChanged.Remove(this);
}

void InGame_Server_Manager::Set_Server(bool InGame, bool HasInternetConnection, bool HasSocketConnection,
                                       bool Guest) {
  if (!InGame) {
    // The reload that follows every leave ends the subscription.
    ServerState = InGameServerState::InMenu;
    return;
  }
  // Guest outranks the network flags, so a practice table is InGameGuest with or without a link.
  // For others, a missing network gives NoInternet even if the socket flag is set.
  if (!Guest && HasSocketConnection && HasInternetConnection) {
    ServerState = InGameServerState::InGameOnline;
    SetEvents();
  } else if (Guest) {
    ServerState = InGameServerState::InGameGuest;
  } else if (HasInternetConnection) {
    ServerState = InGameServerState::NoSocket;
  } else {
    ServerState = InGameServerState::NoInternet;
  }
}

bool InGame_Server_Manager::IsOnline() const {
  return TSocketManager::ins != nullptr && TSocketManager::ins->SocketOpen();
}

void InGame_Server_Manager::SetEvents() {
  if (TSocketManager::ins == nullptr)
    return;
  TSocketManager::ins->SocketChanged.Add(this, [this](SocketEvent event, platform::net::SocketState state) {
    ReceiveEventFromSocket(event, state);
  });
}

void InGame_Server_Manager::ReceiveEventFromSocket(SocketEvent Event, platform::net::SocketState) {
  if (Event != SocketEvent::Disconnected)
    return;
  GameManager_State_Controller *controller =
      ::GameManager::ins != nullptr ? ::GameManager::ins->CurrentController : nullptr;
  if (controller != nullptr && controller->ControllerStatus == UserStatus::User_Group) {
    // A member cannot play on without the link: the menu reconnects and joins the same table again.
    if (TSocketManager::ins != nullptr)
      TSocketManager::ins->SocketRejoinTableID = velmora::session::CurrentTableId();
    // The rejoin id comes from the open table's record, so it is taken before leaving starts.
    if (UIManager::ins != nullptr)
      UIManager::ins->SetbacktoMenu(true);
    return;
  }
  if (ToastManagerShow != nullptr)
    ToastManagerShow->ShowToastWithID(false);
}

} // namespace Tovarin::InGame::Server
