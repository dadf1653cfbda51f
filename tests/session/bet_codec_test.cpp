/*
 * Checks the translation of bets between board names such as "COME 5 ODDS" and the form exchanged
 * with the server, in both directions. Outgoing, a name and an amount pass through CalculateBet
 * and are compared as JSON text; incoming, server records pass through ProcessBets and its two
 * sibling list operations and come back with board names. The round trip joins both halves,
 * starting from the rewriting that BetSent does for line bets. The puck is shared static state
 * that changes what a line bet becomes, so it has to be set before a name is converted. The last
 * test covers equality and hashing of the bet records.
 */
#include "session/BetCalculator.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bets/BettingRules.h"
#include "bets/betsCalculation.h"
#include "session/BetSent.h"
#include "session/ProtocolLog.h"
#include "support/TestWorld.h"

namespace {

using Velmora::Type::BetData;
using Velmora::Type::BetDataWithEverything;
using velmora::wire::OrderedJson;

// A table scene with the betting rules, whose puck the codec reads.
class BetCodecTest : public ::testing::Test {
protected:
  // The rules component has to exist before SetPuck runs, because SetPuck writes through the
  // pointer. Each test starts with the puck off.
  void SetUp() override {
    rules = world.scene().CreateObject("rules")->AddComponent<BettingRules>();
    SetPuck(0);
  }
  // PuckValue is static and outlives the fixture, so a point left here would reach later tests.
  // The rules object is deliberately not touched, since a test may already have destroyed it.
  void TearDown() override { betsUtilities::betsCalculation::PuckValue = 0; }

  // Sets both halves of the puck state together, the toggle and the number. A point of 0 switches
  // the toggle off; 6 switches it on with the value 6. Must not be called once the rules object
  // has been destroyed.
  void SetPuck(int point) {
    rules->puckToggle.isOn = point != 0;
    betsUtilities::betsCalculation::PuckValue = point;
  }

  TestWorld world;
  // Borrowed from the scene in world, not owned here; it is valid only while its game object
  // lives.
  BettingRules *rules = nullptr;
};

// The JSON a wire bet is sent as: its keys tell its shape.
OrderedJson Wire(const std::shared_ptr<BetData> &bet) { return velmora::wire::WriteValue(bet); }

// One outgoing bet: the puck state, the name and amount given to CalculateBet, and the exact JSON
// text expected. Because text is compared, key order matters, and so does whether a key is absent
// or present with 0.
struct OutCase {
  const char *name;
  int point; // 0: puck off
  int amount;
  const char *wire;
};

// Two things decide a row: the name and the puck. "PASSLINE" with the puck on 6 gains place_number
// 6 and is_contract, while "PASSLINE 8" with the puck off keeps its own 8 without a contract.
// "PASS ODDS" has no number to stand on and becomes None. A refused name still carries its amount
// and any numbers read from it: "HARD 0-4" sends place_number 0, whereas "HOP -4" sends no number
// at all. "PLACE 99999999999" exceeds a 32-bit int, so its number is dropped and the bet refused.
const OutCase kOutgoing[] = {
    // bars and one-roll bets without a number
    {"FIELD", 0, 10, R"({"type":"Field","bet_amount":10})"},
    {"COME", 6, 10, R"({"type":"Come","bet_amount":10})"},
    {"DC", 6, 10, R"({"type":"DontCome","bet_amount":10})"},
    {"ANY SEVEN", 0, 5, R"({"type":"AnySeven","bet_amount":5})"},
    {"ANY CRAPS", 0, 5, R"({"type":"AnyCraps","bet_amount":5})"},
    {"C&E", 0, 5, R"({"type":"CandE","bet_amount":5})"},
    {"3 WAY CRAPS", 0, 3, R"({"type":"MenageaTrois","bet_amount":3})"},
    {"3 way craps ", 0, 3, R"({"type":"MenageaTrois","bet_amount":3})"},
    {"HORN BET", 0, 4, R"({"type":"HornBet","bet_amount":4})"},
    {"WORLD BET", 0, 5, R"({"type":"WorldBet","bet_amount":5})"},
    {"TOWNALL", 0, 5, R"({"type":"TownAll","bet_amount":5})"},
    {"UPTOWN", 0, 5, R"({"type":"UpTown","bet_amount":5})"},
    {"DOWNTOWN", 0, 5, R"({"type":"DownTown","bet_amount":5})"},
    // line bets: the pass line takes the point and is contracted while the puck is on
    {"PASSLINE", 0, 10, R"({"type":"PassLine","bet_amount":10})"},
    {"PASSLINE", 6, 10, R"({"type":"PassLine","bet_amount":10,"place_number":6,"is_contract":true})"},
    {"PASSLINE 8", 8, 10, R"({"type":"PassLine","bet_amount":10,"place_number":8,"is_contract":true})"},
    {"PASSLINE 8", 0, 10, R"({"type":"PassLine","bet_amount":10,"place_number":8})"},
    {"PASS ODDS", 0, 10, R"({"type":"None","bet_amount":10})"},
    {"PASS 6 ODDS", 6, 20, R"({"type":"PassOdds","bet_amount":20,"place_number":6})"},
    {"DONTPASS", 0, 10, R"({"type":"DontPass","bet_amount":10})"},
    {"DONTPASS 6", 6, 10, R"({"type":"DontPass","bet_amount":10,"place_number":6})"},
    {"DP 4 ODDS", 4, 40, R"({"type":"DontPassOdds","bet_amount":40,"place_number":4})"},
    // come and don't-come bets on numbers, and their odds
    {"COME 5", 6, 10, R"({"type":"Come","bet_amount":10,"place_number":5})"},
    {"COME 5 ODDS", 6, 10, R"({"type":"ComeOdds","bet_amount":10,"place_number":5})"},
    {"DC 9", 6, 10, R"({"type":"DontCome","bet_amount":10,"place_number":9})"},
    {"DC 9 ODDS", 6, 10, R"({"type":"DontComeOdds","bet_amount":10,"place_number":9})"},
    // put bets travel as contracted come bets
    {"PUT 8", 6, 10, R"({"type":"Come","bet_amount":10,"place_number":8,"is_contract":true})"},
    {"PUT", 6, 10, R"({"type":"Come","bet_amount":10,"is_contract":true})"},
    // box bets, crapless numbers included
    {"PLACE 6", 0, 25, R"({"type":"Place","bet_amount":25,"place_number":6})"},
    {"PLACE 2", 0, 5, R"({"type":"Place","bet_amount":5,"place_number":2})"},
    {"PLACE 12", 0, 5, R"({"type":"Place","bet_amount":5,"place_number":12})"},
    {"BUY 11", 0, 20, R"({"type":"Buy","bet_amount":20,"place_number":11})"},
    {"LAY 3", 0, 20, R"({"type":"Lay","bet_amount":20,"place_number":3})"},
    {"COME 12", 5, 10, R"({"type":"Come","bet_amount":10,"place_number":12})"},
    {"HORN HIGH 12", 0, 5, R"({"type":"HornHigh","bet_amount":5,"place_number":12})"},
    // two faces
    {"HARD 2-2", 0, 5, R"({"type":"HardBets","bet_amount":5,"place_number":2,"place_number2":2})"},
    {"HOP 1-4", 0, 5, R"({"type":"Hop","bet_amount":5,"place_number":1,"place_number2":4})"},
    {"HOP 6-6", 0, 5, R"({"type":"Hop","bet_amount":5,"place_number":6,"place_number2":6})"},
    // names outside the vocabulary go out refused, numbers as written
    {"HOP 5-12", 0, 5, R"({"type":"None","bet_amount":5,"place_number":5,"place_number2":12})"},
    {"HARD 0-4", 0, 5, R"({"type":"None","bet_amount":5,"place_number":0,"place_number2":4})"},
    {"HOP 3-7", 0, 5, R"({"type":"None","bet_amount":5,"place_number":3,"place_number2":7})"},
    {"COME-5", 0, 5, R"({"type":"None","bet_amount":5})"},
    {"HOP -4", 0, 5, R"({"type":"None","bet_amount":5})"},
    {"HOP 1-2-3", 0, 5, R"({"type":"None","bet_amount":5})"},
    {"PLACE 6-3", 0, 5, R"({"type":"None","bet_amount":5,"place_number":6,"place_number2":3})"},
    {"place 6", 0, 5, R"({"type":"None","bet_amount":5,"place_number":6})"},
    {"Dont pass 6", 6, 5, R"({"type":"None","bet_amount":5,"place_number":6})"},
    {"", 0, 5, R"({"type":"None","bet_amount":5})"},
    {"PLACE 99999999999", 0, 5, R"({"type":"None","bet_amount":5})"},
};

TEST_F(BetCodecTest, CalculateBetGivesTheWireBetOfEveryFamily) {
  for (const OutCase &c : kOutgoing) {
    // The trace names the bet and the puck, because the same name occurs with different points, as
    // "PASSLINE" does with 0 and 6.
    SCOPED_TRACE(std::string(c.name) + " puck " + std::to_string(c.point));
    // Has to come before CalculateBet, which reads the puck during the call; otherwise the row
    // would run with the previous row's point.
    SetPuck(c.point);
    EXPECT_EQ(Wire(BetCalculator::CalculateBet(c.name, c.amount)).dump(), c.wire);
  }
}

// CalculateBet must cope with a scene that has no BettingRules. The number alone does not put the
// puck on: PuckValue is 6 here, yet the pass line goes out with neither place_number nor
// is_contract.
TEST_F(BetCodecTest, WithoutBettingRulesThePuckCountsAsOff) {
  world.scene().Destroy(rules->gameObject());
  world.Frame();
  // Confirms the premise of the test. If the instance were still set, the check below would
  // exercise the ordinary path with the toggle off and prove nothing about absent rules.
  ASSERT_EQ(BettingRules::ins, nullptr);
  // Set directly, since SetPuck would write through the rules pointer whose object is gone.
  betsUtilities::betsCalculation::PuckValue = 6;
  EXPECT_EQ(Wire(BetCalculator::CalculateBet("PASSLINE", 10)).dump(),
            R"({"type":"PassLine","bet_amount":10})");
}

// These two splitters give the letters and the numbers of a board name separately. Letters keep
// their case, which matters because "Dont pass 6" is refused as an outgoing name while "DONTPASS
// 6" is accepted.
TEST(BetCodecNames, SplitsNamesIntoLettersAndNumbers) {
  struct Case {
    const char *name;
    const char *letters;
    // Empty when the name yields no number, which is different from holding zeros.
    std::vector<int> numbers;
  };
  // Spaces and punctuation vanish from the letters, so "DON'T PASS" becomes "DONTPASS". A leading
  // digit stays: "3 WAY CRAPS" gives "3WAYCRAPS" with the numbers {0, 0}, although the outgoing
  // table shows that bet sent without a place_number. "HOP 5-12" yields {5, 12}, so splitting does
  // not check that the numbers are dice faces; the refusal happens later, in CalculateBet.
  const Case cases[] = {
      {"DON'T PASS", "DONTPASS", {}},
      {"C&E", "CE", {}},
      {"COME 5 ODDS", "COMEODDS", {5}},
      {"3 WAY CRAPS", "3WAYCRAPS", {0, 0}},
      {"HOP 1-4", "HOP", {1, 4}},
      {"HOP 5-12", "HOP", {5, 12}},
      {"HOP -4", "HOP", {}},
      {"Dont pass 6", "Dontpass", {6}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BetCalculator::PureAlphaNumericAlpha(c.name), c.letters);
    EXPECT_EQ(BetCalculator::PureAlphaNumericNumeric(c.name), c.numbers);
  }
}

TEST(BetCodecNames, EveryBetTypeHasItsNameAsWireText) {
  // The count pins the size of the name table, so adding a bet type means updating this number as
  // well as the table.
  EXPECT_EQ(BetCalculator::BetTypeNames.size(), 30u);
  EXPECT_EQ(BetCalculator::ToApiString(BetType::None), "None");
  EXPECT_EQ(BetCalculator::ToApiString(BetType::DontComeOdds), "DontComeOdds");
  EXPECT_EQ(BetCalculator::ToApiString(BetType::CandE), "CandE");
  EXPECT_EQ(BetCalculator::ToApiString(BetType::PLCome), "PLCome");
}

// Builds a server record with the type text exactly as given, because spelling and case count:
// "Place" with 6 becomes "PLACE 6", but "place" with 6 becomes "UNKNOWN BET". A number left out is
// 0, which the readers treat as no number.
BetDataWithEverything Server(const char *type, int n = 0, int n2 = 0) {
  BetDataWithEverything b;
  b.bet_type = type;
  b.place_number = n;
  b.place_number2 = n2;
  return b;
}

// A server record and the board name it must turn into.
struct InCase {
  BetDataWithEverything bet;
  const char *board;
};

TEST(BetCodecIncoming, ServerBetsBecomeBoardNames) {
  // Where the number goes depends on the type. COMEODDS with 8 puts it in the middle, "COME 8
  // ODDS"; PASSODDS with 6 drops it, "PASS ODDS"; HOP with 1 and 4 joins both, "HOP 1-4". A zero
  // is handled per type too: DC gives plain "DC", Place gives "PLACE X", and DCODDS gives "UNKNOWN
  // BET".
  const InCase cases[] = {
      {Server("Any Seven"), "ANY SEVEN"},
      {Server("Field"), "FIELD"},
      {Server("PASSODDS", 6), "PASS ODDS"},
      {Server("DC"), "DC"},
      {Server("DC", 5), "DC 5"},
      {Server("3WAYCRAPS"), "3 WAY CRAPS"},
      {Server("COME"), "COME"},
      {Server("COME", 10), "COME 10"},
      {Server("TOWNALL"), "TOWNALL"},
      {Server("PASSLINE"), "PASSLINE"},
      {Server("PASSLINE", 6), "PASSLINE 6"},
      {Server("HORNHIGH", 12), "HORN HIGH 12"},
      {Server("DPODDS", 4), "DP ODDS"},
      {Server("COMEODDS", 8), "COME 8 ODDS"},
      {Server("HORNBET"), "HORN BET"},
      {Server("C&E"), "C&E"},
      {Server("Place", 6), "PLACE 6"},
      {Server("Place", 0), "PLACE X"},
      {Server("Place", 2), "PLACE 2"},
      {Server("UPTOWN"), "UPTOWN"},
      {Server("Lay", 4), "LAY 4"},
      {Server("Any Craps"), "ANY CRAPS"},
      {Server("Buy", 10), "BUY 10"},
      {Server("DOWNTOWN"), "DOWNTOWN"},
      {Server("DONTPASS"), "DONT PASS"},
      {Server("DONTPASS", 6), "DONT PASS 6"},
      {Server("WORLDBET"), "WORLD BET"},
      {Server("DCODDS", 9), "DC 9 ODDS"},
      {Server("HOP", 1, 4), "HOP 1-4"},
      {Server("Hard Bets", 2, 2), "HARD 2-2"},
      // outside the table, or outside the vocabulary
      {Server("DCODDS", 0), "UNKNOWN BET"},
      {Server("place", 6), "UNKNOWN BET"},
      {Server(""), "UNKNOWN BET"},
      {Server("HOP", 0, 4), "UNKNOWN BET"},
      {Server("Hard Bets", 7, 7), "UNKNOWN BET"},
  };
  // All records go through one call, so the test also shows that an unknown bet is kept in its
  // place and does not shift the ones after it.
  std::vector<BetDataWithEverything> bets;
  for (const InCase &c : cases)
    bets.push_back(c.bet);
  const auto board = BetCalculator::ProcessBets(bets);
  // A fatal check, because the loop below indexes both lists by the same position.
  ASSERT_EQ(board.size(), bets.size());
  for (std::size_t i = 0; i < bets.size(); ++i)
    EXPECT_EQ(board[i].type, cases[i].board) << bets[i].bet_type << " " << bets[i].place_number;
}

// Runs the same two records through the three list operations, whose results differ in which
// amounts they carry and in the name of the contract flag.
TEST(BetCodecIncoming, ListOperationsCopyEveryFieldInTheServersOrder) {
  // The two amounts differ on purpose, 35 and 30, so that an operation reading the wrong one is
  // caught. The second record has a negative amount and a zero stake for the same reason.
  BetDataWithEverything won = Server("Place", 6);
  won.result = "W";
  won.amount = 35;
  won.bet_amount = 30;
  BetDataWithEverything lost = Server("PASSLINE", 6);
  lost.result = "L";
  lost.amount = -10;
  lost.bet_amount = 0;
  lost.is_contracted = true;
  const std::vector<BetDataWithEverything> bets = {won, lost};

  // A placed bet takes its amount from bet_amount, 30 for the first record, and not from the 35 in
  // amount.
  const auto placed = BetCalculator::ProcessBets(bets);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[1].type, "PASSLINE 6");
  EXPECT_EQ(placed[0].amount, 30);
  EXPECT_TRUE(placed[1].is_contract);

  // Round results keep both amounts apart, and a loss stays negative: -10 arrives as -10.
  const auto results = BetCalculator::ProcessRoundResultBets(bets);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].type, "PLACE 6");
  EXPECT_EQ(results[0].amount, 35);
  EXPECT_EQ(results[0].bet_amount, 30);
  EXPECT_EQ(results[0].result, "W");
  EXPECT_EQ(results[1].amount, -10);
  EXPECT_TRUE(results[1].is_contract);

  // History entries hold their amounts as floating point, hence the tolerant comparisons, and keep
  // the flag under the server's name is_contracted.
  const auto history = BetCalculator::ProcessBetHistory(bets);
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[0].type, "PLACE 6");
  EXPECT_EQ(history[0].result, "W");
  EXPECT_FLOAT_EQ(history[0].amount, 35);
  EXPECT_FLOAT_EQ(history[0].bet_amount, 30);
  EXPECT_TRUE(history[1].is_contracted);

  // An empty list is valid input and gives an empty list from each of the three operations.
  EXPECT_TRUE(BetCalculator::ProcessBets({}).empty());
  EXPECT_TRUE(BetCalculator::ProcessRoundResultBets({}).empty());
  EXPECT_TRUE(BetCalculator::ProcessBetHistory({}).empty());
}

// Converting round results has a side effect, one log line per bet, which appears only while the
// log is switched on. The line uses the server's spelling "Field", not the board name "FIELD".
TEST(BetCodecIncoming, RoundResultBetsAreNotedInTheProtocolLogWhenItIsOn) {
  std::vector<std::string> lines;
  // The sink refers to the local vector, so it has to be reset before this test returns.
  Velmora::Debug::SetSink([&lines](const std::string &line) { lines.push_back(line); });
  BetDataWithEverything b = Server("Field");
  b.result = "L";
  BetCalculator::ProcessRoundResultBets({b});
  EXPECT_TRUE(lines.empty());
  Velmora::Debug::IsOn = true;
  BetCalculator::ProcessRoundResultBets({b});
  // The switch is static and this test has no fixture to restore it, so it is turned off by hand;
  // later tests would otherwise log too.
  Velmora::Debug::IsOn = false;
  Velmora::Debug::ResetSink();
  EXPECT_EQ(lines, std::vector<std::string>{"!! Field   L"});
}

// A board spot's bet goes out, the server answers in its own spelling, and the reader maps the line bets
// back ("PASSLINE 6" to the pass line, "DONT PASS" to the don't-pass spot); every spot comes home.
TEST_F(BetCodecTest, RoundTripFromBoardNameToWireToServerSpellingAndBack) {
  struct Trip {
    const char *board;
    int point;
    const char *server; // the server's spelling of the wire type
    const char *back;   // the name its reader finds the spot by
  };
  const Trip trips[] = {
      {"PLACE 6", 0, "Place", "PLACE 6"},
      {"BUY 4", 0, "Buy", "BUY 4"},
      {"LAY 10", 0, "Lay", "LAY 10"},
      {"FIELD", 0, "Field", "FIELD"},
      {"COME", 0, "COME", "COME"},
      {"COME 9", 0, "COME", "COME 9"},
      {"COME 9 ODDS", 0, "COMEODDS", "COME 9 ODDS"},
      {"DC", 0, "DC", "DC"},
      {"DC 5", 0, "DC", "DC 5"},
      {"DC 5 ODDS", 0, "DCODDS", "DC 5 ODDS"},
      {"ANY SEVEN", 0, "Any Seven", "ANY SEVEN"},
      {"ANY CRAPS", 0, "Any Craps", "ANY CRAPS"},
      {"C&E", 0, "C&E", "C&E"},
      {"3 WAY CRAPS", 0, "3WAYCRAPS", "3 WAY CRAPS"},
      {"HORN BET", 0, "HORNBET", "HORN BET"},
      {"HORN HIGH 11", 0, "HORNHIGH", "HORN HIGH 11"},
      {"WORLD BET", 0, "WORLDBET", "WORLD BET"},
      {"HARD 3-3", 0, "Hard Bets", "HARD 3-3"},
      {"HOP 1-4", 0, "HOP", "HOP 1-4"},
      {"TOWNALL", 0, "TOWNALL", "TOWNALL"},
      {"UPTOWN", 0, "UPTOWN", "UPTOWN"},
      {"DOWNTOWN", 0, "DOWNTOWN", "DOWNTOWN"},
      {"PASSLINE", 0, "PASSLINE", "PASSLINE"},
      {"PASSLINE", 6, "PASSLINE", "PASSLINE"},
      {"PASS ODDS", 6, "PASSODDS", "PASS ODDS"},
      {"DP ODDS", 8, "DPODDS", "DP ODDS"},
      {"DON'T PASS", 0, "DONTPASS", "DON'T PASS"},
      {"DON'T PASS", 4, "DONTPASS", "DON'T PASS"},
  };
  // Stands in for the server: it maps the type text that goes out to the spelling that comes back.
  // Each trip also states its expected spelling, so a bet sent under the wrong type fails at that
  // step instead of at the end.
  const std::map<std::string, std::string> wireToServer = {
      {"Place", "Place"},
      {"Buy", "Buy"},
      {"Lay", "Lay"},
      {"Field", "Field"},
      {"Come", "COME"},
      {"ComeOdds", "COMEODDS"},
      {"DontCome", "DC"},
      {"DontComeOdds", "DCODDS"},
      {"AnySeven", "Any Seven"},
      {"AnyCraps", "Any Craps"},
      {"CandE", "C&E"},
      {"MenageaTrois", "3WAYCRAPS"},
      {"HornBet", "HORNBET"},
      {"HornHigh", "HORNHIGH"},
      {"WorldBet", "WORLDBET"},
      {"HardBets", "Hard Bets"},
      {"Hop", "HOP"},
      {"TownAll", "TOWNALL"},
      {"UpTown", "UPTOWN"},
      {"DownTown", "DOWNTOWN"},
      {"PassLine", "PASSLINE"},
      {"PassOdds", "PASSODDS"},
      {"DontPassOdds", "DPODDS"},
      {"DontPass", "DONTPASS"},
  };
  for (const Trip &t : trips) {
    SCOPED_TRACE(std::string(t.board) + " puck " + std::to_string(t.point));
    SetPuck(t.point);
    // The spot's own rewrites: the line bets and the don't-pass spot's server name.
    BetSent sent;
    // With the puck on, this puts the point into the odds names: "PASS ODDS" with 6 becomes "PASS
    // 6 ODDS". Without that number CalculateBet would answer None, as the outgoing table shows for
    // "PASS ODDS".
    sent.DetermineBetType(t.board);
    // Needed because DetermineBetType can leave "Dont pass 4" here, a spelling CalculateBet
    // refuses. With the point 4 the name sent is "DONTPASS 4", which comes back as "DONT PASS 4".
    if (std::string(t.board) == "DON'T PASS")
      sent.type = t.point ? "DONTPASS " + std::to_string(t.point) : "DONTPASS";
    // Drops the point added by DetermineBetType; CalculateBet takes it from the puck again, so
    // place_number is still 6 for a point of 6.
    if (std::string(t.board) == "PASSLINE")
      sent.type = "PASSLINE";
    const auto wire = Wire(BetCalculator::CalculateBet(sent.type, 10));
    const std::string wireType = wire["type"];
    // Stops with the unexpected type in the message, before the lookup with at() could throw.
    ASSERT_TRUE(wireToServer.count(wireType)) << wireType;
    EXPECT_EQ(wireToServer.at(wireType), t.server);

    // Bets without numbers have no such keys in the JSON, so both fall back to 0.
    BetDataWithEverything answer =
        Server(t.server, wire.value("place_number", 0), wire.value("place_number2", 0));
    std::string back = BetCalculator::ProcessBets({answer})[0].type;
    // A prefix test, since the name may end in a point: "PASSLINE 6" and "PASSLINE" lead to the
    // same spot.
    if (back.rfind("PASSLINE", 0) == 0)
      back = "PASSLINE";
    if (back.rfind("DONT PASS", 0) == 0)
      back = "DON'T PASS";
    EXPECT_EQ(back, t.back);
  }
}

// Tests DetermineBetType by itself. "DP ODDS" with 10 becomes "DP 10 ODDS", while "PLACE 6" is
// unchanged even with the puck on, as its number is its own.
TEST_F(BetCodecTest, LineBetsCarryThePointOnlyWhileThePuckIsOn) {
  struct Case {
    const char *board;
    int point;
    const char *sent;
  };
  const Case cases[] = {
      {"PASSLINE", 6, "PASSLINE 6"},    {"PASS ODDS", 6, "PASS 6 ODDS"}, {"DP ODDS", 10, "DP 10 ODDS"},
      {"DON'T PASS", 5, "Dont pass 5"}, {"PASSLINE", 0, "PASSLINE"},     {"DON'T PASS", 0, "DON'T PASS"},
      {"PLACE 6", 6, "PLACE 6"},
  };
  for (const Case &c : cases) {
    SetPuck(c.point);
    BetSent sent;
    sent.DetermineBetType(c.board);
    EXPECT_EQ(sent.type, c.sent) << c.board;
  }
}

// Only the board name is compared: a and b differ in amount and contract but count as equal, so a
// hashed container would treat them as one key.
TEST(BetRecords, BetsAreEqualAndHashedByTheirBoardName) {
  const Velmora::Type::Bet a{"PLACE 6", 10, false};
  const Velmora::Type::Bet b{"PLACE 6", 25, true};
  const Velmora::Type::Bet c{"PLACE 8", 10, false};
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == c);
  EXPECT_EQ(std::hash<Velmora::Type::Bet>{}(a), std::hash<Velmora::Type::Bet>{}(b));
  BetSent sent{"PLACE 6", 10};
  EXPECT_TRUE(sent == a);
  EXPECT_FALSE(sent == c);
  // BetSent and Bet compare equal across the two types, so their hashes for one name have to agree
  // as well.
  EXPECT_EQ(std::hash<BetSent>{}(sent), std::hash<Velmora::Type::Bet>{}(a));
}

} // namespace
