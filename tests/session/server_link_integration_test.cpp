// The server link against the loopback game server of tests/server: the connection, every command
// as the server received it with its acknowledgement, and the REST calls as they arrived.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bets/BetSpotView.h"
#include "bets/BetsStatus_Scriptable_Basic_Puck.h"
#include "bets/BetsStatus_Scriptable_Contracted.h"
#include "bets/BettingRules.h"
#include "bets/MainBetsRules.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "bets/betsCalculation.h"
#include "lobby/InMenu_Server_Manager.h"
#include "lobby/InMenu_TableJoin_Manager.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/ui/UIObject.h"
#include "session/Acks.h"
#include "session/Links.h"
#include "support/ServerLinkRig.h"
#include "support/TestServer.h"
#include "support/TestWorld.h"
#include "table/InGame_PlayerStatistics.h"

namespace {

using json = nlohmann::json;
using Velmora::Type::GenericAck;
using Velmora::Type::MyBetsDataAck;
using Velmora::Type::TableJoinAck;

// Replaces the real join with a note of what was asked for: the table id, followed by " fast" when
// the fast flag is set. The last two arguments are ignored.
class RecordingJoin : public InMenu_TableJoin_Manager {
public:
  void JoinOnlineTable(const std::string &TableID, bool Fast, bool, const std::string &) override {
    joins.push_back(TableID + (Fast ? " fast" : ""));
  }
  std::vector<std::string> joins;
};

// A bet spot with a fixed stake of 5, standing in for a full board where just the shape of the
// command matters.
class PassLineSpot : public ObjectDetails {
public:
  int GetTotalChipValue() const override { return 5; }
  // Adds the bet to the shared DiceManager instance. It sets neither a place number nor a contract
  // flag, which is why the expected my-bets JSON holds a type and an amount and nothing more.
  void SaveBet() override {
    DiceManager::ins->MyBets.bets.push_back(std::make_shared<Velmora::Type::BetData>("PassLine", 5));
  }
};

// Joins the real client code, the real HTTP client and a server on the loopback interface. Nothing
// progresses unless the world runs frames, so the tests wait through Until.
class ServerLinkIntegration : public ::testing::Test {
protected:
  // Built from letters, digits and the marks that a URL leaves unescaped. It therefore looks the
  // same in the connection path as here, and a search of the log for it would find a leak.
  static constexpr const char *kToken = "tok-4f9a.B_c~d";

  ServerLinkIntegration() {
    world.SetFrameTime(0.001);
    // The client is a global pointer, and this points it at a member of the fixture. The
    // destructor must reset it, because its body runs before the member is destroyed.
    platform::net::HttpClient::Use(&http);
    // Comes back in the sign-in form as "version".
    rig.manager->VersionName = "2.0.1";
  }
  ~ServerLinkIntegration() override { platform::net::HttpClient::Use(nullptr); }

  // Runs the world until the condition holds and reports whether it did in time. Callers assert
  // the result, so a silent server ends in a failure and not in a hang.
  bool Until(const std::function<bool()> &done, double seconds = 10) { return world.RunUntil(done, seconds); }

  // Registration comes first, since the server refuses a token it does not know. A failed
  // assertion in here ends this helper alone, as GoogleTest's fatal assertions return from the
  // current function.
  void Connect() {
    server.Register(kToken);
    rig.manager->ConnectToServer(ServerLinkRig::Session(kToken), {}, {});
    ASSERT_TRUE(Until([&] { return rig.manager->SocketOpen(); }));
  }

  // No line of the log names the token or the join code.
  void ExpectNoSecretInTheLog() {
    for (const auto &line : world.Log()) {
      EXPECT_EQ(line.text.find(kToken), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find("CODE42"), std::string::npos) << line.text;
    }
  }

  // The order matters: members are constructed from top to bottom, and the rig takes the world and
  // the server's address.
  TestWorld world;
  TestServer server;
  ServerLinkRig rig{world, server.HttpBase()};
  platform::net::CurlHttpClient http;
};

// A table id left in SocketRejoinTableID before connecting must lead to one fast join of that
// table. The id is cleared afterwards, so the same rejoin is not repeated on a later connection.
TEST_F(ServerLinkIntegration, ConnectsWithTheTokenInThePathAndStartsTheRejoin) {
  auto *menu = world.scene().CreateObject("Menu")->AddComponent<InMenu_Server_Manager>();
  auto *join = menu->gameObject()->AddComponent<RecordingJoin>();
  menu->TableJoin = join;
  rig.manager->SocketRejoinTableID = "T7";
  int connected = 0;
  server.Register(kToken);
  rig.manager->ConnectToServer(
      ServerLinkRig::Session(kToken), [] { FAIL() << "failure callback"; }, [&] { ++connected; });
  ASSERT_TRUE(Until([&] { return rig.manager->SocketOpen(); }));
  EXPECT_EQ(connected, 1);
  EXPECT_EQ(server.Connections(kToken), 1);
  EXPECT_EQ(join->joins, std::vector<std::string>{"T7 fast"});
  EXPECT_EQ(rig.manager->SocketRejoinTableID, "");
  EXPECT_TRUE(rig.manager->SetTurboMode);
  ExpectNoSecretInTheLog();
}

// The token is not registered here, which is what makes the server refuse it.
TEST_F(ServerLinkIntegration, ARefusedConnectionRunsTheFailureExactlyOnce) {
  int failures = 0, successes = 0;
  rig.manager->ConnectToServer(
      ServerLinkRig::Session(kToken), [&] { ++failures; }, [&] { ++successes; });
  ASSERT_TRUE(Until([&] { return failures > 0; }));
  // Runs on for a while after the first failure, so that a second callback would have time to
  // arrive and be counted.
  world.RunFor(1);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(successes, 0);
  EXPECT_FALSE(rig.manager->SocketOpen());

  // Where nothing listens the transport's own lines name the host and port only.
  RefusingPort closed;
  // Sends the next attempt to a port where nobody listens. The counters carry on from the first
  // attempt, hence the wait for more than one failure.
  platform::Settings::SetCurrent(
      platform::Settings::FromLayers({{{"servers", {{"live", {{"rest", closed.HttpBase()}}}}}}}));
  rig.manager->ConnectToServer(
      ServerLinkRig::Session(kToken), [&] { ++failures; }, [&] { ++successes; });
  ASSERT_TRUE(Until([&] { return failures > 1; }));
  EXPECT_EQ(successes, 0);
  // Makes sure there are lines to search, or the secret check would pass on an empty log.
  ASSERT_FALSE(world.Log().empty());
  ExpectNoSecretInTheLog();
}

// Sends ten commands in a row and checks three things apart: the local report of sending, the
// acknowledgements, and what the server received.
TEST_F(ServerLinkIntegration, EveryCommandArrivesAsSentAndItsAcknowledgementComesBack) {
  Connect();
  // Shows up in no-more-bets as full_call true and full_roll false.
  rig.settings->SetFullCalls();
  // The kick and message commands take their target and text from these objects and not from call
  // arguments, so the fields must be filled before the calls.
  rig.leaderboard->UserToKick = "bob";
  rig.chat->SocketMessageToWho = "bob";
  rig.chat->SocketMessageJsonContent = "hi";
  rig.chat->SocketMessageJson = "{}";
  PassLineSpot spot;
  rig.dice->objs = {&spot};

  std::vector<std::string> acks;
  std::vector<SocketResponse> responses;
  auto warning = [&](SocketResponse r, const std::string &, platform::RoutineHandle) {
    responses.push_back(r);
  };
  auto generic = [&](const GenericAck &a) { acks.push_back(a.success ? "ok " + a.table_id : "refused"); };
  for (SocketCallsInGame call :
       {SocketCallsInGame::PlaceYourBets, SocketCallsInGame::NoMoreBets, SocketCallsInGame::RollDice,
        SocketCallsInGame::KickUser, SocketCallsInGame::PrivateMessage, SocketCallsInGame::TableMessage})
    rig.calls->RequestSocketCallInGame<GenericAck>(generic, warning, {}, call, true);
  rig.calls->RequestSocketCallInGame<MyBetsDataAck>(
      [&](const MyBetsDataAck &a) { acks.push_back("bets " + a.table_id); }, warning, {},
      SocketCallsInGame::MyBets, true);
  // The acknowledgement may lack a table, so the pointer is tested first and a missing one gives
  // an empty id.
  auto table = [&](const TableJoinAck &a) { acks.push_back("table " + (a.table ? a.table->id : "")); };
  rig.calls->RequestSocketCallInMenu<TableJoinAck>(table, warning, {}, SocketCallsInMenu::AddTable, "CODE42");
  rig.calls->RequestSocketCallInMenu<TableJoinAck>(table, warning, {}, SocketCallsInMenu::JoinTable, "T9");
  rig.calls->RequestSocketCallInMenu<TableJoinAck>(table, warning, {}, SocketCallsInMenu::LeaveTable, "T9");

  // Six simple commands, one my-bets and three menu commands make ten. No frame has run since the
  // first request, so Sent is reported from within the call, ahead of any acknowledgement.
  EXPECT_EQ(responses, std::vector(10, SocketResponse::Sent));
  ASSERT_TRUE(Until([&] { return acks.size() == 10; }));
  EXPECT_EQ(acks, (std::vector<std::string>{"ok T1", "ok T1", "ok T1", "ok T1", "ok T1", "ok T1", "bets T1",
                                            "table CODE42", "table T9", "table T9"}));

  // In-game commands carry one object with the table id, while the menu commands carry the bare
  // code or id as a string. The sync id goes with the commands that steer the round and with
  // my-bets, not with kicks or messages.
  const json expected = json::parse(R"([
    {"event":"place-your-bets","args":[{"table_id":"T1","sync_id":"S1"}]},
    {"event":"no-more-bets","args":[{"table_id":"T1","sync_id":"S1","full_call":true,"full_roll":false}]},
    {"event":"roll-dice","args":[{"table_id":"T1","sync_id":"S1","dice_one":0,"dice_two":0}]},
    {"event":"kick-user","args":[{"table_id":"T1","screen_name":"bob"}]},
    {"event":"private-message","args":[{"table_id":"T1","to":"bob","message":"hi","jsonData":"{}","messageType":0}]},
    {"event":"table-message","args":[{"table_id":"T1","message":"hi","jsonData":"{}","messageType":0}]},
    {"event":"my-bets","args":[{"table_id":"T1","sync_id":"S1","user_id":null,
                                "bets":[{"type":"PassLine","bet_amount":5}]}]},
    {"event":"add-table","args":["CODE42"]},
    {"event":"join-table","args":["T9"]},
    {"event":"leave-table","args":["T9"]}])");
  // The server's record is filtered down to events, and just the name and arguments are copied, so
  // further fields in an entry do not disturb the comparison.
  json received = json::array();
  for (const auto &e : server.Received(kToken))
    if (e["kind"] == "event")
      received.push_back({{"event", e["event"]}, {"args", e["args"]}});
  EXPECT_EQ(received, expected);
  ExpectNoSecretInTheLog();
}

// Uses real spots and rules where the previous test used a fixed one, to check how board names,
// the puck and switched-off bets turn into the payload.
TEST_F(ServerLinkIntegration, MyBetsCarriesTheBoardsWorkingSpotsAsTheServerReadsThem) {
  // The board as the table screen builds it: a pass line and two place bets, indexed by name.
  auto &scene = world.scene();
  auto *stats = scene.CreateObject("Stats")->AddComponent<InGame_PlayerStatistics>();
  rig.ui->GameStatistic = stats;
  stats->SetBankroll(1000);
  auto *rules = scene.CreateObject("Rules")->AddComponent<BettingRules>();
  // These limits enclose the stakes of 10, 12 and 18 placed below.
  rig.ui->CurrentTableDetail->bet_min = 5;
  rig.ui->CurrentTableDetail->bet_max = 500;
  auto *board = platform::ui::CreateUIObject(scene, "Board");
  const auto spot = [&](const char *name, Board_ID id, std::shared_ptr<BetsStatus_ScriptableObject> rule) {
    BetSpotSetup setup;
    setup.betName = name;
    setup.boardId = id;
    setup.behaviour = std::move(rule);
    return MakeBetSpot(board, setup);
  };
  ObjectDetails *line =
      spot("PASSLINE", Board_ID::Passline, std::make_shared<BetsStatus_Scriptable_Contracted_Passline>());
  ObjectDetails *six = spot("PLACE 6", Board_ID::Six, std::make_shared<BetsStatus_Scriptable_Basic_Place>());
  ObjectDetails *eight =
      spot("PLACE 8", Board_ID::Eight, std::make_shared<BetsStatus_Scriptable_Basic_Place>());
  auto *index = scene.CreateObject("Index")->AddComponent<MainBetsRules>();
  index->TraditionalTable.Parent = board;
  world.Frame();
  index->TakeDictionarysAndPutThenInOne();
  // The payload is gathered from this list, so it has to be filled after the index has collected
  // the spots from the board.
  rig.dice->objs = index->AllSpots();

  // The puck is on 6; the player has turned the place 8 off.
  rig.dice->PuckNumber = 6;
  // The puck is kept in two places, the dice manager and this static value, and both must agree.
  // Being static, it outlasts the test and is set back to 0 further down.
  betsUtilities::betsCalculation::PuckValue = 6;
  rules->puckToggle.isOn = true;
  MinMax::DirectlySetChipToIt(line, 10, Bet_Modifier_From::Server);
  MinMax::DirectlySetChipToIt(six, 12, Bet_Modifier_From::Server);
  MinMax::DirectlySetChipToIt(eight, 18, Bet_Modifier_From::Server);
  eight->Status_Controller.Set_BetStatus(Bet_Status::OFF);
  // Switching the bet off leaves its chips on the board. This proves that its absence from the
  // payload comes from the status and not from an empty spot.
  ASSERT_EQ(eight->GetTotalChipValue(), 18);

  Connect();
  std::vector<MyBetsDataAck> acks;
  std::vector<SocketResponse> responses;
  rig.calls->RequestSocketCallInGame<MyBetsDataAck>(
      [&](const MyBetsDataAck &a) { acks.push_back(a); },
      [&](SocketResponse r, const std::string &, platform::RoutineHandle) { responses.push_back(r); }, {},
      SocketCallsInGame::MyBets, true);
  EXPECT_EQ(responses, std::vector{SocketResponse::Sent});
  betsUtilities::betsCalculation::PuckValue = 0; // the payload was built in the call
  ASSERT_TRUE(Until([&] { return acks.size() == 1; }));

  // Stays null if no my-bets event arrived, and the comparison then fails.
  json bets;
  for (const auto &e : server.Received(kToken))
    if (e["kind"] == "event" && e["event"] == "my-bets")
      bets = e["args"].at(0)["bets"];
  // With the puck on 6 the pass line takes place_number 6 and is marked as a contract. "PLACE 6"
  // is split into the type "Place" and the number 6, the reverse of the naming used for round
  // results. The 18 on place 8 is missing because that bet is off.
  EXPECT_EQ(bets, json::parse(R"([{"type":"PassLine","bet_amount":10,"place_number":6,"is_contract":true},
                                  {"type":"Place","bet_amount":12,"place_number":6}])"));
  EXPECT_EQ(rig.dice->UserLastRoundBetsCount, 2);
  // GoogleTest evaluates the streamed message on failure only, so front() is not called on an
  // empty list.
  EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

TEST_F(ServerLinkIntegration, RestCallsArriveWithTheirHeadersAndBodies) {
  // The session is set directly, without opening a socket. The REST calls need nothing else for
  // their bearer header.
  rig.manager->PlayerDetailObj = ServerLinkRig::Session(kToken);
  // The ampersand and the blank would break a form body that was not encoded, so the password
  // doubles as an encoding test.
  server.AddAccount("ann", "p&ss word");
  auto *host = world.scene().CreateObject("Caller")->AddComponent<platform::Component>();
  std::vector<std::string> outcomes;
  auto finish = [&](ApiResponse r, const std::string &text, const ApiReply &reply) {
    outcomes.push_back(std::to_string(static_cast<int>(r)) + " " + std::to_string(reply.status) + " " + text);
  };
  host->StartRoutine(rig.api->RequestLoginApi(Links::NewLoginlink(), "p&ss word", "ann",
                                              [&](ApiResponse r, const std::string &a, const std::string &b) {
                                                outcomes.push_back(std::to_string(static_cast<int>(r)) + " " +
                                                                   a + b);
                                              }));
  // Each request is finished before the next one starts. That fixes the order of both the outcomes
  // and the server's record, which are read by index below.
  ASSERT_TRUE(Until([&] { return outcomes.size() == 1; }));
  host->StartRoutine(rig.api->RequestGetApi(Links::GetTableByType("group"), finish, 0, true));
  ASSERT_TRUE(Until([&] { return outcomes.size() == 2; }));
  host->StartRoutine(rig.api->RequestPostApi(Links::CreateTables(), R"({"name":"x"})", finish, false, "-"));
  ASSERT_TRUE(Until([&] { return outcomes.size() == 3; }));
  // The flag that was false for creating a table is true here, and it turns the POST into a PATCH.
  // The blank in the id must arrive as %20.
  host->StartRoutine(
      rig.api->RequestPostApi(Links::UpdateTable("T 1"), R"({"name":"y"})", finish, true, "-"));
  ASSERT_TRUE(Until([&] { return outcomes.size() == 4; }));
  // An unescaped slash would split the id into two path segments, so it has to arrive as %2F.
  host->StartRoutine(rig.api->RequestDelApi(Links::DeleteTable("T/1"), finish));
  ASSERT_TRUE(Until([&] { return outcomes.size() == 5; }));

  // The text starts with the numeric response and a blank. Checking those two characters makes the
  // substr(2) below land on the start of the JSON.
  ASSERT_EQ(outcomes[0].rfind("6 ", 0), 0u) << outcomes[0];
  const json signedIn = json::parse(outcomes[0].substr(2));
  EXPECT_EQ(signedIn["success"], true);
  EXPECT_EQ(signedIn["screen_name"], "ann");
  EXPECT_EQ(signedIn["token"], server.TokensOf("ann").at(0));
  EXPECT_EQ(outcomes[1], "6 200 []");
  EXPECT_EQ(outcomes[4], R"(6 200 {"success":true})");

  const json got = server.RestReceived();
  ASSERT_EQ(got.size(), 5u);
  const std::string bearer = std::string("Bearer ") + kToken;
  EXPECT_EQ(got[0]["method"], "POST");
  EXPECT_EQ(got[0]["path"], "/auth/login");
  EXPECT_EQ(got[0]["headers"]["content-type"], "application/x-www-form-urlencoded");
  // A session is already set at this point, so this shows that signing in leaves its token out.
  EXPECT_FALSE(got[0]["headers"].contains("authorization"));
  EXPECT_EQ(got[0]["form"], json::parse(R"({"username":"ann","password":"p&ss word","version":"2.0.1",
                                             "device":"android"})"));
  EXPECT_EQ(got[1]["method"], "GET");
  EXPECT_EQ(got[1]["url"], "/tables/group");
  EXPECT_EQ(got[1]["headers"]["authorization"], bearer);
  for (int i : {2, 3}) {
    EXPECT_EQ(got[i]["headers"]["content-type"], "application/json") << i;
    EXPECT_EQ(got[i]["headers"]["authorization"], bearer) << i;
  }
  EXPECT_EQ(got[2]["method"], "POST");
  EXPECT_EQ(got[2]["url"], "/tables");
  EXPECT_EQ(got[2]["body"], R"({"name":"x"})");
  EXPECT_EQ(got[3]["method"], "PATCH");
  EXPECT_EQ(got[3]["url"], "/tables/T%201");
  EXPECT_EQ(got[3]["body"], R"({"name":"y"})");
  EXPECT_EQ(got[4]["method"], "DELETE");
  EXPECT_EQ(got[4]["url"], "/tables/T%2F1");
  EXPECT_EQ(got[4]["headers"]["authorization"], bearer);
  ExpectNoSecretInTheLog();
}

TEST_F(ServerLinkIntegration, ARefusedSignInHandsOnTheStatusAndTheServersReason) {
  // Scripts the answer for this path, so no account is needed and the status and body are known
  // exactly.
  server.ScriptRest("POST", "/auth/login", 401, {{"message", "wrong password"}});
  auto *host = world.scene().CreateObject("Caller")->AddComponent<platform::Component>();
  std::vector<std::string> got;
  host->StartRoutine(rig.api->RequestLoginApi(Links::NewLoginlink(), "bad", "ann",
                                              [&](ApiResponse r, const std::string &a, const std::string &b) {
                                                got = {std::to_string(static_cast<int>(r)), a, b};
                                              }));
  ASSERT_TRUE(Until([&] { return !got.empty(); }));
  EXPECT_EQ(got[0], "1");
  // The first text has to mention the HTTP status, while the second hands on the server's body
  // unchanged, so a caller can read the reason from it.
  EXPECT_NE(got[1].find("401"), std::string::npos);
  EXPECT_EQ(got[2], R"({"message":"wrong password"})");
}

} // namespace
