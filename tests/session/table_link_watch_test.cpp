/*
 * Enters a table as different kinds of player, raises socket events and checks what the server
 * manager does when the link is lost. Set_Server has to settle ServerState first, then Link raises
 * events on the socket manager that the watch listens to. Reactions are read from the shared call
 * log and from SocketRejoinTableID. The later tests cover repeated subscription, leaving,
 * destruction and the online check.
 */
#include <gtest/gtest.h>

#include <string>

#include "session/InGame_Server_Manager.h"
#include "support/ServerEventsWorld.h"

namespace {

using server_events_world::Calls;
using server_events_world::ServerEventsWorld;
using Tovarin::InGame::Server::InGame_Server_Manager;
using Tovarin::InGame::Server::InGameServerState;

// Passed to Set_Server in this order, after its leading true.
struct Entered {
  bool internet, socket, guest;
};

struct WatchCase {
  const char *name;
  UserStatus kind;
  Entered entered;
  InGameServerState state;
  Calls onDrop; // what a dropped link does
  // Expected SocketRejoinTableID after the drop; the group member's row is the one that expects a
  // table id.
  const char *rejoin;
};

// Missing internet outranks the socket flag: internet false with socket true still expects
// NoInternet, not NoSocket.
const WatchCase kWatch[] = {
    {"owner",
     UserStatus::Admin_Private,
     {true, true, false},
     InGameServerState::InGameOnline,
     {"notice.Show(0)"},
     ""},
    {"admin",
     UserStatus::Admin_Group,
     {true, true, false},
     InGameServerState::InGameOnline,
     {"notice.Show(0)"},
     ""},
    {"group member",
     UserStatus::User_Group,
     {true, true, false},
     InGameServerState::InGameOnline,
     {"ui.SetbacktoMenu(1)"},
     "T1"},
    {"practice table", UserStatus::Guest, {true, true, true}, InGameServerState::InGameGuest, {}, ""},
    {"entered without a socket",
     UserStatus::User_Group,
     {true, false, false},
     InGameServerState::NoSocket,
     {},
     ""},
    {"entered offline",
     UserStatus::Admin_Group,
     {false, false, false},
     InGameServerState::NoInternet,
     {},
     ""},
    {"socket up, network down",
     UserStatus::Admin_Group,
     {false, true, false},
     InGameServerState::NoInternet,
     {},
     ""},
};

struct WatchWorld : ServerEventsWorld {
  WatchWorld() {
    watch = world.scene().CreateObject("ServerManager")->AddComponent<InGame_Server_Manager>();
    watch->ToastManagerShow = notice;
    game->ServerManager = watch;
  }
  // The socket state is the same for each event, so a reaction can depend on the event alone.
  void Link(SocketEvent e) { manager->SocketChanged.Raise(e, platform::net::SocketState::Closed); }
  InGame_Server_Manager *watch = nullptr;
};

TEST(TableLinkWatch, ReactsToADroppedLinkByKindOfPlayer) {
  for (const WatchCase &c : kWatch) {
    SCOPED_TRACE(c.name);
    // A new world per row keeps logged calls and the rejoin id from leaking into the next one.
    WatchWorld w;
    w.controller.ControllerStatus = c.kind;
    w.watch->Set_Server(true, c.entered.internet, c.entered.socket, c.entered.guest);
    EXPECT_EQ(w.watch->ServerState, c.state);
    for (SocketEvent other : {SocketEvent::Error, SocketEvent::Connected, SocketEvent::ReconnectingFailed})
      w.Link(other);
    // Checked before the drop, so a call caused by another event cannot pass as the drop's own.
    EXPECT_TRUE(w.calls.empty());
    w.Link(SocketEvent::Disconnected);
    EXPECT_EQ(w.calls, c.onDrop);
    EXPECT_EQ(w.manager->SocketRejoinTableID, c.rejoin);
  }
}

TEST(TableLinkWatch, EachDropQueuesTheNoticeOnceAndSubscribingAgainNeverDoubles) {
  WatchWorld w;
  w.controller.ControllerStatus = UserStatus::Admin_Private;
  w.watch->Set_Server(true, true, true, false);
  // A doubled handler would log four notices for the two drops below.
  w.watch->SetEvents();
  w.Link(SocketEvent::Disconnected);
  w.Link(SocketEvent::Disconnected);
  EXPECT_EQ(w.calls, (Calls{"notice.Show(0)", "notice.Show(0)"}));
}

TEST(TableLinkWatch, LeavingSetsInMenuAndADestroyedWatchHearsNothing) {
  WatchWorld w;
  w.watch->Set_Server(true, true, true, false);
  // The leading false decides: internet and socket are still true, yet the state becomes InMenu.
  w.watch->Set_Server(false, true, true, false);
  EXPECT_EQ(w.watch->ServerState, InGameServerState::InMenu);
  // Kept only as a lookup key; it is not dereferenced after the object is destroyed.
  const void *watch = w.watch;
  platform::Destroy(w.watch->gameObject());
  w.world.Frame();
  EXPECT_FALSE(w.manager->SocketChanged.Has(watch));
}

TEST(TableLinkWatch, IsOnlineFollowsTheSocket) {
  WatchWorld w;
  EXPECT_TRUE(w.watch->IsOnline());
  w.socket->Drop("transport close");
  EXPECT_FALSE(w.watch->IsOnline());
  // Having no socket at all must read as offline too, without a crash.
  w.manager->socket.reset();
  EXPECT_FALSE(w.watch->IsOnline());
}

} // namespace
