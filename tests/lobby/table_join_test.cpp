// Joining a table on the manual clock, in the scene as the app builds it with a fake socket: what is
// sent, when it is retried, each warning the player gets, which acknowledgement counts, and the
// hand-over to the table's set-up half a second later.

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "lobby/InMenu_TableJoin_Manager.h"
#include "platform/ui/Image.h"
#include "session/ProtocolLog.h"
#include "support/StartUpWorld.h"
#include "table/UIManager.h"
#include "ui/ModalContainerBehaviour.h"

namespace {

using json = nlohmann::json;
using start_up::StartUpWorld;
using Velmora::Type::TableJoinAck;

// The join manager with its hand-over recorded instead of setting the table screen up.
class RecordingJoin : public InMenu_TableJoin_Manager {
public:
  // One recorded call of either hand-over. The flag's meaning depends on kind: IsAdmin for a group
  // table, GuestMode for a private one.
  struct HandOver {
    std::string kind; // "group" or "private"
    bool flag;        // IsAdmin or GuestMode
    bool crapless;
    // False only for a private hand-over whose answer pointer was null; ackTable is then empty.
    bool withAck;
    std::string ackTable;
    int players;
    // World time of the call, left out of the comparison so that tests can check the contents
    // exactly and the time with a tolerance.
    double at = 0;
    // The same hand-over, whenever it came.
    bool operator==(const HandOver &o) const {
      return kind == o.kind && flag == o.flag && crapless == o.crapless && withAck == o.withAck &&
             ackTable == o.ackTable && players == o.players;
    }
    // GoogleTest finds this by argument lookup and uses it to print a readable record when a
    // comparison fails.
    friend void PrintTo(const HandOver &h, std::ostream *os) {
      *os << h.kind << " flag " << h.flag << " crapless " << h.crapless << " ack " << h.withAck << " '"
          << h.ackTable << "' players " << h.players;
    }
  };
  std::vector<HandOver> handOvers;
  // Must be set before a hand-over can happen, because calling an empty std::function throws. The
  // fixture sets it to the world's clock.
  std::function<double()> now;

protected:
  void HandOverGroup(bool IsAdmin, bool Crapless, const TableJoinAck &payload,
                     int ConnectedPlayers) override {
    handOvers.push_back({"group", IsAdmin, Crapless, true, payload.table_id, ConnectedPlayers, now()});
  }
  void HandOverPrivate(bool GuestMode, bool Crapless, const TableJoinAck *payload,
                       int ConnectedPlayers) override {
    handOvers.push_back({"private", GuestMode, Crapless, payload != nullptr, payload ? payload->table_id : "",
                         ConnectedPlayers, now()});
  }
};

// Builds a server answer. The table is taken by value and given the same id as the answer, so the
// two cannot disagree. The outer screen_name is the player's; an owner's name goes into the table
// argument. The bankroll of 250 is what an accepted join must copy into the current table.
json Ack(const std::string &id, json table, json players = json::array(), bool success = true) {
  table["id"] = id;
  return {{"success", success}, {"table_id", id},       {"table", table},
          {"bankroll", 250},    {"screen_name", "ann"}, {"connected_players", players}};
}

class TableJoin : public ::testing::Test {
protected:
  // Swaps the scene's join manager for the recording one. A component added in code has none of
  // the scene's references, so they are copied over, and the server's TableJoin is pointed at it
  // last, once it is complete. RefuseJoiningAck must be copied too: its built-in value is true,
  // which would make every test join time out.
  TableJoin() {
    w.SignedIn("ann");
    InMenu_TableJoin_Manager *scene = w.join();
    join = w.server()->gameObject()->AddComponent<RecordingJoin>();
    join->Tocket = scene->Tocket;
    join->ServerManager = scene->ServerManager;
    join->SpecialLogos = scene->SpecialLogos;
    join->LoadingScreen = scene->LoadingScreen;
    join->LoadingScreen_Publisher = scene->LoadingScreen_Publisher;
    join->LoadingScreenPublisherImg = scene->LoadingScreenPublisherImg;
    join->RefuseJoiningAck = scene->RefuseJoiningAck;
    join->now = [this] { return w.world->Now(); };
    w.server()->TableJoin = join;
  }

  FakeSocket &socket() { return w.sockets->last(); }
  // The ack ids of the "join-table" commands sent, in order.
  std::vector<std::string> Joins() {
    // Ids come in sending order, so the last is the newest attempt. A join sent without an
    // acknowledgement id would appear as an empty string.
    std::vector<std::string> ids;
    for (const auto &e : socket().emits())
      if (e.event == "join-table")
        ids.push_back(e.ack_id.value_or(""));
    return ids;
  }
  // Returns whether anyone was still listening for that id, which lets tests tell an ignored
  // answer from one that never reached the manager.
  bool Answer(const std::string &ackId, const json &ack) {
    return socket().AnswerAck(ackId, json::array({ack}));
  }
  std::pair<std::string, std::string> DialogAfterAWhile() {
    // A dialog is not read at once; these frames give it time to open.
    w.Frames(4);
    return w.OpenDialog();
  }
  bool Loading() const { return join->LoadingScreen->activeSelf(); }
  // Reads through the hub's current table, so call it only after a join has set one.
  const Tables &Current() const { return *UIManager::ins->CurrentTableDetail; }
  // The one hand-over, which comes half a second after `since`.
  RecordingJoin::HandOver HandOverAfterHalfASecond(double since) {
    // Waits up to a second, twice the expected delay, so a late hand-over fails the time check
    // below and not this wait.
    w.world->RunUntil([&] { return !join->handOvers.empty(); }, 1);
    // EXPECT and not ASSERT, because an ASSERT cannot return from a function with a value. The
    // check that follows keeps the index off an empty list.
    EXPECT_EQ(join->handOvers.size(), 1u);
    if (join->handOvers.empty())
      return {};
    // The tolerance allows for the clock moving in whole frames.
    EXPECT_NEAR(join->handOvers[0].at - since, 0.5, 0.03);
    return join->handOvers[0];
  }

  StartUpWorld w;
  // Made by AddComponent on the server's object and not deleted here.
  RecordingJoin *join = nullptr;
};

TEST_F(TableJoin, TheSceneListensToAcknowledgementsAndBuildsBothLoadingScreens) {
  // A manager built outside the scene shows the default, and the next line shows that the scene
  // turns it off.
  EXPECT_TRUE(InMenu_TableJoin_Manager().RefuseJoiningAck) << "built in, the diagnostic switch is on";
  EXPECT_FALSE(join->RefuseJoiningAck);
  EXPECT_NE(join->Tocket, nullptr);
  ASSERT_NE(join->LoadingScreen, nullptr);
  ASSERT_NE(join->LoadingScreen_Publisher, nullptr);
  EXPECT_FALSE(join->LoadingScreen->activeSelf());
  EXPECT_FALSE(join->LoadingScreen_Publisher->activeSelf());
}

TEST_F(TableJoin, PressingPlayTwiceSendsOneJoinUnderTheLoadingScreen) {
  join->JoinOnlineTable("T7", false, false, "");
  join->JoinOnlineTable("T7", false, false, "");
  // Another table is refused as well: while a join runs, later requests are dropped and not
  // queued.
  join->JoinOnlineTable("T8", false, false, "");
  w.Frames(2);
  ASSERT_EQ(Joins().size(), 1u);
  EXPECT_EQ(socket().emits().back().args, json::array({"T7"}));
  EXPECT_TRUE(join->JoiningTable);
  // Despite its name, this field holds the acknowledgement id of the command sent, not the table's
  // id.
  EXPECT_EQ(join->CurrentSocketJoinTableID, Joins()[0]);
  EXPECT_TRUE(Loading());
  EXPECT_FALSE(join->LoadingScreen_Publisher->activeSelf());
}

TEST_F(TableJoin, JoinsThatCannotStartWarnAndSendNothing) {
  struct Case {
    const char *what;
    std::string id;
    bool networkDown;
    const char *text;
  };
  const Case cases[] = {
      {"no table id", "", false,
       "It looks like this table no longer exists.  The Admin may have deleted it. \nPlease reload the table "
       "list and try again."},
      {"no network when sending", "T7", true,
       "It looks like you are offline.Please check your connection settings and try again"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The network is not restored afterwards, so a case that needs it must come before this one.
    if (c.networkDown)
      w.reach = platform::services::NetworkReachability::NotReachable;
    join->JoinOnlineTable(c.id, false, false, "");
    // The join has already ended when the call returns, before any frame runs.
    EXPECT_FALSE(join->JoiningTable);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(DialogAfterAWhile(), std::make_pair(std::string("Oops!"), std::string(c.text)));
    EXPECT_TRUE(Joins().empty());
    // Closes the dialog and lets it go, so the next case cannot read this one's text.
    ModalQueueBehaviour::ModalQueue->Hide();
    w.Frames(20);
  }
}

// Each attempt waits 18 seconds. Joins go out at 0, 18, 36 and 54 seconds, and the fourth time-out
// ends the join at 72.
TEST_F(TableJoin, ThreeTimeOutsRetryAndTheFourthGivesUpAfterAboutSeventyTwoSeconds) {
  const double began = w.world->Now();
  join->JoinOnlineTable("T7", false, false, "");
  // Just short of the first time-out, so a second join here would mean a retry came early.
  w.world->RunFor(17.9);
  EXPECT_EQ(Joins().size(), 1u) << "earlier stages change nothing";
  w.world->RunUntil([&] { return Joins().size() == 4; }, 60);
  EXPECT_EQ(join->JoinRetries, 3);
  EXPECT_TRUE(join->RetryingJoin);
  EXPECT_NEAR(w.world->Now() - began, 54, 0.1);
  w.world->RunUntil([&] { return !join->JoiningTable; }, 30);
  EXPECT_NEAR(w.world->Now() - began, 72, 0.1);
  EXPECT_EQ(Joins().size(), 4u);
  EXPECT_FALSE(Loading());
  EXPECT_EQ(
      DialogAfterAWhile(),
      std::make_pair(std::string("Oops!"),
                     std::string("There seems to be an issue connecting you to this table.  There could be a "
                                 "few reasons why this is happening.  Reboot Velmora and try again.")));
  // Giving up clears the count and the table id, so the next join starts with all its retries.
  EXPECT_EQ(join->JoinRetries, 0);
  EXPECT_TRUE(join->CurrentJoinTableID.empty());
  // Every attempt stopped listening, so a late answer reaches nobody.
  for (const std::string &id : Joins())
    EXPECT_FALSE(Answer(id, Ack("T7", {{"type", "private"}})));
  EXPECT_TRUE(join->handOvers.empty());
}

TEST_F(TableJoin, RefusedAcknowledgementsRetryAtOnceAndThenWarn) {
  // The protocol log on for this test only, into `log`.
  std::vector<std::string> log;
  // The log switch and its sink are global, so the destructor resets them even when an ASSERT
  // leaves the test early. The log vector is declared first and therefore outlives this object,
  // which keeps the sink from writing to a destroyed vector.
  struct LogOn {
    explicit LogOn(std::vector<std::string> *into) {
      Velmora::Debug::IsOn = true;
      Velmora::Debug::SetSink([into](const std::string &line) { into->push_back(line); });
    }
    ~LogOn() {
      Velmora::Debug::ResetSink();
      Velmora::Debug::IsOn = false;
    }
  } logOn(&log);
  join->JoinOnlineTable("T7", false, false, "");
  // Before answer i there must be i + 1 joins: each of the first three refusals sends a new one
  // within a frame, with no 18-second wait. The fourth finds the retries used up and ends the
  // join.
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(Joins().size(), static_cast<std::size_t>(i + 1));
    ASSERT_TRUE(Answer(Joins().back(), Ack("T7", {{"type", "private"}}, json::array(), false)));
    w.Frames(1);
  }
  EXPECT_EQ(Joins().size(), 4u);
  EXPECT_FALSE(join->JoiningTable);
  EXPECT_EQ(DialogAfterAWhile().second, InMenu_TableJoin_Manager::NotSuccesfulText);
  // Each refusal is written to the protocol log with the answer.
  const auto refusals = std::count_if(log.begin(), log.end(), [](const std::string &line) {
    return line.find("OnJoinTable Failed") != std::string::npos &&
           line.find(R"("success":false)") != std::string::npos;
  });
  EXPECT_EQ(refusals, 4);
}

TEST_F(TableJoin, WithTheDiagnosticSwitchOnEveryJoinEndsThroughItsTimeOuts) {
  join->RefuseJoiningAck = true;
  join->JoinOnlineTable("T7", false, false, "");
  // The answer does reach a listener, so the switch makes the manager disregard it; it does not
  // stop the listening.
  ASSERT_TRUE(Answer(Joins().back(), Ack("T7", {{"type", "private"}})));
  // Four attempts of 18 seconds take 72, which fits into these 80.
  w.world->RunUntil([&] { return !join->JoiningTable; }, 80);
  EXPECT_EQ(Joins().size(), 4u);
  EXPECT_TRUE(join->handOvers.empty());
  EXPECT_EQ(DialogAfterAWhile().second, InMenu_TableJoin_Manager::NotSuccesfulText);
}

TEST_F(TableJoin, AnAnswerWithoutATableSaysItIsGoneAndDoesNotRetry) {
  join->JoinOnlineTable("T7", false, false, "");
  // Success with an empty table id and no table. Unlike a refusal, this ends the join at the first
  // answer.
  ASSERT_TRUE(Answer(Joins().back(), {{"success", true}, {"table_id", ""}}));
  EXPECT_FALSE(join->JoiningTable);
  EXPECT_EQ(Joins().size(), 1u);
  EXPECT_EQ(DialogAfterAWhile().second, InMenu_TableJoin_Manager::TableNotFoundText);
  // Twice the hand-over delay, enough for a wrongly scheduled one to show.
  w.world->RunFor(1);
  EXPECT_TRUE(join->handOvers.empty());
}

TEST_F(TableJoin, AnAcceptedJoinSetsTheTableAndHandsItOverHalfASecondLater) {
  join->JoinOnlineTable("T7", false, false, "");
  ASSERT_TRUE(
      Answer(Joins().back(), Ack("T7", {{"type", "private"}, {"screen_name", "cy"}, {"crapless", true}},
                                 {"ann", "admin#ann", "cy"})));
  const double accepted = w.world->Now();
  // The connected admin first, the owner at the hand-over.
  EXPECT_EQ(Current().current_bankroll, 250);
  EXPECT_TRUE(Current().adminJoined);
  // The entry admin#ann marks a connected admin, and ann is the player signed in here, so she
  // counts as the admin although cy owns the table.
  EXPECT_TRUE(Current().isTableAdmin);
  EXPECT_EQ(Current().AdminName, "ann");
  EXPECT_FALSE(join->JoiningTable);
  EXPECT_TRUE(Loading());
  // Just under the half second, so nothing may have been handed over yet.
  w.world->RunFor(0.45);
  EXPECT_TRUE(join->handOvers.empty());
  // Not as a guest, with the answer and its three connected players.
  EXPECT_EQ(HandOverAfterHalfASecond(accepted),
            (RecordingJoin::HandOver{"private", false, true, true, "T7", 3}));
  // The loading screen stays up through the delay and goes down with the hand-over.
  EXPECT_FALSE(Loading());
  // The owner's name has now replaced ann, the connected admin's name set when the answer came.
  EXPECT_EQ(Current().AdminName, "cy");
}

TEST_F(TableJoin, GroupTablesAreSetUpAsAdminForTheirOwnerWhoeverIsConnected) {
  // The two moments differ on purpose. When the answer comes, adminJoined depends on an admin#
  // entry among the players; at the hand-over, being the owner also counts. Ann's own table goes
  // from false to true, while bob's is true from the start and hands over with isAdmin false.
  struct Case {
    const char *what;
    json table;
    json players;
    bool adminAtAck;
    bool isAdmin;
    std::string adminName;
  };
  const Case cases[] = {
      {"own group table, no admin connected",
       {{"type", "group"}, {"screen_name", "ann"}},
       json::array(),
       false,
       true,
       "ann"},
      {"another's live table with its admin connected",
       {{"type", "Published"}, {"screen_name", "bob"}},
       {"admin#bob"},
       true,
       false,
       "bob"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The recorder lives through both cases, so the first record must go before the second is
    // counted.
    join->handOvers.clear();
    join->JoinOnlineTable("G1", false, false, "");
    ASSERT_TRUE(Answer(Joins().back(), Ack("G1", c.table, c.players)));
    EXPECT_EQ(Current().adminJoined, c.adminAtAck);
    // False in both cases, since neither player list holds admin#ann. Ownership alone does not set
    // this field.
    EXPECT_FALSE(Current().isTableAdmin);
    w.world->RunFor(0.6);
    ASSERT_EQ(join->handOvers.size(), 1u);
    EXPECT_EQ(join->handOvers[0].kind, "group");
    EXPECT_EQ(join->handOvers[0].flag, c.isAdmin);
    EXPECT_EQ(join->handOvers[0].players, static_cast<int>(c.players.size()));
    EXPECT_EQ(Current().AdminName, c.adminName);
    EXPECT_EQ(Current().adminJoined, c.adminAtAck || c.isAdmin);
  }
}

TEST_F(TableJoin, OnlyTheFirstSuccessOfAnyAttemptIsAppliedAndLateOnesAreIgnored) {
  join->JoinOnlineTable("T7", false, false, "");
  w.world->RunUntil([&] { return Joins().size() == 2; }, 20);
  // Copied now, so both ids stay at hand whatever is sent later.
  const std::vector<std::string> ids = Joins();
  // The first attempt's answer comes after its time-out: it still joins, once.
  ASSERT_TRUE(Answer(ids[0], Ack("T7", {{"type", "private"}})));
  // Accepting one attempt ends the listening of the others, which is what prevents a second
  // hand-over.
  EXPECT_FALSE(Answer(ids[1], Ack("T7", {{"type", "private"}}))) << "the retry stopped listening";
  // Longer than two time-outs of 18 seconds, so a retry timer left running would send another
  // join.
  w.world->RunFor(40);
  EXPECT_EQ(join->handOvers.size(), 1u);
  EXPECT_EQ(Joins().size(), 2u) << "no retry after the join went through";
  EXPECT_EQ(w.OpenDialog().first, "");
}

TEST_F(TableJoin, AnEarlierAttemptsLateRefusalIsNotCountedTwice) {
  join->JoinOnlineTable("T7", false, false, "");
  w.world->RunUntil([&] { return Joins().size() == 2; }, 20);
  // The time-out has already counted this attempt. Its late refusal must leave the retries at 1
  // and send no third join, and the second attempt can still succeed.
  ASSERT_TRUE(Answer(Joins()[0], Ack("T7", {{"type", "private"}}, json::array(), false)));
  EXPECT_EQ(Joins().size(), 2u);
  EXPECT_EQ(join->JoinRetries, 1);
  ASSERT_TRUE(Answer(Joins()[1], Ack("T7", {{"type", "private"}})));
  w.world->RunFor(0.6);
  EXPECT_EQ(join->handOvers.size(), 1u);
}

TEST_F(TableJoin, AcknowledgementsWhileNoJoinRunsAreIgnored) {
  join->JoinOnlineTable("T7", false, false, "");
  const std::string id = Joins().back();
  // Ending the join also removes its listener, so the answer below finds nobody.
  join->ResetAll();
  EXPECT_FALSE(Answer(id, Ack("T7", {{"type", "private"}})));
  w.world->RunFor(1);
  EXPECT_TRUE(join->handOvers.empty());
  EXPECT_FALSE(Loading());
}

TEST_F(TableJoin, ALiveTableShowsItsPublisherFiveSecondsBeforeTheJoinGoesOut) {
  join->JoinOnlineTable("L1", false, true, "bob");
  EXPECT_TRUE(join->LoadingScreen_Publisher->activeSelf());
  // No special logo is expected for bob, so the default one is shown.
  EXPECT_EQ(join->LoadingScreenPublisherImg->sprite, "publisher_logo_default");
  // The two waits bracket the delay: nothing is sent by 4.9 seconds, and the join is out by 5.1.
  w.world->RunFor(4.9);
  EXPECT_TRUE(Joins().empty());
  w.world->RunFor(0.2);
  EXPECT_EQ(Joins().size(), 1u);
  ASSERT_TRUE(Answer(Joins().back(), Ack("L1", {{"type", "published"}, {"screen_name", "bob"}})));
  EXPECT_FALSE(join->LoadingScreen_Publisher->activeSelf());
}

TEST_F(TableJoin, AJoinEndedDuringThePublisherScreenSendsNothingLater) {
  join->JoinOnlineTable("L1", false, true, "bob");
  w.world->RunFor(2);
  // The publisher screen closes at once, and the player is told about the lost connection.
  join->ResetAllFromServer(true, true);
  EXPECT_FALSE(join->LoadingScreen_Publisher->activeSelf());
  EXPECT_EQ(DialogAfterAWhile().second, InMenu_TableJoin_Manager::NoSocketText);
  // Runs to seven seconds, past the moment when the delayed join would have gone out.
  w.world->RunFor(5);
  EXPECT_TRUE(Joins().empty());
  EXPECT_FALSE(join->JoiningTable);
}

TEST_F(TableJoin, APracticeTableIsSetUpAsAGuestWithoutAnAcknowledgement) {
  Tables practice;
  practice.name = "Lucky Seven";
  // The id is left unset on purpose: it comes from the first argument of JoinOfflineTable.
  practice.type = "guest";
  practice.crapless = true;
  join->JoinOfflineTable("P2", practice);
  EXPECT_TRUE(Loading());
  EXPECT_TRUE(Joins().empty());
  const double began = w.world->Now();
  // As a guest, without an answer or players.
  EXPECT_EQ(HandOverAfterHalfASecond(began), (RecordingJoin::HandOver{"private", true, true, false, "", 0}));
  EXPECT_EQ(Current().id, "P2");
  // Set although no answer or player list ever named an admin.
  EXPECT_TRUE(Current().adminJoined);
}

TEST_F(TableJoin, AnAddTableRefusalRunsOutOfRetriesAtOnce) {
  TableJoinAck refused;
  refused.success = false;
  // Delivers a refusal with no join running, as for a table added by code. No table id is stored,
  // so a retry would have nothing to send and the warning comes straight away.
  join->ReceiveJoinTable(refused);
  EXPECT_TRUE(Joins().empty()) << "without a table id nothing goes out";
  EXPECT_EQ(DialogAfterAWhile().second, InMenu_TableJoin_Manager::NotSuccesfulText);
}

} // namespace
