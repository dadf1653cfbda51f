#pragma once
// The table link watch: records the link state a table was entered with, answers whether the socket is
// open, and reacts when it drops at a server table (a group member rejoins through the menu, everyone
// else gets the lost-connection notice).

#include "platform/net/Socket.h"
#include "platform/scene/Component.h"
#include "session/InGameServerState.h"
#include "session/SocketEvent.h"

class ToastAdminGroup_Manager;

namespace Tovarin::InGame::Server {

class InGame_Server_Manager : public platform::Component {
public:
  void OnDestroy() override;

  void Set_Server(bool InGame, bool HasInternetConnection, bool HasSocketConnection, bool Guest);
  bool IsOnline() const;
  // Listens to the socket manager's link events; subscribing again replaces the earlier listener.
  void SetEvents();
  void ReceiveEventFromSocket(SocketEvent Event, platform::net::SocketState state);

  // The table's connection notice, set on the scene object.
  ToastAdminGroup_Manager *ToastManagerShow = nullptr;
  InGameServerState ServerState = InGameServerState::InMenu;
};

} // namespace Tovarin::InGame::Server
