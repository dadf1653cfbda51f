/*
 * Pushes server events, made of a channel, an action and data, into a test world and compares the
 * ordered record of calls that comes out. A table of cases covers the routing: which channel an
 * action is accepted from, whether its table id is the current one, and what state it changes.
 * Separate tests cover malformed envelopes, throwing handlers, null data and listeners lost on a
 * new connection. Expected values rely on the world starting at table T1 with sync id S1 and a
 * player called "me". Round-play events enter the record only after ListenToRoundPlay. The closing
 * fixture captures debug output to check which events are written and that join codes and tokens
 * stay out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store/PlayerPrefs.h"
#include "session/ProtocolLog.h"
#include "support/ServerEventsWorld.h"

namespace {

using nlohmann::json;
using server_events_world::Calls;
using server_events_world::ServerEventsWorld;

using Setup = std::function<void(ServerEventsWorld &)>;
using Check = std::function<void(ServerEventsWorld &)>;

// One row of the routing table. Rows are written as positional aggregates, so a new field belongs
// at the end with a default, or the existing rows shift their values.
struct RouteCase {
  const char *name;
  const char *channel;
  const char *action;
  // The envelope's data. It may be JSON null, as in the sign-out row on "internal", where the
  // event still has to work without a table id.
  json d;
  Calls calls; // what the stand-ins and the round-play listeners heard, in order
  // Changes the fresh world before the event is pushed. Null means the starting state is used as
  // it is.
  Setup setup = nullptr;
  // Looks at state that leaves no trace in the call record, such as the admin's name or a stored
  // preference. Null means the record alone decides the row.
  Check check = nullptr;
};

// Builds event data by adding table_id to a copy of the given fields. At("") still sends the key,
// holding an empty string, so those rows exercise an empty id and not a missing key.
json At(const char *table, json fields = json::object()) {
  fields["table_id"] = table;
  return fields;
}

// A changed value means the sync event was accepted. Rows that expect S1 prove that the pushed S2
// was ignored.
void SyncIs(ServerEventsWorld &w, const char *expected) { EXPECT_EQ(w.table().sync_id, expected); }

// On a private table the joined and admin-joined rows expect no presence calls, and a leaving
// admin is reported once instead of twice. This and kNoController must stay above kRoutes: globals
// in one source file are constructed in order of definition, and the rows copy these function
// objects.
const Setup kPrivateTable = [](ServerEventsWorld &w) { w.table().type = "private"; };
// Without a controller the joined row still expects the rank update, so that handler must skip
// just the controller call. A chat message in the same state reaches nobody.
const Setup kNoController = [](ServerEventsWorld &w) { w.game->CurrentController = nullptr; };

// An empty calls list is a real expectation: the event had to be ignored. Some rows separate
// storing from announcing. When the admin who joins is the player, or the table is private,
// AdminName is still set but nobody is called. The player's own name is treated unevenly too: "me"
// joining is announced, while "me" leaving is not. For a leaving admin the two presence calls
// appear twice, because the player-left handler runs before the admin-left one.
const RouteCase kRoutes[] = {
    // sync ids: without a table id only the table channel speaks for the current table
    {"sync without table on table.active",
     "table.active",
     "sync-id.changed",
     At("", {{"sync_id", "S2"}}),
     {},
     nullptr,
     [](auto &w) { SyncIs(w, "S2"); }},
    {"sync without table on private",
     "private",
     "sync-id.changed",
     At("", {{"sync_id", "S2"}}),
     {},
     nullptr,
     [](auto &w) { SyncIs(w, "S1"); }},
    {"sync without table on table.general",
     "table.general",
     "sync-id.changed",
     At("", {{"sync_id", "S2"}}),
     {},
     nullptr,
     [](auto &w) { SyncIs(w, "S1"); }},
    {"sync of another table",
     "table.active",
     "sync-id.changed",
     At("T9", {{"sync_id", "S2"}}),
     {},
     nullptr,
     [](auto &w) { SyncIs(w, "S1"); }},
    {"sync of this table on private",
     "private",
     "sync-id.changed",
     At("T1", {{"sync_id", "S2"}}),
     {},
     nullptr,
     [](auto &w) { SyncIs(w, "S2"); }},
    {"sync on internal counts as private",
     "internal",
     "sync-id.changed",
     At("", {{"sync_id", "S2"}}),
     {},
     nullptr,
     [](auto &w) { SyncIs(w, "S1"); }},

    // the admin joins and leaves
    {"admin joins",
     "table.active",
     "table.admin.joined",
     At("T1", {{"screen_name", "ann"}}),
     {"controller.Online(ann,1,0)", "rank.Online(ann,1)", "AdminJoins(table.active)"},
     nullptr,
     [](auto &w) { EXPECT_EQ(w.table().AdminName, "ann"); }},
    {"admin joined is the player",
     "table.active",
     "table.admin.joined",
     At("T1", {{"screen_name", "me"}}),
     {},
     nullptr,
     [](auto &w) { EXPECT_EQ(w.table().AdminName, "me"); }},
    {"admin joins a private table",
     "table.active",
     "table.admin.joined",
     At("T1", {{"screen_name", "ann"}}),
     {},
     kPrivateTable,
     [](auto &w) { EXPECT_EQ(w.table().AdminName, "ann"); }},
    {"admin goes live elsewhere",
     "table.general",
     "table.admin.joined",
     At("T9", {{"screen_name", "ann"}, {"is_liveTable", true}}),
     {"toast.Live(ann,T9)"},
     nullptr,
     [](auto &w) { EXPECT_EQ(w.table().AdminName, ""); }},
    {"admin leaves: player-left first",
     "table.active",
     "table.admin.left",
     At("T1", {{"screen_name", "ann"}}),
     {"controller.Online(ann,0,0)", "rank.Online(ann,0)", "controller.Online(ann,0,0)", "rank.Online(ann,0)",
      "AdminLeaves(table.active)"}},
    {"admin leaves a private table",
     "table.active",
     "table.admin.left",
     At("T1", {{"screen_name", "ann"}}),
     {"controller.Online(ann,0,0)", "rank.Online(ann,0)", "AdminLeaves(table.active)"},
     kPrivateTable},
    {"admin leaves another table",
     "table.active",
     "table.admin.left",
     At("T9", {{"screen_name", "ann"}}),
     {}},

    // players join and leave
    {"player joins",
     "table.general",
     "table.joined",
     At("T1", {{"screen_name", "bob"}}),
     {"controller.Online(bob,1,0)", "rank.Online(bob,1)"}},
    {"the player themself joins",
     "table.general",
     "table.joined",
     At("T1", {{"screen_name", "me"}}),
     {"controller.Online(me,1,0)", "rank.Online(me,1)"}},
    {"player joins with no round running",
     "table.general",
     "table.joined",
     At("T1", {{"screen_name", "bob"}}),
     {"rank.Online(bob,1)"},
     kNoController},
    {"player joins a private table",
     "table.general",
     "table.joined",
     At("T1", {{"screen_name", "bob"}}),
     {},
     kPrivateTable},
    {"player joins another table", "table.general", "table.joined", At("T9", {{"screen_name", "bob"}}), {}},
    {"player leaves",
     "table.general",
     "table.left",
     At("T1", {{"screen_name", "bob"}}),
     {"controller.Online(bob,0,0)", "rank.Online(bob,0)"}},
    {"the player themself leaves", "table.general", "table.left", At("T1", {{"screen_name", "me"}}), {}},
    {"player leaves the admin's broadcast",
     "table.general",
     "table.left",
     At("T1", {{"screen_name", "bob"}}),
     {"controller.Online(bob,0,0)", "live.Watching-(bob)", "live.Broadcaster-(bob)", "rank.Online(bob,0)"},
     [](auto &w) {
       // Both conditions are needed for the two live calls: an admin-group controller and a
       // running broadcast. The next row has the broadcast without this status and expects the
       // controller and rank calls alone. When the live calls happen, they fall between those two.
       w.controller.ControllerStatus = UserStatus::Admin_Group;
       w.AddBroadcast()->isBroadcasting = true;
     }},
    {"player leaves a member's table with live video",
     "table.general",
     "table.left",
     At("T1", {{"screen_name", "bob"}}),
     {"controller.Online(bob,0,0)", "rank.Online(bob,0)"},
     [](auto &w) { w.AddBroadcast()->isBroadcasting = true; }},

    // signing out only through the player's own channels
    {"sign-out on table.general",
     "table.general",
     "signed.out",
     At("T1"),
     {},
     nullptr,
     [](auto &w) { EXPECT_FALSE(w.manager->KickedByOtherPlayer); }},
    {"sign-out on private",
     "private",
     "signed.out",
     At("T1"),
     {"app.DisconnectUser(0)"},
     nullptr,
     [](auto &w) { EXPECT_TRUE(w.manager->KickedByOtherPlayer); }},
    {"sign-out on internal",
     "internal",
     "signed.out",
     json(nullptr),
     {"app.DisconnectUser(0)"},
     nullptr,
     [](auto &w) { EXPECT_TRUE(w.manager->KickedByOtherPlayer); }},
    {"table stats", "table.active", "table-stats", At("T1"), {}},

    // removed from a table
    {"kicked from the table being played",
     "private",
     "table.kicked",
     At("T1"),
     {"menu.GoBackToMenu"},
     nullptr,
     [](auto &w) {
       // A kick from the current table clears the table id and leaves a stored flag of 1. The rows
       // for a listed table expect T1 to stay current and the flag to be absent.
       EXPECT_EQ(w.table().id, "");
       EXPECT_EQ(platform::PlayerPrefs::GetInt("KickedOutTheTable"), 1);
       EXPECT_TRUE(w.socket->emits().empty()); // no "leave-table"
     }},
    {"kicked from a listed table, list hidden",
     "private",
     "table.kicked",
     At("P2"),
     {},
     [](auto &w) {
       // Three entries with the match in the middle: dropping P2 must leave two, so clearing the
       // list or removing nothing would both fail.
       w.ui->PlayerPrivateTableList.resize(3);
       w.ui->PlayerPrivateTableList[1].id = "P2";
     },
     [](auto &w) {
       EXPECT_EQ(w.ui->PlayerPrivateTableList.size(), 2u);
       EXPECT_EQ(w.table().id, "T1");
       // An earlier row stored this key. Its absence here depends on a new world starting with no
       // leftover preferences.
       EXPECT_FALSE(platform::PlayerPrefs::HasKey("KickedOutTheTable"));
     }},
    {"kicked from a listed table, list shown",
     "private",
     "table.kicked",
     At("P2"),
     {"lobby.Delete(P2,1,0)"},
     [](auto &w) {
       w.ui->PlayerPrivateTableList.resize(3);
       w.ui->PlayerPrivateTableList[1].id = "P2";
       w.privateList->SetActive(true);
     },
     [](auto &w) { EXPECT_EQ(w.ui->PlayerPrivateTableList.size(), 3u); }},
    {"kicked from an unknown table", "private", "table.kicked", At("P7"), {}},

    // the table's settings changed
    {"table updated",
     "table.general",
     "table.updated",
     At("T1"),
     {"ui.SetbacktoMenu(1)"},
     nullptr,
     [](auto &w) { EXPECT_EQ(w.manager->SocketRejoinTableID, "T1"); }},
    {"table updated at a practice table",
     "table.general",
     "table.updated",
     At("T1"),
     {},
     [](auto &w) { w.controller.ControllerStatus = UserStatus::Guest; },
     [](auto &w) { EXPECT_EQ(w.manager->SocketRejoinTableID, ""); }},
    {"another table updated", "table.general", "table.updated", At("T9"), {}},

    // chat: only the current table's messages reach its chat
    {"table message",
     "table.general",
     "message.table",
     At("T1", {{"message", "hi"}, {"from", "bob"}, {"jsonData", "{}"}}),
     {"chat.Get(hi,bob,{},0)"}},
    {"private command",
     "private",
     "message.private",
     At("T1", {{"message", ""}, {"from", "bob"}, {"jsonData", "{\"x\":1}"}, {"messageType", 5}}),
     {"chat.Get(,bob,{\"x\":1},5)"}},
    {"message of another table", "private", "message.private", At("T9", {{"message", "hi"}}), {}},
    {"message without a table id", "private", "message.table", At("", {{"message", "hi"}}), {}},
    {"message with no round running",
     "table.general",
     "message.table",
     At("T1", {{"message", "hi"}}),
     {},
     kNoController},

    // round results only from the private channel
    {"round result on private", "private", "round.results", At("T1"), {"NewRoundResultArrived(private)"}},
    {"round result on table.active", "table.active", "round.results", At("T1"), {}},
    {"round result without a table id",
     "private",
     "round.results",
     At(""),
     {"NewRoundResultArrived(private)"}},
    {"round result of another table", "private", "round.results", At("T9"), {}},
    {"round result refused",
     "private",
     "round.results",
     At("T1"),
     {},
     [](auto &w) { w.manager->RefuseRoundResult = true; }},
    {"round result on internal", "internal", "round.results", At("T1"), {}},

    // betting opens and closes at the current table
    {"bets open", "table.active", "bets.open", At("T1"), {"NewPlaceYourBetsArrived(table.active)"}},
    {"bets open on private", "private", "bets.open", At("T1"), {"NewPlaceYourBetsArrived(private)"}},
    {"bets open on table.general", "table.general", "bets.open", At("T1"), {}},
    {"bets open elsewhere", "table.active", "bets.open", At("T9"), {}},
    {"bets closed, turbo wins",
     "table.active",
     "bets.closed",
     At("T1", {{"full_roll", true}, {"full_call", true}}),
     {"NewNoMoreBetsArrived(table.active)"},
     nullptr,
     [](auto &w) {
       // Both flags are true in the data, and full_roll takes precedence over full_call. The
       // stored StickCalls is then 2, while the short-calls row with neither flag stores 1.
       EXPECT_TRUE(w.settings->GetTurboMode());
       // The default of -1 is not a value these rows expect, so a missing key cannot pass as a
       // stored one.
       EXPECT_EQ(platform::PlayerPrefs::GetInt("StickCalls", -1), 2);
     }},
    {"bets closed, full calls",
     "private",
     "bets.closed",
     At("T1", {{"full_call", true}}),
     {"NewNoMoreBetsArrived(private)"},
     [](auto &w) { w.settings->SetTurboCalls(); },
     [](auto &w) { EXPECT_TRUE(w.settings->GetFullCalls()); }},
    {"bets closed, short calls",
     "private",
     "bets.closed",
     At("T1"),
     {"NewNoMoreBetsArrived(private)"},
     nullptr,
     [](auto &) { EXPECT_EQ(platform::PlayerPrefs::GetInt("StickCalls", -1), 1); }},
    {"bets closed elsewhere keeps this table's calls",
     "table.active",
     "bets.closed",
     At("T9", {{"full_roll", true}}),
     {},
     nullptr,
     [](auto &w) {
       // The world starts with full calls, so this shows that the other table's full_roll was
       // ignored. It is also why the full-calls row first switches to turbo: without that its
       // check would pass even if nothing had happened.
       EXPECT_TRUE(w.settings->GetFullCalls());
       EXPECT_FALSE(platform::PlayerPrefs::HasKey("StickCalls"));
     }},

    // the bankroll
    {"bankroll below the stake",
     "private",
     "bankroll.changed",
     At("T1", {{"bankroll", 50}}),
     {"board.AllBetsDown(1)", "rack.CheckDefaultChips"},
     [](auto &w) { w.stats->ModifyBets(100); },
     [](auto &w) { EXPECT_EQ(w.stats->bankroll, 50); }},
    {"bankroll equal to the stake",
     "private",
     "bankroll.changed",
     At("T1", {{"bankroll", 100}}),
     {"rack.CheckDefaultChips"},
     [](auto &w) { w.stats->ModifyBets(100); },
     [](auto &w) { EXPECT_EQ(w.stats->bankroll, 100); }},
    {"negative bankroll",
     "private",
     "bankroll.changed",
     At("T1", {{"bankroll", -20}}),
     {"board.AllBetsDown(1)", "rack.CheckDefaultChips"},
     nullptr,
     [](auto &w) { EXPECT_EQ(w.stats->bankroll, 0); }},
    {"bankroll of another table",
     "private",
     "bankroll.changed",
     At("T9", {{"bankroll", 5}}),
     {},
     nullptr,
     [](auto &w) { EXPECT_EQ(w.stats->bankroll, 0); }},

    // actions are matched exactly
    {"action in another case", "table.general", "Table.Joined", At("T1", {{"screen_name", "bob"}}), {}},
    {"action with a trailing blank",
     "table.general",
     "table.joined ",
     At("T1", {{"screen_name", "bob"}}),
     {}},
    {"unknown action", "private", "table.exploded", At("T1"), {}},
    {"the player channel is not heard", "player", "table.joined", At("T1", {{"screen_name", "bob"}}), {}},
};

TEST(ServerEventRouting, EachEventReachesItsHandlerAndEffect) {
  for (const RouteCase &c : kRoutes) {
    SCOPED_TRACE(c.name);
    // A new world for each row keeps table state, settings and recorded calls from leaking into
    // the next one.
    ServerEventsWorld w;
    // Must come before the push. Without these listeners a round-play event would leave no entry,
    // and the rows expecting silence would prove nothing.
    w.ListenToRoundPlay();
    if (c.setup)
      c.setup(w);
    w.Push(c.channel, c.action, c.d);
    // Compares the whole sequence, so an extra call or a swapped order fails as well as a missing
    // one. For example, with 100 staked a bankroll of 50 must take the bets down and then check
    // the rack, while a bankroll of exactly 100 goes straight to the rack check.
    EXPECT_EQ(w.calls, c.calls);
    if (c.check)
      c.check(w);
    // A throwing handler is caught and logged, not passed on to the test. A row that expects no
    // calls could therefore hide an exception if the error log were not checked too.
    EXPECT_TRUE(w.world.Errors().empty());
  }
}

// Follows one round result from raw JSON to the listener and checks the bet names on the way. It
// adds its own listener because the shared one records just the event name and channel.
TEST(ServerEventRouting, RoundResultCarriesBoardNames) {
  ServerEventsWorld w;
  std::vector<Velmora::Events::EventGenericMessageArgs> heard;
  w.manager->HandlingData.NewRoundResultArrived.Add(&heard, [&](const auto &e) { heard.push_back(e); });
  // The two raw lists differ in shape: settled bets carry their sum in "amount", new bets in
  // "bet_amount".
  w.Push("private", "round.results",
         At("T1", {{"bankroll", 120},
                   {"bets_unparsedResult",
                    {{{"bet_type", "Place"}, {"place_number", 6}, {"result", "W"}, {"amount", 35}}}},
                   {"bets_unparseNew", {{{"bet_type", "PASSLINE"}, {"bet_amount", 10}}}}}));
  // A fatal assertion, because the lines below index the vector and an empty one would be
  // undefined behaviour. The size check on bets_result further down serves the same purpose.
  ASSERT_EQ(heard.size(), 1u);
  const auto &d = *heard[0].payload.d;
  ASSERT_EQ(d.bets_result.size(), 1u);
  // The board name is put together from two fields: type "Place" with place_number 6 becomes
  // "PLACE 6". A bet without a number, such as PASSLINE, keeps its type as the name.
  EXPECT_EQ(d.bets_result[0].type, "PLACE 6");
  EXPECT_EQ(d.bets_result[0].amount, 35);
  ASSERT_EQ(d.bets_new.size(), 1u);
  EXPECT_EQ(d.bets_new[0].type, "PASSLINE");
  EXPECT_EQ(heard[0].channel, "private");
}

// Malformed envelopes are logged and dropped; the next event is handled as usual.
TEST(ServerEventRouting, MalformedEventsAreLoggedAndDropped) {
  // Each entry is the full argument list of a socket message, which is why the envelope sits
  // inside an array. They go to the socket directly, since the world's own Push takes a separate
  // channel, action and data and could not express these shapes.
  const json kMalformed[] = {
      json::array(),                                                    // no argument at all
      json::array({"hello"}),                                           // not an object
      json::array({{{"a", 5}}}),                                        // action of the wrong type
      json::array({{{"a", "table.joined"}, {"d", {{"table_id", 7}}}}}), // data field of the wrong type
      json::array({{{"a", "table.joined"}, {"d", "T1"}}}),              // data not an object
  };
  for (const json &args : kMalformed) {
    SCOPED_TRACE(args.dump());
    ServerEventsWorld w;
    w.socket->Push("table.active", args);
    EXPECT_TRUE(w.calls.empty());
    bool logged = false;
    // Searches for one line containing "dropped" and does not compare the whole log, so unrelated
    // lines do not matter.
    for (const auto &line : w.world.Log())
      logged = logged || line.text.find("dropped") != std::string::npos;
    EXPECT_TRUE(logged);
    // Sent through the same world on purpose: the bad message must not have broken the
    // subscription or left state behind.
    w.Push("table.active", "table.joined", At("T1", {{"screen_name", "bob"}}));
    EXPECT_EQ(w.calls, (Calls{"controller.Online(bob,1,0)", "rank.Online(bob,1)"}));
  }
}

// Envelopes without an action, like unknown actions, are dropped without a log line.
TEST(ServerEventRouting, EnvelopesWithoutAnActionAreDroppedSilently) {
  // A missing action and an empty one must behave alike. The data is otherwise complete, so the
  // action is the sole reason for dropping the event.
  const json kNoAction[] = {
      json::array({{{"d", {{"table_id", "T1"}, {"screen_name", "x"}}}}}),
      json::array({{{"a", ""}, {"d", {{"table_id", "T1"}, {"screen_name", "x"}}}}}),
  };
  for (const json &args : kNoAction) {
    SCOPED_TRACE(args.dump());
    ServerEventsWorld w;
    // Building the world may write lines of its own. They are removed so that the empty-log check
    // below speaks for the pushed event alone.
    w.world.ClearLog();
    w.socket->Push("private", args);
    EXPECT_TRUE(w.calls.empty());
    EXPECT_TRUE(w.world.Log().empty());
  }
}

// Fails in the controller call, which the expected records show as the first step of a presence
// update. The rank update after it is therefore not reached either.
struct ThrowingController : server_events_world::RecordingController {
  void HandleUserAddPlayerOnline(const std::string &, bool, bool) override {
    throw std::runtime_error("controller broke");
  }
};

TEST(ServerEventRouting, AFailingHandlerEndsAloneAndTheNextEventIsHandled) {
  ServerEventsWorld w;
  // Declared after the world, so it is destroyed before it. The controller pointer has to be set
  // back before the test ends, or the world would be left pointing at a dead object.
  ThrowingController broken;
  // Handlers depend on this status, as the practice-table row with Guest shows, so the replacement
  // gets a group status explicitly.
  broken.ControllerStatus = UserStatus::User_Group;
  w.game->CurrentController = &broken;
  // "table.admin.left" runs the player-left handler, then the admin-left handler: each fails on its own.
  w.Push("table.active", "table.admin.left", At("T1", {{"screen_name", "ann"}}));
  // Without the exception this event would record four entries, two from each handler. An empty
  // record means both stopped at their controller call.
  EXPECT_TRUE(w.calls.empty());
  w.game->CurrentController = &w.controller;
  w.Push("table.active", "table.joined", At("T1", {{"screen_name", "bob"}}));
  EXPECT_EQ(w.calls, (Calls{"controller.Online(bob,1,0)", "rank.Online(bob,1)"}));
}

// Null data must be harmless for the actions listed. Two are left out because they do react to it:
// signed.out still disconnects, and round.results logs an error.
TEST(ServerEventRouting, EventsWithoutDataChangeNothing) {
  ServerEventsWorld w;
  w.ListenToRoundPlay();
  for (const char *action :
       {"sync-id.changed", "table.admin.joined", "table.left", "table.kicked", "table.updated",
        "message.table", "bets.open", "bets.closed", "bankroll.changed"})
    w.Push("private", action, nullptr);
  EXPECT_TRUE(w.calls.empty());
  // Guards against a kick without a table id being taken for the current table, which would clear
  // this field.
  EXPECT_EQ(w.table().id, "T1");
  EXPECT_EQ(w.table().sync_id, "S1");
}

TEST(ServerEventRouting, BankrollStillChecksTheRackWhenShowingItFails) {
  ServerEventsWorld w;
  // Takes away the object that shows the bankroll, so that step fails. The rack check is a
  // separate step and must still run.
  w.ui->GameStatistic = nullptr;
  w.Push("private", "bankroll.changed", At("T1", {{"bankroll", 10}}));
  EXPECT_EQ(w.calls, Calls{"rack.CheckDefaultChips"});
}

TEST(ServerEventRouting, RoundResultErrorIsLoggedAndRaisesNothingFurther) {
  ServerEventsWorld w;
  w.manager->HandlingData.NewRoundResultArrived.Add(
      &w, [](const auto &) { throw std::runtime_error("listener broke"); });
  // Two different failures: first null data, then a good event whose listener throws. The second
  // also shows that round results are still handled after the first error.
  w.Push("private", "round.results", nullptr);
  w.Push("private", "round.results", At("T1"));
  const auto errors = w.world.Errors();
  // One error line for each pushed event, no more. It is fatal because both entries are indexed
  // below.
  ASSERT_EQ(errors.size(), 2u);
  // rfind with position 0 can match at the very start only, so this is a starts-with test.
  EXPECT_EQ(errors[0].rfind("Round Result Event", 0), 0u) << errors[0];
  EXPECT_NE(errors[1].find("listener broke"), std::string::npos) << errors[1];
}

TEST(ServerEventWiring, ANewConnectionLeavesRoundPlayWithoutListenersUntilItSubscribes) {
  ServerEventsWorld w;
  w.ListenToRoundPlay();
  // Connecting again empties the five round-play events, so whoever listened before has to
  // subscribe anew. The direct handlers are wired again by the connection itself, which is why the
  // admin event below still reaches the controller and the rank list.
  w.Connect();
  auto &h = w.manager->HandlingData;
  for (auto *event : {&h.NewRoundResultArrived, &h.NewPlaceYourBetsArrived, &h.NewNoMoreBetsArrived,
                      &h.AdminJoins, &h.AdminLeaves})
    EXPECT_EQ(event->Count(), 0u);
  w.Push("private", "round.results", At("T1"));
  w.Push("table.active", "bets.open", At("T1"));
  w.Push("table.active", "table.admin.joined", At("T1", {{"screen_name", "ann"}}));
  EXPECT_EQ(w.calls, (Calls{"controller.Online(ann,1,0)", "rank.Online(ann,1)"}));

  // Subscribing again, and wiring twice, never doubles a call.
  w.calls.clear();
  // The connection has already wired the handlers, so this is the repeated wiring. A second
  // registration would show up as duplicate entries in the final comparison.
  w.manager->HandlingData.SetEvents();
  w.ListenToRoundPlay();
  w.ListenToRoundPlay();
  w.Push("private", "round.results", At("T1"));
  w.Push("table.general", "table.joined", At("T1", {{"screen_name", "bob"}}));
  EXPECT_EQ(w.calls,
            (Calls{"NewRoundResultArrived(private)", "controller.Online(bob,1,0)", "rank.Online(bob,1)"}));
}

// Collects the debug output in memory. The switch and the sink are static, so they outlive a test
// unless they are put back.
class ProtocolLogLines : public ::testing::Test {
protected:
  void SetUp() override {
    Velmora::Debug::IsOn = true;
    Velmora::Debug::SetSink([this](const std::string &line) { lines.push_back(line); });
  }
  // Needed after each test: the sink holds a pointer to this fixture, which is gone once the test
  // ends, and debug output would otherwise stay on for the tests that follow.
  void TearDown() override {
    Velmora::Debug::IsOn = false;
    Velmora::Debug::ResetSink();
  }
  // True if at least one captured line contains the text. Matching a part keeps the tests
  // independent of the remaining markup in a line.
  bool Logged(const std::string &part) const {
    for (const auto &l : lines)
      if (l.find(part) != std::string::npos)
        return true;
    return false;
  }
  std::vector<std::string> lines;
};

TEST_F(ProtocolLogLines, WhichEventsAreWritten) {
  ServerEventsWorld w;
  // Neither of these is written: the round result comes through a channel that is not accepted for
  // it, and an opened betting round leaves no line.
  w.Push("table.active", "round.results", At("T1"));
  w.Push("table.active", "bets.open", At("T1"));
  EXPECT_TRUE(lines.empty());
  w.Push("private", "round.results", At("T1", {{"message", "m"}}));
  // The message appears as a JSON string, so m is expected with its quotes.
  EXPECT_TRUE(Logged("[round.results]private</color></size></b> : <color=lightblue>\"m\""));
  EXPECT_TRUE(Logged("Round Bankroll"));
  // Emptied between steps, so a match further down cannot come from an earlier event.
  lines.clear();
  w.Push("table.active", "bets.closed", At("T1"));
  w.Push("table.active", "bankroll.changed", At("T1"));
  EXPECT_TRUE(Logged("[bets.closed]table.active"));
  EXPECT_TRUE(Logged("[bankroll.changed]table.active"));
  lines.clear();
  // The general channel does not sign the player out, yet the arrival is still written. The second
  // check makes sure the line for an actual table sign-out is missing.
  w.Push("table.general", "signed.out", At("T1"));
  EXPECT_TRUE(Logged("SignOut"));
  EXPECT_FALSE(Logged("Table Sign out"));
}

// Secrets that travel in event data (a join code inside a command's JSON, a token) never reach a log line,
// neither the protocol log nor the engine log of dropped events.
TEST_F(ProtocolLogLines, SessionTokenAndJoinCodesNeverReachALogLine) {
  ServerEventsWorld w;
  // The secrets travel as JSON text inside a string field. Escaping would change the quotes around
  // them but not the code itself, so searching for the bare value finds a leak in either form.
  const std::string secret = R"({"join_code":"J-77341","token":"TOKEN-4f9c2e1a"})";
  w.Push("table.general", "table.joined", At("T1", {{"screen_name", "bob"}, {"jsonData", secret}}));
  w.Push("table.general", "message.table", At("T1", {{"message", secret}, {"jsonData", secret}}));
  w.Push("private", "signed.out", At("T1", {{"jsonData", secret}}));
  // The numeric table_id makes this envelope malformed, which sends it down the dropping path and
  // into the engine log.
  w.socket->Push("private",
                 json::array({{{"a", "table.joined"}, {"d", {{"table_id", 3}, {"jsonData", secret}}}}}));
  // With nothing captured the searches below would pass without having looked at a single event.
  ASSERT_FALSE(lines.empty());
  std::vector<std::string> all = lines;
  for (const auto &l : w.world.Log())
    all.push_back(l.text);
  for (const auto &l : all) {
    EXPECT_EQ(l.find("J-77341"), std::string::npos) << l;
    EXPECT_EQ(l.find(ServerEventsWorld::kToken), std::string::npos) << l;
  }
}

} // namespace
