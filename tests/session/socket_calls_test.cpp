// The command front and sender: refusals, payloads read at sending, acknowledgements, and the staged
// time-outs in real time.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bets/ObjectDetails.h"
#include "session/Acks.h"
#include "session/ProtocolLog.h"
#include "support/FakeSocket.h"
#include "support/ServerLinkRig.h"
#include "support/TestWorld.h"

namespace {

using platform::net::SocketArgs;
using Velmora::Type::GenericAck;
using Velmora::Type::TableJoinAck;
using json = nlohmann::json;

// What a caller hears through its three callbacks.
struct Caller {
  // Outcomes are appended, never overwritten, so comparing the whole list with one value also
  // proves that the callback ran exactly once.
  std::vector<SocketResponse> responses;
  // The acknowledgement id of the last call; a refused call reports an empty one.
  std::string id;
  platform::RoutineHandle handle;
  std::vector<std::pair<double, TimeoutStages>> stages;
  // Must be set before a stage can be reported, because the time-out callback reads the clock
  // through it.
  TestWorld *world = nullptr;

  SocketCallsManager::WarningCallback Warning() {
    // The callbacks capture this object's address, so a Caller has to stay alive and in place for
    // as long as a call of its own is pending.
    return [this](SocketResponse r, const std::string &ackId, platform::RoutineHandle h) {
      responses.push_back(r);
      id = ackId;
      handle = h;
    };
  }
  SocketCallsManager::TimeOutCallback OnTimeOut() {
    return [this](const std::string &, TimeoutStages s) { stages.emplace_back(world->Now(), s); };
  }
};

// An open link with the player at table T1 (sync id S1).
struct Linked {
  FakeSocket::Factory sockets;
  TestWorld world;
  // Built from the world, so it has to stay declared after it.
  ServerLinkRig rig{world};
  Caller caller;

  Linked() {
    caller.world = &world;
    rig.manager->ConnectToServer(ServerLinkRig::Session("tok12345"), {}, {});
    // Until the fake server accepts, the socket is only opening; the commands of these tests need
    // it open.
    sockets.last().Accept();
  }
  FakeSocket &socket() { return sockets.last(); }

  void InGame(SocketCallsInGame call, bool checkGame = true) {
    // The empty first argument means that no one reads the acknowledgement. Tests that care about
    // it call the sender directly.
    rig.calls->RequestSocketCallInGame<GenericAck>({}, caller.Warning(), caller.OnTimeOut(), call, checkGame);
  }
  void InMenu(SocketCallsInMenu call, const std::string &table) {
    rig.calls->RequestSocketCallInMenu<TableJoinAck>({}, caller.Warning(), caller.OnTimeOut(), call, table);
  }
};

// The refusal test runs through this list with an empty table id, so a command added here gets
// that check without further work.
const SocketCallsInGame kInGame[] = {SocketCallsInGame::PlaceYourBets, SocketCallsInGame::NoMoreBets,
                                     SocketCallsInGame::RollDice,      SocketCallsInGame::MyBets,
                                     SocketCallsInGame::KickUser,      SocketCallsInGame::PrivateMessage,
                                     SocketCallsInGame::TableMessage};

TEST(StagedTimeOut, ReportsEachStageInRealTimeWhateverTheTimeScale) {
  struct Case {
    SocketCallsInGame call;
    // Seconds after sending, one for each expected report.
    std::vector<double> at;
  };
  // Both commands report first after 6 s. Placing bets then goes on in steps of 3 s (6, 9, 12, 15,
  // 18) and rolling the dice in steps of 25 s (6, 31, 56, 81, 106). The final TimeOut comes at the
  // same moment as Stage5, hence the repeated last number.
  const Case cases[] = {{SocketCallsInGame::PlaceYourBets, {6, 9, 12, 15, 18, 18}},
                        {SocketCallsInGame::RollDice, {6, 31, 56, 81, 106, 106}}};
  // A scale of zero is a stopped game clock. The stages must still come at the same seconds, since
  // a paused game does not make the server any faster.
  for (float scale : {1.0f, 0.0f}) {
    for (const auto &c : cases) {
      Linked link;
      link.world.SetTimeScale(scale);
      link.rig.chat->SocketMessageToWho = "bob";
      // Taken before the call, so the times below are measured from sending and not from the start
      // of the world.
      const double sent = link.world.Now();
      link.InGame(c.call);
      ASSERT_EQ(link.caller.responses, std::vector{SocketResponse::Sent});
      // Longer than the slowest schedule, which ends at 106 s, so a report too many would show up
      // in the lists.
      link.world.RunForRealtime(130);
      std::vector<double> at;
      std::vector<TimeoutStages> stages;
      for (auto [t, s] : link.caller.stages) {
        at.push_back(t - sent);
        stages.push_back(s);
      }
      EXPECT_EQ(at, c.at) << "scale " << scale;
      EXPECT_EQ(stages, (std::vector{TimeoutStages::Stage1, TimeoutStages::Stage2, TimeoutStages::Stage3,
                                     TimeoutStages::Stage4, TimeoutStages::Stage5, TimeoutStages::TimeOut}));
      // After the last report the routine ends by itself; the caller has nothing left to stop.
      EXPECT_FALSE(link.caller.handle.IsRunning());
    }
  }
}

TEST(StagedTimeOut, RunsUntilTheCallerStopsItAndNeedsBothCallbacks) {
  Linked link;
  link.InGame(SocketCallsInGame::PlaceYourBets);
  // Seven seconds lie between the first report at 6 s and the second at 9 s, so exactly one has
  // been heard when the routine is stopped.
  link.world.RunForRealtime(7);
  link.rig.calls->StopRoutine(link.caller.handle);
  // Enough for the four remaining stages and the TimeOut, all due by 18 s, had the routine gone
  // on.
  link.world.RunForRealtime(30);
  EXPECT_EQ(link.caller.stages.size(), 1u);

  // Without a time-out callback the outcome comes, the stages never do.
  Caller quiet;
  link.rig.calls->RequestSocketCallInGame<GenericAck>({}, quiet.Warning(), {},
                                                      SocketCallsInGame::PlaceYourBets, true);
  EXPECT_EQ(quiet.responses, std::vector{SocketResponse::Sent});
  // Without an outcome callback (the chat) no routine runs at all.
  const auto running = link.rig.calls->RunningRoutineCount();
  link.rig.calls->RequestSocketCallInGame<GenericAck>({}, {}, link.caller.OnTimeOut(),
                                                      SocketCallsInGame::TableMessage, true);
  EXPECT_EQ(link.rig.calls->RunningRoutineCount(), running);
  // The command itself still goes out; leaving out the outcome callback gives up the supervision
  // and not the sending.
  EXPECT_EQ(link.socket().emits().back().event, "table-message");
}

TEST(SocketCalls, RefusesWhatCannotGoOutAndSendsNothing) {
  struct Case {
    const char *name;
    std::function<void(Linked &)> setup;
    std::function<void(Linked &)> call;
    SocketResponse expected;
  };
  using R = SocketResponse;
  // These helpers return closures that run later, in the loop at the end, so the command and the
  // flag are captured by value.
  const auto inGame = [](SocketCallsInGame c, bool check = true) {
    return [c, check](Linked &l) { l.InGame(c, check); };
  };
  const auto inMenu = [](SocketCallsInMenu c, std::string table = "T9") {
    return [c, table](Linked &l) { l.InMenu(c, table); };
  };
  const auto none = [](Linked &) {};
  const auto noNetwork = [](Linked &l) {
    l.rig.reach = platform::services::NetworkReachability::NotReachable;
  };
  const auto noSocket = [](Linked &l) { l.socket().Drop("transport close"); };
  // The first row takes away both network and socket and expects NoInternet, which pins the order
  // of the checks: network before socket. The later rows leave both in place, so their refusal
  // comes from the command, its arguments or the diagnostic switch.
  const std::vector<Case> cases = {
      {"no network and no socket", [&](Linked &l) { noNetwork(l), noSocket(l); },
       inGame(SocketCallsInGame::PlaceYourBets), R::NoInternet},
      {"no network, menu", noNetwork, inMenu(SocketCallsInMenu::JoinTable), R::NoInternet},
      {"no socket", noSocket, inGame(SocketCallsInGame::RollDice), R::NoSocket},
      {"no socket, menu", noSocket, inMenu(SocketCallsInMenu::JoinTable), R::NoSocket},
      {"not in a game", [](Linked &l) { l.rig.game->IsInGame = false; }, inGame(SocketCallsInGame::MyBets),
       R::NoInGame},
      {"no recipient", none, inGame(SocketCallsInGame::PrivateMessage, false), R::NoInGame},
      {"unknown command", none, inGame(static_cast<SocketCallsInGame>(42)), R::NoInGame},
      {"menu kick", none, inMenu(SocketCallsInMenu::KickUser), R::NotSuccesful},
      {"menu sign-out", none, inMenu(SocketCallsInMenu::SignOut), R::NotSuccesful},
      {"menu table stats", none, inMenu(SocketCallsInMenu::TableStats), R::NotSuccesful},
      {"join without id", none, inMenu(SocketCallsInMenu::JoinTable, ""), R::NotSuccesful},
      {"leave without id", none, inMenu(SocketCallsInMenu::LeaveTable, ""), R::NotSuccesful},
      {"diagnostic switch", [](Linked &l) { l.rig.calls->SendOnlyNotSuccesful = true; },
       inMenu(SocketCallsInMenu::AddTable), R::NotSuccesful},
  };
  std::vector<Case> all = cases;
  // The game check is switched off for these rows, so the refusal does not come from it: a command
  // without a table id is held back even where being in a game is not required.
  for (SocketCallsInGame c : kInGame)
    all.push_back({"empty table id", [](Linked &l) { l.rig.ui->CurrentTableDetail->id = ""; },
                   inGame(c, false), R::NoInGame});
  for (const auto &c : all) {
    Linked link;
    // Cleared before the setup runs, so the row without a recipient needs no setup of its own.
    link.rig.chat->SocketMessageToWho = "";
    // Counted before the setup, so the comparison below covers everything sent from here on.
    const auto emitted = link.socket().emits().size();
    c.setup(link);
    c.call(link);
    EXPECT_EQ(link.caller.responses, std::vector{c.expected}) << c.name;
    // A refusal hands back an empty id and a handle that is not running, so the caller has nothing
    // to remove or stop afterwards.
    EXPECT_EQ(link.caller.id, "") << c.name;
    EXPECT_FALSE(link.caller.handle.IsRunning()) << c.name;
    EXPECT_EQ(link.socket().emits().size(), emitted) << c.name;
    // Well past 6 s, when the first report of a sent command would have come.
    link.world.RunForRealtime(20);
    EXPECT_TRUE(link.caller.stages.empty()) << c.name;
  }
}

TEST(SocketCalls, KickAndPrivateMessageGoOutsideAGameOnlyWhenNotChecked) {
  Linked link;
  link.rig.game->IsInGame = false;
  // With the check on, a command outside a game is refused with NoInGame, as the refusal list
  // shows; passing false is what lets this one through.
  link.InGame(SocketCallsInGame::KickUser, false);
  EXPECT_EQ(link.caller.responses, std::vector{SocketResponse::Sent});
  // The id given to the caller is the one the message was sent with, which is how a later
  // acknowledgement finds its way back.
  EXPECT_EQ(link.caller.id, *link.socket().emits().back().ack_id);
}

TEST(SocketCalls, PayloadsReadTheStickCallsAndTheDicePickerAtSending) {
  struct Case {
    const char *name;
    std::function<void(ServerLinkRig &)> setup;
    SocketCallsInGame call;
    json payload;
  };
  // The stick-call settings map onto two flags: full calls set only full_call, turbo calls set
  // only full_roll, and short calls leave both false.
  const Case cases[] = {
      {"full calls",
       [](ServerLinkRig &r) { r.settings->SetFullCalls(); },
       SocketCallsInGame::NoMoreBets,
       {{"table_id", "T1"}, {"sync_id", "S1"}, {"full_call", true}, {"full_roll", false}}},
      {"turbo calls",
       [](ServerLinkRig &r) { r.settings->SetTurboCalls(); },
       SocketCallsInGame::NoMoreBets,
       {{"table_id", "T1"}, {"sync_id", "S1"}, {"full_call", false}, {"full_roll", true}}},
      {"short calls",
       [](ServerLinkRig &r) { r.settings->SetShortCalls(); },
       SocketCallsInGame::NoMoreBets,
       {{"table_id", "T1"}, {"sync_id", "S1"}, {"full_call", false}, {"full_roll", false}}},
      {"manual roll, second die unpicked",
       [](ServerLinkRig &r) {
         r.game->CurrentRollType = RollBtnType::ManualRoll;
         r.dice->number = 4;
         // Zero stands for a die that was not picked, and a manual roll sends it as 1, so 4 and 0
         // go out as 4 and 1.
         r.dice->number1 = 0;
       },
       SocketCallsInGame::RollDice,
       {{"table_id", "T1"}, {"sync_id", "S1"}, {"dice_one", 4}, {"dice_two", 1}}},
      {"server draws the dice",
       [](ServerLinkRig &r) {
         r.game->CurrentRollType = RollBtnType::RngRoll;
         r.dice->number = 4;
         // The picker still holds 4 and 5, but a roll drawn by the server ignores it and sends
         // zero for both dice.
         r.dice->number1 = 5;
       },
       SocketCallsInGame::RollDice,
       {{"table_id", "T1"}, {"sync_id", "S1"}, {"dice_one", 0}, {"dice_two", 0}}},
  };
  for (const auto &c : cases) {
    Linked link;
    c.setup(link.rig);
    link.InGame(c.call);
    ASSERT_FALSE(link.socket().emits().empty()) << c.name;
    // The payload is the single argument of the event, hence the array around it.
    EXPECT_EQ(link.socket().emits().back().args, json::array({c.payload})) << c.name;
  }
}

// A spot of the board holding `chips`, whose wire bet is its name and stake.
class TestSpot : public ObjectDetails {
public:
  TestSpot(std::string name, int chips) : name_(std::move(name)), chips_(chips) {}
  int GetTotalChipValue() const override { return chips_; }
  void SaveBet() override {
    // The bet goes into the shared list of the current dice manager and is not returned, so a spot
    // can be saved only while that manager exists.
    DiceManager::ins->MyBets.bets.push_back(std::make_shared<Velmora::Type::BetData>(name_, chips_));
  }

private:
  std::string name_;
  int chips_;
};

TEST(SocketCalls, MyBetsCarriesEverySpotWithChipsInBoardOrder) {
  Linked link;
  TestSpot empty("Field", 0), pass("PassLine", 5), come("Come", 1);
  // The null entry and the spot without chips are skipped. PassLine with 5 and Come with 1 remain,
  // in the order of this list, which makes the count of 2 below.
  link.rig.dice->objs = {&pass, &empty, nullptr, &come};
  // What the last round sent is replaced, not added to.
  link.rig.dice->MyBets.bets.push_back(std::make_shared<Velmora::Type::BetData>("Old", 9));
  link.InGame(SocketCallsInGame::MyBets);
  const json sent = link.socket().emits().back().args.at(0);
  EXPECT_EQ(sent, json::parse(R"({"table_id":"T1","sync_id":"S1","user_id":null,
      "bets":[{"type":"PassLine","bet_amount":5},{"type":"Come","bet_amount":1}]})"));
  EXPECT_EQ(link.rig.dice->UserLastRoundBetsCount, 2);

  // An empty board is still a valid message: it goes out with an empty list instead of being
  // refused, and the count falls back to 0.
  link.rig.dice->objs = {&empty};
  link.InGame(SocketCallsInGame::MyBets);
  EXPECT_EQ(link.socket().emits().back().args.at(0)["bets"], json::array());
  EXPECT_EQ(link.rig.dice->UserLastRoundBetsCount, 0);
}

TEST(SocketCalls, AcknowledgementsReachTheCallerAsRecords) {
  Linked link;
  std::vector<GenericAck> acks;
  link.rig.calls->RequestSocketCallInGame<GenericAck>([&](const GenericAck &a) { acks.push_back(a); },
                                                      link.caller.Warning(), link.caller.OnTimeOut(),
                                                      SocketCallsInGame::PlaceYourBets, true);
  // Late is still delivered: only the caller gives up on an acknowledgement.
  link.world.RunForRealtime(20);
  // The wait was 20 s and the last report for placing bets comes at 18 s, so the caller has
  // already been told of the time-out when the answer arrives.
  ASSERT_EQ(link.caller.stages.back().second, TimeoutStages::TimeOut);
  // A true result means that a listener was still registered for this id; the time-out had not
  // removed it.
  EXPECT_TRUE(link.socket().AnswerAck(link.caller.id, json::array({{{"success", true}, {"sync_id", "S2"}}})));
  ASSERT_EQ(acks.size(), 1u);
  EXPECT_TRUE(acks[0].success);
  EXPECT_EQ(acks[0].sync_id, "S2");

  // An acknowledgement that does not read is logged and dropped; the stages still report it.
  link.rig.calls->RequestSocketCallInGame<GenericAck>([&](const GenericAck &a) { acks.push_back(a); },
                                                      link.caller.Warning(), link.caller.OnTimeOut(),
                                                      SocketCallsInGame::PlaceYourBets, true);
  // Leaves only what the unreadable answer logs, so exactly one error can be expected below.
  link.world.ClearLog();
  // The text "yes" where a boolean belongs makes the record unreadable. The listener is found, so
  // the result is true, but the caller's handler is not run and the list keeps its single entry.
  EXPECT_TRUE(link.socket().AnswerAck(link.caller.id, json::array({{{"success", "yes"}}})));
  EXPECT_EQ(acks.size(), 1u);
  ASSERT_EQ(link.world.Errors().size(), 1u);
  EXPECT_NE(link.world.Errors()[0].find("acknowledgement could not be read"), std::string::npos);
}

TEST(SocketCalls, AnAcknowledgementAfterTheAskingSceneWasReloadedReachesNoOne) {
  // The link outlives a reload; the callers of the old scene do not.
  Linked link;
  int delivered = 0;
  link.rig.calls->RequestSocketCallInGame<GenericAck>([&](const GenericAck &) { ++delivered; },
                                                      link.caller.Warning(), link.caller.OnTimeOut(),
                                                      SocketCallsInGame::PlaceYourBets, true);
  const std::string id = link.caller.id;
  link.world.scene().LoadScene();
  link.world.Frame();
  // The socket must have survived the reload. With a closed one the answer would go unheard for
  // another reason, and the test would prove nothing.
  ASSERT_TRUE(link.rig.manager->SocketOpen());
  link.socket().AnswerAck(id, json::array({{{"success", true}}}));
  // The reports of this command would all have come within 18 s, so their absence shows that the
  // reload ended the routine as well.
  link.world.RunForRealtime(20);
  EXPECT_EQ(delivered, 0);
  EXPECT_TRUE(link.caller.stages.empty());
}

TEST(SocketCalls, TableAcknowledgementsAreLoggedWithTheJoinCodeMasked) {
  Linked link;
  std::vector<std::string> lines;
  // The switch and the sink are global to the process and the sink writes into a local list, so
  // both have to be put back before this test returns.
  Velmora::Debug::IsOn = true;
  Velmora::Debug::SetSink([&](const std::string &l) { lines.push_back(l); });
  std::vector<TableJoinAck> acks;
  link.rig.calls->RequestSocketCallInMenu<TableJoinAck>([&](const TableJoinAck &a) { acks.push_back(a); },
                                                        link.caller.Warning(), {},
                                                        SocketCallsInMenu::JoinTable, "T9");
  // Joining sends the bare table id and not an object as the commands in a game do.
  EXPECT_EQ(link.socket().emits().back().args, json::array({"T9"}));
  link.socket().AnswerAck(
      link.caller.id,
      json::array({{{"success", true}, {"table", {{"id", "T9"}, {"join_code", "SECRET7"}}}}}));
  // Restored ahead of the first ASSERT below, since a failing ASSERT leaves the function and would
  // keep a sink that points at a destroyed list.
  Velmora::Debug::IsOn = false;
  Velmora::Debug::ResetSink();
  ASSERT_EQ(acks.size(), 1u);
  // Masking applies to the log line alone; the caller gets the join code in full.
  EXPECT_EQ(acks[0].table->join_code, "SECRET7");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("OnJoinTable Ack"), std::string::npos);
  EXPECT_EQ(lines[0].find("SECRET7"), std::string::npos);
}

TEST(SocketCalls, RemovingAnAcknowledgementListener) {
  Linked link;
  link.InGame(SocketCallsInGame::PlaceYourBets);
  link.rig.calls->RemoveSocketTimeOut(link.caller.id);
  // A false result means that no listener is registered for the id any more, so the answer goes
  // nowhere.
  EXPECT_FALSE(link.socket().AnswerAck(link.caller.id, json::array({json::object()})));
  // Once the socket is closed it does nothing, and says nothing.
  link.InGame(SocketCallsInGame::PlaceYourBets);
  link.socket().Drop("transport close");
  // The drop logs an error of its own, so the log is emptied to leave only what the removals below
  // might add.
  link.world.ClearLog();
  link.rig.calls->RemoveSocketTimeOut(link.caller.id);
  // An id that was never handed out is treated like one already gone.
  link.rig.calls->RemoveSocketTimeOut("never sent");
  EXPECT_TRUE(link.world.Errors().empty());
}

} // namespace
