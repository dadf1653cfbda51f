// The board commands: take all down, repeat last round's bets and double them (from the practice
// table's last history, or from the rolls tab and the roll-detail history), the rack check that keeps
// a repeat the rack cannot pay from touching the board, the gate, and the hop panel and its total.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GroupBetsFixture.h"
#include "bets/BetsStatus_Scriptable_Odds.h"
#include "history/InGame_DisplayHistory_RollData.h"
#include "history/RollsTab_Core.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"

namespace {

class RecordingRollData : public InGame_DisplayHistory_RollData {
public:
  void getHistoryData(const std::string &key, int rollNumber, int shooterNumber,
                      const std::string &screenName, Callback callback, bool loading,
                      std::function<void()> resetBtn) override {
    asked.push_back(key + " " + std::to_string(rollNumber) + " " + std::to_string(shooterNumber) + " " +
                    screenName + (loading || resetBtn ? " loading or reset" : ""));
    pending = std::move(callback);
  }
  std::vector<std::string> asked;
  Callback pending;
};

PlayersHistoryAPI History(std::vector<std::pair<std::string, float>> rows) {
  PlayersHistoryAPI history;
  for (auto &[type, stake] : rows) {
    BetTypeHistory row;
    row.type = type;
    row.bet_amount = stake;
    history.bet_result.push_back(row);
  }
  return history;
}

class BoardCommandsTest : public GroupBetsTest {
protected:
  void SetUp() override {
    GroupBetsTest::SetUp();
    hub->RepeatBtnTxt =
        platform::ui::CreateUIObject(world.scene(), "repeatLabel")->AddComponent<platform::ui::Text>();
    hub->RepeatBtnTxt->text = "Repeat";
    hub->txt_OpenHopBetsHalf =
        platform::ui::CreateUIObject(world.scene(), "hopLabel")->AddComponent<platform::ui::Text>();
    hub->NoHistoryTxtObj = platform::ui::CreateUIObject(world.scene(), "noHistory");
    hub->NoHistoryTxtObj->SetActive(false);
    hub->InteractionUI = platform::ui::CreateUIObject(world.scene(), "hint");
    hub->HopBetScreen = platform::ui::CreateUIObject(world.scene(), "hopPanel");
    hub->PassLineOdds = Named<BetsStatus_Scriptable_Odds>("PASS ODDS");
    Link(hub->PassLineBar, hub->PassLineOdds);
    hub->DontPasslineOdds = Named<BetsStatus_Scriptable_Odds>("DP ODDS");
    Link(hub->DontPassLineBar, hub->DontPasslineOdds);
    Table().no_of_players = "one";
    undo->GuestMaximumUndos = 10;
    undo->New_Round();
  }

  // The practice table's last history of the player.
  void LastRound(std::vector<std::pair<std::string, float>> rows) {
    dice->LastHistoryAPI["Guest"] = History(rows);
  }

  struct Button {
    bool doubling;
    std::string label;
    bool operator==(const Button &) const = default;
    friend std::ostream &operator<<(std::ostream &out, const Button &b) {
      return out << (b.doubling ? "second stage " : "first stage ") << b.label;
    }
  };
  Button RepeatButton() const { return {hub->RepeatDouble, hub->RepeatBtnTxt->text}; }
};

TEST_F(BoardCommandsTest, TakeAllDownLeavesTheBetsThePlayerMayNotChange) {
  const std::vector<std::pair<Bet_Status, bool>> statuses = {
      {Bet_Status::ON, true},          {Bet_Status::OFF, true},  {Bet_Status::Dark, false},
      {Bet_Status::Contracted, false}, {Bet_Status::WIN, false}, {Bet_Status::LOCKED, false}};
  const std::vector<std::string> names = {"PLACE 4", "PLACE 5", "PLACE 6", "PLACE 8", "PLACE 9", "PLACE 10"};
  for (size_t i = 0; i < statuses.size(); ++i)
    Preset(names[i], 10, statuses[i].first);
  Preset("FIELD", 5);
  field->Status_Controller.IsInteractive = false;
  const BoardState start = Now();

  commands->AllBetsDownClick(true);
  for (size_t i = 0; i < statuses.size(); ++i)
    EXPECT_EQ(At(names[i])->myChipValueWithoutVig, statuses[i].second ? 0 : 10)
        << "status " << static_cast<int>(statuses[i].first);
  EXPECT_EQ(field->myChipValueWithoutVig, 5) << "a spot that answers no taps stays";
  EXPECT_FALSE(hub->InteractionUI->activeSelf());
  ExpectMoneyConsistent();

  ASSERT_EQ(undo->lastMoveType.size(), 1u);
  undo->RepeatLastMove();
  EXPECT_EQ(Now(), start);
  ExpectMoneyConsistent();
}

// Each row's bet name finds its spot; names the board does not hold are left out.
TEST_F(BoardCommandsTest, RepeatSetsLastRoundsBetsThenDoublesThem) {
  SetPuck(6);
  LastRound({{"PASSLINE 6", 10},
             {"PASS ODDS", 20},
             {"DONT PASS 6", 10},
             {"DP ODDS", 12},
             {"PLACE 8", 12},
             {"FIELD", 5.9f},
             {"BIG RED", 5}});
  Preset("PLACE 4", 10);
  Preset("PLACE 8", 6); // taken down and set again within the one undo step
  const BoardState start = Now();

  commands->RepeatLastBet(true);
  const StakeMap repeated = {{"PASSLINE", 10}, {"PASS ODDS", 20}, {"DON'T PASS", 10},
                             {"DP ODDS", 12},  {"PLACE 8", 12},   {"FIELD", 5}};
  EXPECT_EQ(Stakes(), repeated) << "the board before the repeat comes down first";
  EXPECT_EQ(RepeatButton(), (Button{true, "Double"}));
  EXPECT_EQ(sounds->played.front(), "AddChips");
  EXPECT_EQ(At("PLACE 8")->Status_Controller.Bet_Status, Bet_Status::ON);
  EXPECT_FALSE(UIMFBet::IsRepeatingBet);
  ExpectMoneyConsistent();
  const BoardState once = Now();

  // A bet that works only with the puck on is working again once doubled.
  At("PLACE 8")->Status_Controller.Set_BetStatus(Bet_Status::OFF);
  commands->RepeatLastBet(false);
  StakeMap doubled = repeated;
  for (auto &[name, stake] : doubled)
    stake *= 2;
  EXPECT_EQ(Stakes(), doubled);
  EXPECT_EQ(At("PLACE 8")->Status_Controller.Bet_Status, Bet_Status::ON);
  ExpectMoneyConsistent();

  ASSERT_EQ(undo->lastMoveType.size(), 2u) << "one undo step per stage";
  undo->RepeatLastMove();
  EXPECT_EQ(Now(), once);
  undo->RepeatLastMove();
  EXPECT_EQ(Now(), start);
  ExpectMoneyConsistent();
}

// History rows spell the don't-pass odds their own ways; each lands on the don't-pass odds spot.
TEST_F(BoardCommandsTest, RepeatPutsDontPassOddsOnTheirOwnSpotHoweverSpelt) {
  SetPuck(6);
  for (const char *spelling : {"DONT PASS ODDS", "DON'T PASS ODDS", "DP ODDS"}) {
    LastRound({{"DONT PASS 6", 10}, {spelling, 12}});
    commands->RepeatLastBet(true);
    EXPECT_EQ(Stakes(), (StakeMap{{"DON'T PASS", 10}, {"DP ODDS", 12}})) << spelling;
    ExpectMoneyConsistent();
    EmptySpots();
    hub->RepeatDouble = false;
  }
}

// The first stage takes a spot down and sets it again; undone in the other order, the put-back would meet
// the table maximum and come out short.
TEST_F(BoardCommandsTest, UndoOfARepeatNearTheMaximumRestoresTheSpot) {
  Preset("PLACE 4", 300);
  LastRound({{"PLACE 4", 400}});
  const BoardState start = Now();
  commands->RepeatLastBet(false);
  ASSERT_EQ(Stakes(), (StakeMap{{"PLACE 4", 400}}));
  undo->RepeatLastMove();
  EXPECT_EQ(Now(), start);
  ExpectMoneyConsistent();
}

TEST_F(BoardCommandsTest, RepeatWithoutLastRoundsBets) {
  Preset("PLACE 4", 10);
  const BoardState start = Now();
  commands->RepeatLastBet(true);
  EXPECT_FALSE(hub->NoHistoryTxtObj->activeSelf()) << "no history at all: nothing happens";

  LastRound({});
  commands->RepeatLastBet(true);
  EXPECT_TRUE(hub->NoHistoryTxtObj->activeSelf());
  EXPECT_EQ(Now(), start);
  EXPECT_EQ(RepeatButton(), (Button{false, "Repeat"}));
  EXPECT_FALSE(UIMFBet::IsRepeatingBet) << "the player's next change puts the button back again";
  EXPECT_TRUE(undo->lastMoveType.empty());
}

// Away from practice tables the bets come from the history of the rolls tab's newest roll.
TEST_F(BoardCommandsTest, RepeatAtOtherTablesAsksTheHistoryOfTheLastRoll) {
  Table().no_of_players = "multiple";
  auto *history = world.scene().CreateObject("history")->AddComponent<DisplayHistoryData>();
  auto *rollData = world.scene().CreateObject("rollData")->AddComponent<RecordingRollData>();
  history->InRollData = rollData;
  auto *rolls = world.scene().CreateObject("rolls")->AddComponent<RollsTab_Core>();
  hub->RollsTab_Core_ = rolls;
  LastRound({{"FIELD", 50}}); // the practice history is not read here

  commands->RepeatLastBet(true);
  EXPECT_TRUE(rollData->asked.empty()) << "no roll yet";

  Velmora::Type::TableRoll older, newest;
  older.roll_number = 6;
  newest.roll_number = 7;
  newest.shooter_number = 3;
  rolls->Rolls = {newest, older};
  commands->RepeatLastBet(true);
  ASSERT_EQ(rollData->asked, std::vector<std::string>{"7/3 7 3 Guest"});
  EXPECT_TRUE(Stakes().empty()) << "nothing moves before the answer";

  rollData->pending(History({{"PLACE 6", 12}}));
  EXPECT_EQ(Stakes(), (StakeMap{{"PLACE 6", 12}}));
  rollData->pending(std::nullopt);
  EXPECT_TRUE(hub->NoHistoryTxtObj->activeSelf());
  EXPECT_EQ(Stakes(), (StakeMap{{"PLACE 6", 12}}));
}

struct RackCase {
  const char *what;
  bool secondStage;
  float lastRound; // the stake of last round's one bet
  bool paid;
};

// The rack is judged before anything moves: in the first stage with what the take-down gives back, in
// the second with the stakes to double. A repeat it cannot pay leaves board, button and undo as they
// were, and the next change is its own undo step.
TEST_F(BoardCommandsTest, ARepeatTheRackCannotPayChangesNothing) {
  const std::vector<RackCase> cases = {
      {"first stage, paid with what comes down", false, 1000, true},
      {"first stage, one chip short", false, 1001, false},
      {"second stage, the rack holds the doubling", true, 500, true},
      {"second stage, one chip short", true, 501, false},
  };
  Table().bet_max = 2000;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    stats->SetBankroll(1000);
    EmptySpots();
    undo->New_Round();
    hub->RepeatDouble = false;
    hub->RepeatBtnTxt->text = "Repeat";
    controller.rackOuts = 0;
    if (c.secondStage) {
      LastRound({{"PLACE 4", c.lastRound}});
      commands->RepeatLastBet(false);
      ASSERT_EQ(At("PLACE 4")->myChipValueWithoutVig, static_cast<int>(c.lastRound));
    } else {
      Preset("PLACE 6", 300);
      LastRound({{"PLACE 4", c.lastRound - 500}, {"PLACE 5", 500}});
    }
    const BoardState start = Now();
    const Button button = RepeatButton();
    const size_t undos = undo->lastMoveType.size();

    commands->RepeatLastBet(false);
    EXPECT_EQ(controller.rackOuts, c.paid ? 0 : 1);
    EXPECT_FALSE(UIMFBet::IsRepeatingBet);
    ExpectMoneyConsistent();
    if (c.paid) {
      EXPECT_NE(Now(), start);
      continue;
    }
    EXPECT_EQ(Now(), start);
    EXPECT_EQ(RepeatButton(), button);
    EXPECT_EQ(undo->lastMoveType.size(), undos);

    MinMax::PlaceBet(rules, hop, 5, Bet_Modifier_From::User, false, false);
    ASSERT_EQ(undo->lastMoveType.size(), undos + 1);
    EXPECT_EQ(undo->lastMoveType.back().LastType, LastTypeUndoMove::MinMaxAdd);
    undo->RepeatLastMove();
    EXPECT_EQ(Now(), start);
  }
}

// While betting is closed no command moves a chip, records an undo step or turns the repeat button.
TEST_F(BoardCommandsTest, CommandsAreRefusedWhileBettingIsClosed) {
  LastRound({{"PLACE 4", 10}});
  Preset("PLACE 6", 12);
  BettingRules::ChipsValue = 5;
  const std::vector<std::pair<const char *, std::function<void()>>> commandsToTry = {
      {"across", [] { BRStaticBetBNR::BetAcrossBtnClick(true); }},
      {"inside off", [] { BRStaticBetBNR::BetInsideBtnClick(false); }},
      {"outside", [] { BRStaticBetBNR::BetOutsideBtnClick(true); }},
      {"repeat", [this] { commands->RepeatLastBet(true); }},
      {"late history",
       [this] {
         const PlayersHistoryAPI history = History({{"PLACE 5", 10}});
         commands->RepeatLastBet(&history);
       }},
  };
  gate->SetGameToNotAllowUserBets();
  for (const bool doubling : {false, true})
    for (const auto &[what, command] : commandsToTry) {
      SCOPED_TRACE(std::string(what) + (doubling ? ", second stage" : ""));
      hub->RepeatDouble = doubling;
      const BoardState start = Now();
      const Button button = RepeatButton();
      sounds->played.clear();
      command();
      EXPECT_EQ(Now(), start);
      EXPECT_EQ(RepeatButton(), button);
      EXPECT_TRUE(undo->lastMoveType.empty());
      EXPECT_TRUE(sounds->played.empty());
    }
  // A bankroll cut takes the bets down even then.
  commands->AllBetsDownClick(true);
  EXPECT_EQ(OnTable(), 0);
}

TEST_F(BoardCommandsTest, HopTotalFollowsTheHopBoardsStakes) {
  MinMax::PlaceBet(rules, hop, 10, Bet_Modifier_From::User, false, false);
  MinMax::PlaceBet(rules, field, 25, Bet_Modifier_From::User, false, false);
  EXPECT_EQ(hub->HopsBoard_BetsValue, 10) << "only the hop board counts";
  MinMax::RemoveAmountChip(hop, 4, Bet_Modifier_From::User, false, true, false);
  EXPECT_EQ(hub->HopsBoard_BetsValue, 6);
  EXPECT_EQ(hub->txt_OpenHopBetsHalf->text, "HOPS & PROPS  6");

  commands->AddToHopeValue(1234, 0, Board_ID::HopTab);
  EXPECT_EQ(hub->txt_OpenHopBetsHalf->text, "HOPS & PROPS  1,240");
  commands->AddToHopeValue(0, 5000, Board_ID::HopTab);
  EXPECT_EQ(hub->HopsBoard_BetsValue, 0) << "never below nothing";
  EXPECT_EQ(hub->txt_OpenHopBetsHalf->text, "HOPS & PROPS  0");
}

TEST_F(BoardCommandsTest, HopPanelOpensWithAClickAndUndoClosesItSilently) {
  auto scale = [this] {
    return hub->HopBetScreen->GetComponent<platform::ui::RectTransform>()->localScale().x;
  };
  commands->OpenHopBetsClick();
  EXPECT_EQ(scale(), 1);
  commands->CloseHopBetsClick(true);
  EXPECT_EQ(scale(), 0);
  EXPECT_EQ(sounds->played, (std::vector<std::string>{"ButtonClick", "ButtonClick"}));

  commands->OpenHopBetsClick();
  sounds->played.clear();
  undo->RepeatLastMove();
  EXPECT_EQ(scale(), 0);
  EXPECT_EQ(sounds->played, std::vector<std::string>{"UndoLastMove"});
}

TEST_F(BoardCommandsTest, SettingsButtonDoesNothingAtAGroupTable) {
  Table().type = "group";
  commands->UpdateSettingBtnClick();
  EXPECT_TRUE(sounds->played.empty());
  Table().type = "private";
  commands->UpdateSettingBtnClick();
  EXPECT_EQ(sounds->played, std::vector<std::string>{"ButtonClick"});
}

} // namespace
