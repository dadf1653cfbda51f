/*
 * Builds a small table on which bet tests place and take down chips and then compare the money.
 * SetUp links the managers through the hub, gives the table its limits and a bankroll of 1000, and
 * leaves the puck off. Tests then make spots with Spot, which registers each one so that
 * EmptySpots and ExpectMoneyConsistent can reach it. User requests, rack animations and sounds end
 * in recording subclasses, which note the call instead of performing it. Several rule values are
 * static, so TearDown puts them back for the next test.
 */
#pragma once
// A table scene for the bet board: the hub with a table record and the header statistics, the dice
// manager, the betting rules, the in-game manager with its bets gate, the undo stack and a sound bank
// that records what it plays. Spots are built with the board's own view factory.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bets/BRStaticBetBNR.h"
#include "bets/BetSpotView.h"
#include "bets/BetsStatus_ScriptableObject.h"
#include "bets/BettingRules.h"
#include "bets/InGame_BetsController.h"
#include "bets/MinMax.h"
#include "bets/MinMaxRules.h"
#include "bets/ObjectDetails.h"
#include "bets/UndoLastMove.h"
#include "bets/betsCalculation.h"
#include "platform/ui/UIObject.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "session/Tables.h"
#include "support/TestWorld.h"
#include "table/InGame_GameSettings.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/InGame_TableRules.h"
#include "table/SoundManager.h"
#include "table/UIManager.h"

class RecordingGameManager : public GameManager {
public:
  void UserInteracted(UserRequest request) override { requests.push_back(request); }
  std::vector<UserRequest> requests;
};

class RecordingController : public GameManager_State_Controller {
public:
  void PlayRackOutAnimation() override { ++rackOuts; }
  int rackOuts = 0;
};

class RecordingSounds : public SoundManager {
public:
  void playForOneShot(const Clip &clip, float /*volume*/) override {
    played.push_back(clip ? clip->name() : "");
  }
  std::vector<std::string> played;
};

// A whole-unit table with a 5..500 limit, 100 on the hop board and 3-4-5 odds.
inline Tables SampleTable() {
  Tables t;
  t.id = "t1";
  t.bet_min = 5;
  t.bet_max = 500;
  // Lower than bet_max, so a stake cut to 100 points to the hop limit and one cut to 500 to the
  // general limit.
  t.max_hops = 100;
  t.x_odds_410 = 3;
  t.x_odds_59 = 4;
  t.xOdds68 = 5;
  t.max_odds = 1000;
  t.payout_whole = true;
  t.payout_matrix_TO = true;
  t.easy_way = 15;
  t.hard_way = 30;
  t.field_amount_two = 2;
  t.field_amount_twelve = 3;
  return t;
}

class BetBoardTest : public ::testing::Test {
protected:
  // The order matters: the hub and the rules bar must exist before SetTable writes to both, and
  // the dice and rules before SetPuck does.
  void SetUp() override {
    BettingRules::ChipsValue = 1;
    auto &scene = world.scene();
    hub = scene.CreateObject("hub")->AddComponent<UIManager>();
    stats = scene.CreateObject("stats")->AddComponent<InGame_PlayerStatistics>();
    hub->GameStatistic = stats;
    rulesBar = scene.CreateObject("rulesBar")->AddComponent<InGame_TableRules>();
    hub->GameTableRules = rulesBar;
    dice = scene.CreateObject("dice")->AddComponent<DiceManager>();
    rules = scene.CreateObject("rules")->AddComponent<BettingRules>();
    game = scene.CreateObject("game")->AddComponent<RecordingGameManager>();
    gate = scene.CreateObject("gate")->AddComponent<InGame_BetsController>();
    game->BetsController = gate;
    game->CurrentController = &controller;
    undo = scene.CreateObject("undo")->AddComponent<UndoLastMove>();
    undo->New_Round();
    sounds = scene.CreateObject("sounds")->AddComponent<RecordingSounds>();
    board = platform::ui::CreateUIObject(scene, "board");
    SetTable(SampleTable());
    stats->SetBankroll(1000);
    SetPuck(0);
  }

  void TearDown() override {
    // front() is evaluated only when the expectation fails, that is when there is at least one
    // error, so an empty list is never read.
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
    betsUtilities::betsCalculation::PuckValue = 0;
    BettingRules::ChipsValue = 1;
    BRStaticBetBNR::lastMoveType = {};
    MinMaxProp::F1 = 1;
  }

  void SetTable(const Tables &table) {
    hub->CurrentTableDetail = table;
    rulesBar->Set(table);
  }
  // Changes made through this reference reach the hub's record but are not passed to the rules
  // bar; SetTable updates both.
  Tables &Table() { return *hub->CurrentTableDetail; }

  // The point is kept in three places, which must agree: SetPuck(6) sets both numbers to 6 and
  // turns the toggle on, SetPuck(0) clears them and turns it off.
  void SetPuck(int point) {
    dice->PuckNumber = point;
    betsUtilities::betsCalculation::PuckValue = point;
    rules->puckToggle.isOn = point != 0;
  }

  static BetSpotSetup SpotOf(std::string objectName, std::string betName, Board_ID id,
                             std::shared_ptr<BetsStatus_ScriptableObject> behaviour,
                             std::vector<double> factors = {}) {
    BetSpotSetup setup;
    setup.objectName = std::move(objectName);
    setup.betName = std::move(betName);
    setup.boardId = id;
    setup.behaviour = std::move(behaviour);
    setup.houseFactors = std::move(factors);
    return setup;
  }
  ObjectDetails *Spot(BetSpotSetup setup, platform::GameObject *parent = nullptr) {
    auto *spot = MakeBetSpot(parent != nullptr ? parent : board, setup);
    spots.push_back(spot);
    world.Frame(); // the spot starts
    return spot;
  }
  template <class Behaviour> ObjectDetails *Spot(const std::string &betName, Board_ID id = Board_ID::HopTab) {
    BetSpotSetup setup;
    setup.betName = betName;
    setup.boardId = id;
    setup.behaviour = std::make_shared<Behaviour>();
    setup.withCaption = true;
    return Spot(setup);
  }
  // The two spots point at each other, so either can be reached from its partner. Only the second
  // is marked IsOdd, so the argument order matters.
  static void Link(ObjectDetails *bet, ObjectDetails *odds) {
    bet->Odds = odds;
    odds->Odds = bet;
    odds->Status_Controller.IsOdd = true;
  }

  int Rack() const { return static_cast<int>(stats->myRack); }
  int OnTable() const { return stats->getBets(); }
  static Bet_Status StatusOf(const ObjectDetails *spot) { return spot->Status_Controller.Get_Status(); }
  // Every spot's chips back to the rack, so that the next case of a table starts from an empty board.
  void EmptySpots() {
    for (auto *spot : spots)
      MinMax::PutBetDown(spot, false);
  }

  // The board's money: the chips on the table are the spots' totals, and the rack is what is left.
  void ExpectMoneyConsistent(const char *when = "") const {
    int sum = 0;
    for (const auto *spot : spots)
      sum += spot->GetTotalChipValue();
    EXPECT_EQ(stats->getBets(), sum) << when;
    // With a bankroll of 1000.5 and 25 on the table the rack must be 975, the fraction dropped;
    // bets of 1010 would give -10 before the clamp, so 0 is expected.
    EXPECT_EQ(stats->myRack,
              std::max(std::floor(stats->bankroll - static_cast<float>(stats->getBets())), 0.0f))
        << when;
  }

  // The raw pointers below refer to objects in this world's scene and are set afresh by SetUp, as
  // each test gets a new fixture object.
  TestWorld world;
  UIManager *hub = nullptr;
  InGame_PlayerStatistics *stats = nullptr;
  InGame_TableRules *rulesBar = nullptr;
  DiceManager *dice = nullptr;
  BettingRules *rules = nullptr;
  RecordingGameManager *game = nullptr;
  RecordingController controller;
  InGame_BetsController *gate = nullptr;
  UndoLastMove *undo = nullptr;
  RecordingSounds *sounds = nullptr;
  platform::GameObject *board = nullptr;
  std::vector<ObjectDetails *> spots;
};
