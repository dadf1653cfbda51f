// The practice table's round: the local draw of the dice, the guest's loop through its four states
// with the bets resolved, presented and booked on the device, the round-result timeline in its normal
// and turbo forms with the real calls, and a round left during its chip effects.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PracticeWorld.h"
#include "bets/BettingRules.h"
#include "bets/betsCalculation.h"
#include "platform/tween/Tweens.h"
#include "round/GameManager_Task_UI_Guest_RoundResult.h"
#include "table/Game_SoundsCalls.h"
#include "table/InGame_GameSettings.h"
#include "table/InGame_Message_Manager.h"

namespace {

using betsUtilities::betsCalculation;
using practice_world::PracticeWorld;

// ---- The draw ----

TEST(PracticeDraw, EachValueGivesTheDiceOfItsResidue) {
  struct Case {
    int r, first, second;
  };
  for (const Case c : {Case{0, 1, 1}, Case{1, 2, 1}, Case{5, 6, 1}, Case{6, 1, 2}, Case{7, 2, 2},
                       Case{35, 6, 6}, Case{36, 1, 1}, Case{1234, 5, 2}, Case{43164, 1, 1}, Case{43199, 6, 6}})
    EXPECT_EQ(GameManager_Task_UI_DiceRoll::DiceOf(c.r), std::make_pair(c.first, c.second)) << "r = " << c.r;
}

TEST(PracticeDraw, OverTheWholeRangeEveryPairComesTwelveHundredTimes) {
  std::map<std::pair<int, int>, int> seen;
  for (int r = 0; r < GameManager_Task_UI_DiceRoll::kDrawRange; ++r)
    ++seen[GameManager_Task_UI_DiceRoll::DiceOf(r)];
  ASSERT_EQ(seen.size(), 36u);
  for (const auto &[pair, count] : seen)
    EXPECT_EQ(count, 1200) << pair.first << "-" << pair.second;
}

TEST(PracticeDraw, DrawsFromZeroIntoTheDiceStateWithAFreshRoundRecord) {
  PracticeWorld w;
  for (const auto &[r, dice] : std::vector<std::pair<int, std::pair<int, int>>>{{0, {1, 1}}, {43199, {6, 6}}}) {
    betsCalculation::WinningAmount = 40;
    betsCalculation::LosingAmount = 15;
    w.random->QueueInt(r);
    GameManager_Task_UI_DiceRoll::GetRolledDiceCalculation();
    EXPECT_EQ(std::make_pair(w.dice()->number, w.dice()->number1), dice) << "r = " << r;
    EXPECT_EQ(betsCalculation::WinningAmount, 0);
    EXPECT_EQ(betsCalculation::LosingAmount, 0);
  }
}

// ---- The loop ----

struct RoundSeen {
  float bankrollBefore = 0;
  float net = 0;
  int rows = 0;
};

// Plays one round from open betting: the roll button, then everything up to betting open again.
RoundSeen PlayRound(PracticeWorld &w, int d1, int d2) {
  RoundSeen seen;
  seen.bankrollBefore = w.Bankroll();
  w.Roll(d1, d2);
  w.PressRollButton();
  EXPECT_TRUE(w.UntilState(GameState::DiceRoll));
  EXPECT_TRUE(w.UntilState(GameState::RoundResult));
  EXPECT_TRUE(w.UntilState(GameState::PlaceYourBet));
  EXPECT_TRUE(w.UntilBettingOpen());
  seen.net = w.dice()->LastHistoryAPI.at(w.game()->Get_UserScreenName()).bankroll_changes;
  seen.rows = static_cast<int>(w.hub()->RollsTab_Core_->Rolls.size());
  return seen;
}

TEST(PracticeRound, PlaysItsFourStatesAndBooksEachRoundOnTheDeviceAlone) {
  PracticeWorld w("Money");
  ASSERT_TRUE(w.UntilBettingOpen());
  EXPECT_EQ(w.hub()->CurrentTableDetail->id, "practice-money");
  EXPECT_EQ(w.Bankroll(), 1500);

  // Come-out: the pass line, and a 6 makes the point.
  w.PickChip(ChipType::c25);
  w.Click(w.Middle("PASSLINE"));
  EXPECT_EQ(w.Spot("PASSLINE")->myChipValueWithoutVig, 25);
  w.calls.clear();
  RoundSeen round = PlayRound(w, 2, 4);
  EXPECT_EQ(round.net, 0);
  EXPECT_EQ(w.Bankroll(), 1500);
  EXPECT_EQ(round.rows, 1);
  EXPECT_EQ(w.hub()->RollsTab_Core_->AdditionalPages, 1);
  EXPECT_EQ(betsCalculation::PuckValue, 6);
  EXPECT_EQ(w.calls, (practice_world::Calls{"rank.RefreshGuest(top)", "ranking.Rolled(6)", "rank.Copy"}));
  // Each row keeps the puck its roll was thrown under, which its colour and seven-out rules read.
  const auto newest = [&w] {
    const auto &row = w.hub()->RollsTab_Core_->Rolls.front();
    return std::make_pair(row.puck_number, row.color);
  };
  EXPECT_EQ(newest(), std::make_pair(0, std::string("B")));
  ASSERT_EQ(w.dice()->LastLeaderboard.size(), 1u);

  // A come bet travels to the 8, and the place 6 goes up.
  w.Click(w.Middle("COME"));
  w.Click(w.Middle("PLACE 6"));
  round = PlayRound(w, 4, 4);
  EXPECT_EQ(round.net, 0);
  EXPECT_EQ(round.rows, 2);
  EXPECT_EQ(w.Spot("COME")->GetTotalChipValue(), 0);
  EXPECT_EQ(w.Spot("COME 8")->GetTotalChipValue(), 25);
  EXPECT_EQ(betsCalculation::PuckValue, 6);
  EXPECT_EQ(newest(), std::make_pair(6, std::string("W")));

  // The point is made: the line and the place 6 win, the come bet on the 8 stays.
  round = PlayRound(w, 3, 3);
  EXPECT_GT(round.net, 25);
  EXPECT_EQ(w.Bankroll(), round.bankrollBefore + round.net);
  EXPECT_EQ(w.hub()->GameStatistic->myRack,
            std::max(std::floor(w.Bankroll() - w.hub()->GameStatistic->getBets()), 0.0f));
  EXPECT_EQ(round.rows, 3);
  EXPECT_EQ(w.hub()->RollsTab_Core_->AdditionalPages, 3);
  EXPECT_EQ(w.hub()->RollsTab_Core_->Rolls.front().bankroll_change, round.net);
  EXPECT_EQ(newest(), std::make_pair(6, std::string("G")));
  EXPECT_EQ(w.Spot("COME 8")->GetTotalChipValue(), 25);
  EXPECT_EQ(betsCalculation::PuckValue, 0);

  EXPECT_TRUE(w.socket->emits().empty());
  // Leaving sends nothing and the rebuilt scene sits the player down afresh.
  w.game()->LeaveTable();
  w.world->Frames(2);
  w.Record();
  EXPECT_TRUE(w.UntilBettingOpen());
  EXPECT_EQ(w.hub()->CurrentTableDetail->id, "practice-money");
  EXPECT_EQ(w.Bankroll(), 1500);
  EXPECT_TRUE(w.socket->emits().empty());
}

// ---- The round-result timeline ----

// Forwards to the scene's own calls and keeps the length each one played for.
struct MeasuredCalls : Tovarin::GameManager::Sound::Game_SoundsCalls {
  std::vector<float> diceOut, calls;
  float PlayDiceAreOut(bool turbo) override {
    diceOut.push_back(Game_SoundsCalls::PlayDiceAreOut(turbo));
    return diceOut.back();
  }
  std::pair<float, std::string> PlayCall(const Settings &settings, bool caption) override {
    auto played = Game_SoundsCalls::PlayCall(settings, caption);
    calls.push_back(played.first);
    return played;
  }
};

struct Timeline {
  double diceRoll = -1, roundResult = -1;
  std::map<RoundResultOn, double> at;
  std::string bannerAtPuck;
  double Step(RoundResultOn step) const { return at.count(step) ? at.at(step) : -1; }
};

// One round from the roll button, each step's time as the frame that reached it saw it.
Timeline Watch(PracticeWorld &w, int d1, int d2) {
  Timeline t;
  GameManager_Task_UI_Guest_RoundResult &task = *dynamic_cast<GameManager_Task_UI_Guest_RoundResult *>(
      w.game()->CurrentController->RoundResult->UITask);
  w.Roll(d1, d2);
  w.PressRollButton();
  std::optional<RoundResultOn> last;
  w.world->RunUntil(
      [&] {
        const double now = w.world->Now();
        if (t.diceRoll < 0 && w.State() == GameState::DiceRoll)
          t.diceRoll = now;
        if (t.roundResult < 0 && w.State() == GameState::RoundResult) {
          t.roundResult = now;
          last = std::nullopt;
        }
        if (t.roundResult >= 0 && (!last || *last != task.Debug_TaskOn)) {
          last = task.Debug_TaskOn;
          t.at.emplace(task.Debug_TaskOn, now);
          if (task.Debug_TaskOn == RoundResultOn::PuckAnimation)
            t.bannerAtPuck = w.game()->Message->shownText;
        }
        return t.roundResult >= 0 && w.State() == GameState::PlaceYourBet;
      },
      60);
  return t;
}

constexpr double kFrame = 0.005;

// A table on a fine clock with the calls measured, open for bets.
MeasuredCalls *MeasureCalls(PracticeWorld &w, void (InGame_GameSettings::*callSet)()) {
  w.world->SetFrameTime(kFrame);
  (w.hub()->gameSettings->*callSet)();
  auto *calls = w.world->scene().CreateObject("Calls")->AddComponent<MeasuredCalls>();
  w.game()->CallManager = calls;
  EXPECT_TRUE(w.UntilBettingOpen());
  return calls;
}

TEST(PracticeRoundTimeline, NormalFormWaitsTheRealCallsAndItsOwnTimes) {
  PracticeWorld w("Money");
  MeasuredCalls *calls = MeasureCalls(w, &InGame_GameSettings::SetShortCalls);
  // No bet on the board: the call still plays, the round books 0 and a row.
  const Timeline t = Watch(w, 5, 4);
  ASSERT_EQ(calls->diceOut.size(), 1u);
  ASSERT_EQ(calls->calls.size(), 1u);
  EXPECT_GT(calls->diceOut[0], 0.5f);
  EXPECT_GT(calls->calls[0], 0.5f);
  using S = RoundResultOn;
  EXPECT_NEAR(t.roundResult - t.diceRoll, calls->diceOut[0], kFrame);
  EXPECT_NEAR(t.Step(S::WinEffectAnimation) - t.Step(S::CallSound), calls->calls[0], kFrame);
  EXPECT_NEAR(t.Step(S::DisableWinEffectAnimation) - t.Step(S::WinEffectAnimation), 2, kFrame);
  EXPECT_GE(t.Step(S::DiceAnimationEndEnded) - t.Step(S::DisableWinEffectAnimation), 0.5 - kFrame);
  EXPECT_NEAR(t.Step(S::DiceToTab) - t.Step(S::DiceAnimationEndEnded), 1, kFrame);
  EXPECT_NEAR(t.Step(S::PuckAnimation) - t.Step(S::DiceToTab), 0.1 + 0.5, 2 * kFrame);
  EXPECT_NEAR(t.Step(S::Ended) - t.Step(S::PuckAnimation), 2, kFrame);
  EXPECT_EQ(w.Bankroll(), 1500);
  EXPECT_EQ(w.hub()->RollsTab_Core_->Rolls.size(), 1u);
  EXPECT_EQ(w.hub()->RollsTab_Core_->Rolls.front().bankroll_change, 0);
  EXPECT_EQ(t.bannerAtPuck, "Place Your Bets");
}

TEST(PracticeRoundTimeline, TurboPlaysNoChipEffectsAndEndsInOnePointSevenSeconds) {
  PracticeWorld w("Money");
  MeasuredCalls *calls = MeasureCalls(w, &InGame_GameSettings::SetTurboCalls);
  w.PickChip(ChipType::c25);
  w.Click(w.Middle("FIELD"));
  const Timeline t = Watch(w, 6, 6);
  ASSERT_EQ(calls->calls.size(), 1u);
  using S = RoundResultOn;
  EXPECT_NEAR(t.roundResult - t.diceRoll, calls->diceOut[0], kFrame);
  EXPECT_NEAR(t.Step(S::WinEffectAnimation) - t.Step(S::CallSound), calls->calls[0], kFrame);
  EXPECT_NEAR(t.Step(S::DisableWinEffectAnimation) - t.Step(S::WinEffectAnimation), 0.35, kFrame);
  EXPECT_GE(t.Step(S::DiceAnimationEndEnded) - t.Step(S::DisableWinEffectAnimation), 0.1 - kFrame);
  EXPECT_NEAR(t.Step(S::Ended) - t.Step(S::DiceAnimationEndEnded), 1.7, 4 * kFrame);
  EXPECT_NEAR(t.Step(S::PuckAnimation) - t.Step(S::DiceToTab), 0.1 + 0.1, 2 * kFrame);
  // The field's 12 pays triple here; turbo shows no banner of its own.
  EXPECT_EQ(w.Bankroll(), 1500 + 75);
  EXPECT_NE(t.bannerAtPuck, "Place Your Bets");
}

TEST(PracticeRoundTimeline, StepModePerformsOneStepAtATime) {
  {
    const GameManager_Task_UI_Guest_RoundResult constructed;
    EXPECT_EQ(constructed.AdditionalTimeWinAnim, 2);
    EXPECT_EQ(constructed.TimerDisableWinEffect, 0.5f);
    EXPECT_EQ(constructed.TimerToWaitAfterEndAnimationsEnded, 1);
    EXPECT_EQ(constructed.TimerDiceToTabAnim, 0.5f);
    EXPECT_EQ(constructed.TimeForWaitForThePuck, 2);
    EXPECT_TRUE(constructed.Debugging);
  }
  PracticeWorld w("Money");
  ASSERT_TRUE(w.UntilBettingOpen());
  auto *task = dynamic_cast<GameManager_Task_UI_Guest_RoundResult *>(
      w.game()->CurrentController->RoundResult->UITask);
  // The app's configuration is the process's own: put back whatever happens here.
  struct StepModeOff {
    bool &on;
    ~StepModeOff() { on = false; }
  } restore{task->Debugging};
  task->Debugging = true;
  w.PickChip(ChipType::c25);
  w.Click(w.Middle("PASSLINE"));
  w.Roll(3, 4);
  w.PressRollButton();
  using S = RoundResultOn;
  ASSERT_TRUE(w.world->RunUntil([&] { return task->Debug_TaskOn == S::DiceAnimationStartEnded; }, 30));
  // Nothing goes on by itself.
  w.world->RunFor(10);
  EXPECT_EQ(task->Debug_TaskOn, S::DiceAnimationStartEnded);
  for (S next : {S::CallSound, S::WinEffectAnimation, S::DisableWinEffectAnimation}) {
    task->GoOnNextSubTask();
    EXPECT_EQ(task->Debug_TaskOn, next);
  }
  EXPECT_FALSE(task->OnWinEffect);
  task->GoOnNextSubTask();
  ASSERT_TRUE(w.world->RunUntil([&] { return task->Debug_TaskOn == S::DiceAnimationEndEnded; }, 30));
  EXPECT_EQ(w.Bankroll(), 1500);
  // The booking and what follows it come together.
  task->GoOnNextSubTask();
  EXPECT_EQ(task->Debug_TaskOn, S::DiceToTab);
  EXPECT_EQ(w.Bankroll(), 1525);
  EXPECT_EQ(w.calls, (practice_world::Calls{"rank.RefreshGuest(top)", "ranking.Rolled(7)"}));
  task->GoOnNextSubTask();
  EXPECT_EQ(task->Debug_TaskOn, S::PuckAnimation);
  EXPECT_EQ(w.State(), GameState::RoundResult);
  task->GoOnNextSubTask();
  EXPECT_EQ(w.State(), GameState::PlaceYourBet);
  EXPECT_TRUE(w.UntilBettingOpen());
}

TEST(PracticeRoundTimeline, LeftDuringTheChipEffectsEndsThemAndHidesTheBannerUnbooked) {
  PracticeWorld w("Money");
  w.hub()->gameSettings->SetShortCalls();
  ASSERT_TRUE(w.UntilBettingOpen());
  w.PickChip(ChipType::c25);
  w.Click(w.Middle("PASSLINE"));
  auto *task = dynamic_cast<GameManager_Task_UI_Guest_RoundResult *>(
      w.game()->CurrentController->RoundResult->UITask);
  w.Roll(3, 4);
  w.PressRollButton();
  ASSERT_TRUE(w.world->RunUntil([&] { return task->OnWinEffect; }, 30));
  w.world->RunFor(0.5);
  w.game()->ExitGame();
  EXPECT_FALSE(task->OnWinEffect);
  EXPECT_FALSE(task->OnTask());
  EXPECT_FALSE(w.game()->Message->Active);
  EXPECT_FALSE(w.game()->Footer->Shown);
  w.world->RunFor(5);
  EXPECT_EQ(w.Bankroll(), 1500);
  EXPECT_TRUE(w.hub()->RollsTab_Core_->Rolls.empty());
  EXPECT_EQ(w.hub()->RollsTab_Core_->AdditionalPages, 0);
}

} // namespace
