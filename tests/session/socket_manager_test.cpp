// The socket manager: opening a connection, its one-shot callbacks, the link events, the rejoin and
// the listeners a scene reload drops.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lobby/InMenu_Server_Manager.h"
#include "lobby/InMenu_TableJoin_Manager.h"
#include "session/AppManager.h"
#include "support/FakeSocket.h"
#include "support/ServerLinkRig.h"
#include "support/TestWorld.h"

namespace {

using platform::net::SocketState;

// Everything the link's users hear, in order: link events and the two callbacks. Its listener goes with
// it, as a component's goes in OnDisable, so no later event reaches a destroyed one.
struct Heard {
  std::vector<std::string> items;
  // Stays null until Listen() is called, which tells the destructor that there is nothing to
  // remove.
  TSocketManager *manager = nullptr;
  // Has to be spelled out, because declaring the copy constructor, even as deleted, takes away the
  // implicit default one.
  Heard() = default;
  // The listener is registered under this object's address and writes into it, so a copy would
  // share a registration that belongs to the original.
  Heard(const Heard &) = delete;
  Heard &operator=(const Heard &) = delete;
  ~Heard() {
    // The pointer is compared with the current instance before it is used, so a manager that went
    // away first is not touched.
    if (manager != nullptr && TSocketManager::ins == manager)
      manager->SocketChanged.Remove(this);
  }
  void Listen(TSocketManager &m) {
    manager = &m;
    // The address serves as the key under which the destructor removes the listener again.
    m.SocketChanged.Add(this, [this](SocketEvent e, SocketState) { items.push_back("event " + Name(e)); });
  }
  std::function<void()> Failure() {
    return [this] { items.push_back("failure"); };
  }
  std::function<void()> Success() {
    return [this] { items.push_back("success"); };
  }
  static std::string Name(SocketEvent e) {
    switch (e) {
    case SocketEvent::Connected:
      return "Connected";
    case SocketEvent::Connecting:
      return "Connecting";
    case SocketEvent::Disconnected:
      return "Disconnected";
    case SocketEvent::Error:
      return "Error";
    default:
      // An event without a name here still lands in the list as its number, so an unexpected one
      // fails the comparison instead of vanishing.
      return std::to_string(static_cast<int>(e));
    }
  }
};

using Items = std::vector<std::string>;

class RecordingJoin : public InMenu_TableJoin_Manager {
public:
  void JoinOnlineTable(const std::string &TableID, bool Fast, bool Live,
                       const std::string &AdminName) override {
    // Writes the arguments as one readable string and joins nothing. Table T9 with Fast set, Live
    // unset and no admin name becomes "T9 fast".
    joins.push_back(TableID + (Fast ? " fast" : "") + (Live ? " live" : "") +
                    (AdminName.empty() ? "" : " " + AdminName));
  }
  std::vector<std::string> joins;
};

TEST(SocketManager, RefusesToOpenWithoutASessionOrToken) {
  struct Case {
    const char *name;
    std::optional<Root> record;
  };
  const Case cases[] = {{"no record", std::nullopt}, {"empty token", ServerLinkRig::Session("")}};
  for (const auto &c : cases) {
    TestWorld world;
    ServerLinkRig rig(world);
    FakeSocket::Factory sockets;
    Heard heard;
    // Listening starts before the open, so an attempt would show up as a Connecting event. The
    // list holds the failure alone, which means that none was started.
    heard.Listen(*rig.manager);
    rig.manager->ConnectToServer(c.record, heard.Failure(), heard.Success());
    // Gives anything put off to a later frame the chance to run, so a second failure would be
    // seen.
    world.Frames(3);
    EXPECT_EQ(heard.items, Items{"failure"}) << c.name;
    EXPECT_TRUE(sockets.made().empty()) << c.name;
    EXPECT_FALSE(rig.manager->SocketOpen()) << c.name;
    // The record is kept even when its token is empty; only a missing record leaves the manager
    // without one.
    EXPECT_EQ(rig.manager->PlayerDetailObj.has_value(), c.record.has_value()) << c.name;
    // Both one-shot callbacks are cleared after a refusal, so a later connection cannot run them.
    EXPECT_FALSE(rig.manager->OnFirstConnected || rig.manager->OnFailureFirst) << c.name;
  }
}

TEST(SocketManager, OpensTheTokenAddressOfTheChosenSetOverWebSocketWithoutReconnecting) {
  TestWorld world;
  ServerLinkRig rig(world, "https://live.test/api/", "https://dev.test/api/");
  FakeSocket::Factory sockets;
  rig.manager->ConnectToServer(ServerLinkRig::Session("abc.DEF-1"), {}, {});
  EXPECT_EQ(sockets.last().address(), "https://live.test/api/updates/abc.DEF-1/");
  EXPECT_EQ(sockets.last().options().timeout_seconds, 60);
  // The client is told not to connect by itself, yet it has been opened once: the manager does the
  // opening, after the socket is made.
  EXPECT_FALSE(sockets.last().options().auto_connect);
  EXPECT_EQ(sockets.last().opens(), 1);

  // Switches to the second address given to the rig; the next open uses it, while the socket made
  // above keeps its own.
  rig.manager->ConfigureServerConnection(true);
  // A token is one path segment: nothing in it can reach the query or another path.
  rig.manager->ConnectToServer(ServerLinkRig::Session("a/b?c"), {}, {});
  // The slash became %2F and the question mark %3F, so the whole token stays between the two
  // slashes around it.
  EXPECT_EQ(sockets.last().address(), "https://dev.test/api/updates/a%2Fb%3Fc/");
}

TEST(SocketManager, SuccessHeardAfterConnectedAndALaterDropRunsNoCallback) {
  TestWorld world;
  ServerLinkRig rig(world);
  FakeSocket::Factory sockets;
  Heard heard;
  heard.Listen(*rig.manager);
  Root record = ServerLinkRig::Session("tok12345");
  // Set so that the open can be seen to copy the flag from the record into the global one.
  record.is_publisher = true;
  rig.manager->ConnectToServer(record, heard.Failure(), heard.Success());
  EXPECT_TRUE(AppManager::IsPublisher);
  sockets.last().Accept();
  EXPECT_TRUE(rig.manager->SocketOpen());
  EXPECT_TRUE(rig.manager->ServerIsConnected());
  sockets.last().Drop("transport close");
  // The open used up its callbacks, so the later drop is heard as an event only and does not count
  // as a failed open.
  EXPECT_EQ(heard.items, (Items{"event Connecting", "event Connected", "success", "event Disconnected"}));
  bool logged = false;
  // Searches the whole log, since other errors may stand beside the one looked for.
  for (const auto &e : world.Errors())
    logged |= e.find("EEE >:< Socket is Getting Disconnected") != std::string::npos;
  EXPECT_TRUE(logged);
  // The flag is static and outlives this test, so it is put back for the ones that follow.
  AppManager::IsPublisher = false;
}

TEST(SocketManager, AFailedOpenRunsTheFailureOnceInTheOrderOfItsEvent) {
  TestWorld world;
  ServerLinkRig rig(world);
  FakeSocket::Factory sockets;
  {
    // The inner scope ends this listener before the second half adds its own to the same manager.
    Heard heard;
    heard.Listen(*rig.manager);
    rig.manager->ConnectToServer(ServerLinkRig::Session("tok12345"), heard.Failure(), heard.Success());
    sockets.last().Refuse("unknown token");
    // When an open is refused the callback runs ahead of the Error event; in the second half,
    // where an established link drops, the listeners come first.
    EXPECT_EQ(heard.items, (Items{"event Connecting", "failure", "event Error"}));
  }
  {
    // Dropped before it was established: listeners first, then the callback; a later error finds none.
    Heard heard;
    heard.Listen(*rig.manager);
    rig.manager->ConnectToServer(ServerLinkRig::Session("tok12345"), heard.Failure(), heard.Success());
    sockets.last().Accept();
    // Removes the events of the successful open, so the comparison below covers the drop alone.
    heard.items.clear();
    rig.manager->OnFailureFirst = heard.Failure(); // as if still pending when the link drops
    sockets.last().Drop("transport close");
    EXPECT_EQ(heard.items, (Items{"event Disconnected", "failure"}));
  }
}

TEST(SocketManager, ASecondOpenReplacesTheFirstsCallbacks) {
  TestWorld world;
  ServerLinkRig rig(world);
  FakeSocket::Factory sockets;
  Items first, second;
  rig.manager->ConnectToServer(
      ServerLinkRig::Session("tok1"), [&] { first.push_back("failure"); },
      [&] { first.push_back("success"); });
  // Called while the first open is still under way. The first pair of callbacks is replaced
  // without being run, so the first caller hears neither a failure nor a success.
  rig.manager->ConnectToServer(
      ServerLinkRig::Session("tok2"), [&] { second.push_back("failure"); },
      [&] { second.push_back("success"); });
  // Makes sure that the socket accepted next belongs to the second token.
  ASSERT_NE(sockets.last().address().find("/tok2/"), std::string::npos);
  sockets.last().Accept();
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, Items{"success"});
}

TEST(SocketManager, AListenerThatReopensAtOnceKeepsTheNewOpensCallbacks) {
  TestWorld world;
  ServerLinkRig rig(world);
  FakeSocket::Factory sockets;
  Items first, second;
  rig.manager->ConnectToServer(ServerLinkRig::Session("tok1"), [&] { first.push_back("failure"); }, {});
  sockets.last().Accept();
  rig.manager->OnFailureFirst = [&] { first.push_back("failure"); }; // still pending when the link drops
  // This listener opens a new connection from inside the Disconnected event, so the manager's
  // callbacks change while it is still dealing with the drop of the old link.
  rig.manager->SocketChanged.Add(&second, [&](SocketEvent e, SocketState) {
    if (e == SocketEvent::Disconnected)
      rig.manager->ConnectToServer(ServerLinkRig::Session("tok2"), [&] { second.push_back("failure"); }, {});
  });
  sockets.last().Drop("transport close");
  EXPECT_TRUE(first.empty());
  // The failure registered by the new open must be neither run for the old drop nor cleared by it.
  // The manager therefore cannot simply run whatever callback it finds after its listeners return.
  EXPECT_TRUE(second.empty());
  EXPECT_TRUE(rig.manager->OnFailureFirst); // the new open's, still pending
}

TEST(SocketManager, DisconnectOnlyClosesAnOpenSocket) {
  TestWorld world;
  ServerLinkRig rig(world);
  FakeSocket::Factory sockets;
  // The result is true only for a call that really closes something; with no client, during
  // opening and after closing it is false.
  EXPECT_FALSE(rig.manager->DisconnectSocket()); // no client yet
  rig.manager->ConnectToServer(ServerLinkRig::Session("tok12345"), {}, {});
  EXPECT_FALSE(rig.manager->DisconnectSocket()); // opening
  // The attempt under way is left alone and can still be accepted, as the next step does.
  EXPECT_EQ(sockets.last().state(), SocketState::Opening);
  sockets.last().Accept();
  EXPECT_TRUE(rig.manager->DisconnectSocket());
  EXPECT_EQ(sockets.last().state(), SocketState::Closed);
  EXPECT_FALSE(rig.manager->DisconnectSocket()); // closed
}

TEST(SocketManager, ARejoinStartsOnConnectAndIsConsumed) {
  TestWorld world;
  ServerLinkRig rig(world);
  FakeSocket::Factory sockets;
  auto *menu = world.scene().CreateObject("Menu")->AddComponent<InMenu_Server_Manager>();
  auto *join = menu->gameObject()->AddComponent<RecordingJoin>();
  menu->TableJoin = join;
  Items order;
  rig.manager->SocketChanged.Add(&order, [&](SocketEvent e, SocketState) {
    // Notes how many joins had been made when the event arrived. Zero shows that the listeners
    // hear of the connection before the rejoin starts.
    if (e == SocketEvent::Connected)
      order.push_back("Connected with " + std::to_string(join->joins.size()) + " joins");
  });

  // Has to be in place before the socket is accepted, because the rejoin is started from the
  // connect.
  rig.manager->SocketRejoinTableID = "T9";
  rig.manager->ConnectToServer(ServerLinkRig::Session("tok12345"), {}, {});
  sockets.last().Accept();
  EXPECT_EQ(order, Items{"Connected with 0 joins"});
  EXPECT_EQ(join->joins, Items{"T9 fast"});
  EXPECT_TRUE(rig.manager->SetTurboMode);
  // Emptied once used, so the next connect does not join the same table again; the second open
  // below relies on this.
  EXPECT_EQ(rig.manager->SocketRejoinTableID, "");

  // Without a table to rejoin nothing is joined and the turbo flag stays as it was.
  rig.manager->SetTurboMode = false;
  rig.manager->ConnectToServer(ServerLinkRig::Session("tok12345"), {}, {});
  sockets.last().Accept();
  EXPECT_EQ(join->joins.size(), 1u);
  EXPECT_FALSE(rig.manager->SetTurboMode);
}

TEST(SocketManager, AReloadDropsEveryOldListenerAndKeepsTheConnection) {
  int linkCalls = 0, roundCalls = 0;
  TestWorld world([](platform::Scene &) {});
  FakeSocket::Factory sockets;
  ServerLinkRig rig(world);
  rig.manager->ConnectToServer(ServerLinkRig::Session("tok12345"), {}, {});
  sockets.last().Accept();
  // These fields get values other than their defaults, so the checks at the end can tell a kept
  // value from a reset one.
  rig.manager->SetTurboMode = true;
  rig.manager->SocketRejoinTableID = "T2";
  rig.manager->table_idLeftOvers = "T2";
  rig.manager->rollNumberLeftOvers = 7;
  rig.manager->LeftOverBets.push_back(std::make_shared<Velmora::Type::BetData>("PassLine", 5));

  TSocket_HandlingData &data = rig.manager->HandlingData;
  rig.manager->SocketChanged.Add(&linkCalls, [&](SocketEvent, SocketState) { ++linkCalls; });
  rig.manager->InternetConnectionChanged.Add(&linkCalls, [&](auto) { ++linkCalls; });
  // The five events share one counter, so a single listener left behind on any of them makes it
  // differ from zero.
  for (auto *event : {&data.NewRoundResultArrived, &data.NewPlaceYourBetsArrived, &data.NewNoMoreBetsArrived,
                      &data.AdminJoins, &data.AdminLeaves})
    event->Add(&roundCalls, [&](const auto &) { ++roundCalls; });

  TSocketManager *survivor = rig.manager;
  world.scene().LoadScene();
  world.Frame();
  // The same object must still be the manager, because the events raised below go through a
  // reference into it.
  ASSERT_EQ(TSocketManager::ins, survivor);
  linkCalls = roundCalls = 0; // the old scene's REST client still told them in the reload's frame

  Velmora::Events::EventGenericMessageArgs args;
  for (auto *event : {&data.NewRoundResultArrived, &data.NewPlaceYourBetsArrived, &data.NewNoMoreBetsArrived,
                      &data.AdminJoins, &data.AdminLeaves})
    event->Raise(args);
  // The network event, the five round events and the drop are all raised on the surviving manager;
  // both counters stay at zero only if the reload removed the old listeners from each.
  survivor->FireInternetConnectionChanged(
      platform::services::NetworkReachability::ReachableViaCarrierDataNetwork);
  sockets.last().Drop("transport close");
  EXPECT_EQ(linkCalls, 0);
  EXPECT_EQ(roundCalls, 0);
  EXPECT_EQ(survivor->SocketRejoinTableID, "T2");
  EXPECT_TRUE(survivor->SetTurboMode);
  // What a rejoin of the same table restores outlives the reload too.
  EXPECT_EQ(survivor->table_idLeftOvers, "T2");
  EXPECT_EQ(survivor->rollNumberLeftOvers, 7);
  EXPECT_EQ(survivor->LeftOverBets.size(), 1u);
}

TEST(SocketManager, AnOpenPendingOverAReloadRunsNoCallbackOfTheOldScene) {
  // Signing out while a reconnect attempt is still opening reloads with the attempt under way.
  TestWorld world([](platform::Scene &) {});
  FakeSocket::Factory sockets;
  ServerLinkRig rig(world);
  Items old;
  // The socket is not accepted before the reload, so both callbacks are still waiting when the
  // scene that owns them goes.
  rig.manager->ConnectToServer(
      ServerLinkRig::Session("tok12345"), [&] { old.push_back("failure"); },
      [&] { old.push_back("success"); });
  world.scene().LoadScene();
  world.Frame();
  // Listens only after the reload, as the new scene would, which is why the Connecting event of
  // the earlier open is absent from its list.
  Heard heard;
  heard.Listen(*rig.manager);
  // The attempt itself survived. Its outcome reaches the new listener as events, while the old
  // success callback stays silent.
  sockets.last().Accept();
  sockets.last().Drop("transport close");
  EXPECT_TRUE(old.empty());
  EXPECT_EQ(heard.items, (Items{"event Connected", "event Disconnected"}));
}

TEST(SocketManager, ASecondManagerGivesWayToTheFirst) {
  TestWorld world;
  auto *first = world.scene().CreateObject("A")->AddComponent<TSocketManager>();
  // Marks the first manager, so the last check can tell that its state was left as it was when the
  // second one arrived.
  first->GotDevChanges = true;
  // Held as a Ref because it reads as false once the component is gone; a plain pointer could not
  // show that.
  platform::Ref<TSocketManager> second = world.scene().CreateObject("B")->AddComponent<TSocketManager>();
  world.Frame();
  EXPECT_EQ(TSocketManager::ins, first);
  EXPECT_FALSE(second);
  EXPECT_TRUE(first->GotDevChanges);
}

} // namespace
