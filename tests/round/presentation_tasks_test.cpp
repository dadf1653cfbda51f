// The presentation tasks in their slots, as the app configures them, on the manual clock: the round
// result's steps and waits in every mode, the catch-up of a presentation cut short at each step, step
// mode, and the place-your-bets and my-bets presentations.

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "bets/BetSpotView.h"
#include "bets/BetsStatus_Scriptable_Basic.h"
#include "bets/BetsStatus_Scriptable_Basic_Puck.h"
#include "bets/BetsStatus_Scriptable_Contracted.h"
#include "bets/BoardData.h"
#include "bets/InGame_BetsNew_Travelling.h"
#include "bets/MainBetsRules.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "bets/betsCalculation.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioSink.h"
#include "round/InGame_DiceRolling_AnimationController.h"
#include "round/ResultEffect.h"
#include "round/RoundBoard.h"
#include "support/RoundWorld.h"
#include "table/InGame_PlayerStatistics.h"

namespace {

using json = nlohmann::json;
using round_world::Board;
using round_world::RoundWorld;
using Step = std::pair<RoundResultOn, double>;

// Labels for the timelines that Describe builds. The switch has no default, so a value without a
// case reaches the return at the end, and a new step needs its label here before it can be read in
// an expected line.
const char *Name(RoundResultOn step) {
  switch (step) {
  case RoundResultOn::DiceAnimationStart:
    return "dice start";
  case RoundResultOn::DiceAnimationStartEnded:
    return "dice start ended";
  case RoundResultOn::CallSound:
    return "call";
  case RoundResultOn::DiceAnimationEnd:
    return "dice end";
  case RoundResultOn::DiceAnimationEndEnded:
    return "dice end ended";
  case RoundResultOn::PuckAnimation:
    return "puck";
  case RoundResultOn::WinEffectAnimation:
    return "chip effects";
  case RoundResultOn::DisableWinEffectAnimation:
    return "effects ended";
  case RoundResultOn::DiceToTab:
    return "dice to tab";
  case RoundResultOn::Ended:
    return "ended";
  }
  return "";
}

// A result of a roll of 3 and 3 at the come-out: the place bet wins 14 and stays at 12, the come bar's
// 10 stays for its travel to the 6.
json WinningResult() {
  // RoundResultData supplies a complete result with a net of 14, and then the roll and both bet
  // lists are replaced. The place bet is decided ("W"); the come bet has an empty result and
  // amount 0, and its new place on the 6 comes from bets_unparseNew.
  json d = RoundWorld::RoundResultData(14);
  d["roll"] = {{"dice_one", 3}, {"dice_two", 3}, {"puck_number", 0}};
  d["bets_unparsedResult"] = json::array(
      {{{"bet_type", "Place"}, {"place_number", 6}, {"amount", 14}, {"bet_amount", 12}, {"result", "W"}},
       {{"bet_type", "COME"}, {"amount", 0}, {"bet_amount", 10}, {"result", ""}}});
  d["bets_unparseNew"] =
      json::array({{{"bet_type", "COME"}, {"place_number", 6}, {"bet_amount", 10}, {"is_contracted", true}}});
  return d;
}

// Notes each step the presentation reaches, with the seconds since `from`; the server opens the next
// round as soon as it is asked.
std::vector<Step> StepsFor(RoundWorld &w, const GameManager_Task_UI_RoundResult &task, double seconds,
                           double from) {
  // The list starts with the step the task is already on, so a step entered at once is listed at
  // 0.00. That is how the owner in turbo gets "call @0.00". Times are rounded to hundredths to
  // absorb the error of summed frame times.
  std::vector<Step> seen{{task.Debug_TaskOn, std::round((w.world->Now() - from) * 100) / 100}};
  const double until = w.world->Now() + seconds;
  // The small tolerance stops the loop from running one frame too many when the summed frame times
  // end a hair below the target.
  while (w.world->Now() < until - 1e-9) {
    w.world->Frame();
    // The answer is offered on each frame and its outcome is not checked, because the frame in
    // which the request goes out depends on the mode and the length of the call.
    w.Answer("place-your-bets", true);
    // The step is sampled once a frame and listed when it differs from the last one. A step that
    // begins and ends within a single frame is therefore not listed: no timeline has "dice start
    // ended", although step mode does stop there.
    if (task.Debug_TaskOn != seen.back().first)
      seen.emplace_back(task.Debug_TaskOn, std::round((w.world->Now() - from) * 100) / 100);
  }
  return seen;
}

// Joins the steps into one line that can be compared with a literal, so a failure prints both
// whole timelines. The steps {CallSound, 0} and {Ended, 3.1} become "call @0.00, ended @3.10".
std::string Describe(const std::vector<Step> &steps) {
  std::string out;
  for (const auto &[step, at] : steps) {
    char time[16];
    std::snprintf(time, sizeof time, "%.2f", at);
    out += std::string(out.empty() ? "" : ", ") + Name(step) + " @" + time;
  }
  return out;
}

struct Timeline {
  const char *name;
  UserStatus kind;
  bool turbo;
  float call;   // L
  bool withWin; // a winning bet on the board: the effects take D = 3.2 s
  const char *steps;
};

// Outside turbo the waits after the effects are fixed: 1.5 s, 1 s, 0.5 s and 2 s, whatever L and D
// are. In turbo a win adds nothing, and the puck follows the end of the effects by 1.5 s with or
// without dice. A changed wait shifts every later time in its row.
TEST(RoundResultPresentation, StepsAndWaitsFollowTheCallTheEffectsAndTheMode) {
  const Timeline timelines[] = {
      {"owner, no bets (D = 0)", UserStatus::Admin_Private, false, 1.5f, false,
       "dice start @0.00, call @0.70, chip effects @2.20, effects ended @4.20, dice end ended @5.70, "
       "dice to tab @6.70, puck @7.20, ended @9.20"},
      {"owner, a win (D = 3.2)", UserStatus::Admin_Private, false, 2, true,
       "dice start @0.00, call @0.70, chip effects @2.70, effects ended @7.90, dice end ended @9.40, "
       "dice to tab @10.40, puck @10.90, ended @12.90"},
      {"admin in turbo", UserStatus::Admin_Group, true, 1.5f, true,
       "dice start @0.00, call @0.50, effects ended @2.00, dice end ended @2.50, puck @3.50, ended @3.60"},
      {"owner in turbo: no dice", UserStatus::Admin_Private, true, 1.5f, true,
       "call @0.00, effects ended @1.50, puck @3.00, ended @3.10"},
  };
  // Each row gets its own world, so the clock, board, settings and recorded calls of one mode
  // cannot reach the next.
  for (const auto &t : timelines) {
    SCOPED_TRACE(t.name);
    RoundWorld w;
    Board board(w);
    w.parts.stickCalls->callLength = t.call;
    if (t.turbo)
      w.parts.settings->SetTurboCalls();
    ASSERT_TRUE(w.OpenBetting(t.kind));
    if (t.kind == UserStatus::Admin_Group)
      w.Controller().HandleUserAddPlayerOnline("bob", true, false);
    board.Stake("PLACE 6", 12);
    ASSERT_TRUE(w.ToTheRoll());
    ASSERT_TRUE(w.Answer("roll-dice", true));
    json result = t.withWin ? WinningResult() : RoundWorld::RoundResultData(0);
    // The clock is read after the roll is answered and just before the result is pushed. No frame
    // runs in between, so 0.00 in the timeline is the moment the result arrives.
    const double from = w.world->Now();
    // Opening the round may already have put up its own "Place Your Bets". Only the entries from
    // this index on belong to the result.
    const std::size_t shownBefore = w.shown.size();
    w.PushRoundResult(result);
    ASSERT_EQ(w.State(), GameState::RoundResult);
    // The group admin and the owner have separate presentation objects. The one read here must
    // belong to the controller that is running, or its step would not follow this round.
    auto &task = t.kind == UserStatus::Admin_Group ? w.objects->adminPresentation.roundResult
                                                   : w.objects->ownerPresentation.roundResult;
    // 14 s is longer than the longest row, which ends at 12.90, so the state check below finds the
    // round already moved on.
    const auto steps = StepsFor(w, task, 14, from);
    EXPECT_EQ(Describe(steps), t.steps);
    EXPECT_EQ(w.State(), GameState::PlaceYourBet);
    // The call was heard once, with its caption; turbo shows no chips and no banner of its own.
    EXPECT_EQ(std::count(w.calls.begin(), w.calls.end(),
                         "call.Roll(" + std::string(t.withWin ? "3,3" : "3,4") + ",caption)"),
              1);
    const bool bannerShown = std::any_of(w.shown.begin() + static_cast<long>(shownBefore), w.shown.end(),
                                         [](const auto &s) { return s.text == "Place Your Bets"; });
    EXPECT_EQ(bannerShown, !t.turbo);
  }
}

TEST(RoundResultPresentation, TheResultIsOnTheBoardAndTurboStillSoundsAWin) {
  RoundWorld w;
  Board board(w);
  w.parts.settings->SetTurboCalls();
  ASSERT_TRUE(w.OpenBetting(UserStatus::Admin_Group));
  board.Stake("PLACE 6", 12);
  board.Stake("COME", 10);
  ASSERT_TRUE(w.ToTheRoll());
  auto sink = std::make_shared<platform::audio::RecordingAudioSink>();
  // The recording sink is put in after the stakes and the roll, so the clips counted below are
  // those from the result onwards.
  platform::audio::ScopedAudioBackend audio{sink};
  w.PushRoundResult(WinningResult());
  // The board holds the result from the start; no chip flies in turbo.
  EXPECT_EQ(board["PLACE 6"]->BetResult, 14);
  EXPECT_EQ(board["PLACE 6"]->myChipValue(), 12);
  w.world->RunFor(0.25);
  // The assertion also shows that the next round is requested within the first 0.25 s of the
  // presentation, not at its end.
  ASSERT_TRUE(w.Answer("place-your-bets", true));
  // 0.25 + 1.85 puts the checks at 2.10 s. In the group admin's turbo timeline that lies after the
  // effects ended at 2.00 and before the puck at 3.50.
  w.world->RunFor(1.85);
  EXPECT_EQ(w.parts.presentation.effect->ComeChip.get(), nullptr);
  const auto clips = sink->Clips();
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "ChipsWin"), 1);
  ASSERT_TRUE(w.UntilState(GameState::PlaceYourBet, 5));
  // Tidied, travelled, the puck on the 6.
  EXPECT_EQ(board["PLACE 6"]->BetResult, 0);
  EXPECT_EQ(board["COME"]->myChipValue(), 0);
  EXPECT_EQ(board["COME 6"]->myChipValue(), 10);
  EXPECT_EQ(board["COME 6"]->Status_Controller.Get_Status(), Bet_Status::Contracted);
  EXPECT_EQ(betsUtilities::betsCalculation::PuckValue, 6);
  // PuckValue is static and outlives the RoundWorld. Left at 6, it would give the next test in
  // this process a point it never rolled.
  betsUtilities::betsCalculation::PuckValue = 0;
}

TEST(RoundResultPresentation, AMemberPresentsTheResultAndAnnouncesTheNextRound) {
  RoundWorld w;
  w.parts.settings->SetTurboCalls();
  w.Enter(UserStatus::User_Group);
  auto &task = w.objects->memberPresentation.roundResult;
  Velmora::Events::EventGenericMessageArgs result;
  result.payload.d =
      velmora::wire::ReadRecord<Velmora::Type::GenericMessageData>(RoundWorld::RoundResultData(-5));
  // The task takes its result from the game manager, not from an argument, so it has to be stored
  // before DoTask. With nothing stored DoTask refuses, as the next test shows.
  w.parts.game->SetRoundResult(result);
  std::vector<TaskOutputUI> outcomes;
  const double from = w.world->Now();
  ASSERT_TRUE(task.DoTask(w.parts.game, [&](TaskOutputUI o) { outcomes.push_back(o); }));
  // StepsFor is what moves the clock here, so this check has to stand before the one on outcomes:
  // Done is reported only while those 5 s run.
  EXPECT_EQ(
      Describe(StepsFor(w, task, 5, from)),
      "dice start @0.00, call @0.50, effects ended @2.00, dice end ended @2.50, puck @3.50, ended @3.60");
  EXPECT_EQ(outcomes, std::vector<TaskOutputUI>{TaskOutputUI::Done});
  EXPECT_TRUE(w.Controller().SentPlaceYourBetsRequest);
  betsUtilities::betsCalculation::PuckValue = 0;
}

TEST(RoundResultPresentation, WithoutAStoredResultItDoesNotStart) {
  RoundWorld w;
  w.Enter(UserStatus::User_Group);
  w.parts.game->SetRoundResult(std::nullopt);
  std::vector<TaskOutputUI> outcomes;
  EXPECT_FALSE(w.objects->memberPresentation.roundResult.DoTask(
      w.parts.game, [&](TaskOutputUI o) { outcomes.push_back(o); }));
  // The refusal is reported twice over, by the return value and by one MissingStuff to the
  // callback. The task is then not left running.
  EXPECT_EQ(outcomes, std::vector<TaskOutputUI>{TaskOutputUI::MissingStuff});
  EXPECT_FALSE(w.objects->memberPresentation.roundResult.OnTask());
}

// Step mode: each GoOnNextSubTask takes one step; the presentation then is cut short by the state
// being left. Whatever step it had reached, the board ends as a presentation run to its end leaves it.
TEST(RoundResultPresentation, CutShortAtAnyStepItCatchesUpTheBoardAndTidiesTheScreen) {
  // The index of a step is also the number of moves needed to reach it. Index 0 is the start,
  // index 1 comes by time alone, and each later one needs one GoOnNextSubTask. WinEffectAnimation
  // at index 3 thus takes the first second and two calls.
  const RoundResultOn order[] = {RoundResultOn::DiceAnimationStart,
                                 RoundResultOn::DiceAnimationStartEnded,
                                 RoundResultOn::CallSound,
                                 RoundResultOn::WinEffectAnimation,
                                 RoundResultOn::DisableWinEffectAnimation,
                                 RoundResultOn::DiceAnimationEndEnded,
                                 RoundResultOn::DiceToTab,
                                 RoundResultOn::PuckAnimation};
  for (std::size_t target = 0; target < std::size(order); ++target) {
    SCOPED_TRACE(Name(order[target]));
    RoundWorld w;
    Board board(w);
    auto &task = w.objects->ownerPresentation.roundResult;
    // Step mode is switched on before the result arrives, so the presentation never gets to run
    // ahead on its own waits.
    task.Debugging = true;
    ASSERT_TRUE(w.OpenBetting());
    board.Stake("PLACE 6", 12);
    board.Stake("COME", 10);
    ASSERT_TRUE(w.ToTheRoll());
    w.PushRoundResult(WinningResult());
    // One step a call, each after the dice's own parts are over.
    if (target >= 1)
      w.world->RunFor(1);
    // The 1.1 s after each call matter for DiceAnimationEndEnded: the call only starts the end
    // part of the dice, and the step changes when that part is over.
    for (std::size_t step = 2; step <= target; ++step) {
      task.GoOnNextSubTask();
      w.world->RunFor(1.1);
    }
    ASSERT_EQ(task.Debug_TaskOn, order[target]);
    // The first step is left out because the start part of the dice is still playing there and
    // moves to DiceAnimationStartEnded when it ends, even in step mode.
    if (target >= 1) {
      w.world->RunFor(3);
      EXPECT_EQ(task.Debug_TaskOn, order[target]) << "nothing moves on by itself";
    }

    w.Controller().SwitchToState(w.Controller().PlaceYourBets, true, true);
    w.world->RunFor(0.3);
    EXPECT_FALSE(task.OnTask());
    EXPECT_EQ(board["PLACE 6"]->BetResult, 0) << "the chip effects are ended";
    EXPECT_EQ(board["PLACE 6"]->myChipValue(), 12);
    EXPECT_EQ(w.parts.presentation.effect->ComeChip.get(), nullptr);
    EXPECT_EQ(board["COME"]->myChipValue(), 0) << "the come bet travelled";
    EXPECT_EQ(board["COME 6"]->myChipValue(), 10);
    EXPECT_EQ(betsUtilities::betsCalculation::PuckValue, 6) << "the puck is on the point";
    // Either no dice animation is set or the last one has stopped; both count as tidy.
    EXPECT_FALSE(w.parts.presentation.dice->CurrentAnim != nullptr &&
                 w.parts.presentation.dice->CurrentAnim->IsPlayingAnim);
    EXPECT_EQ(w.State(), GameState::PlaceYourBet);
    EXPECT_TRUE(w.Controller().SentPlaceYourBetsRequest) << "the next round counts as announced";
    // The reset belongs inside the loop, since the next pass would otherwise start with the puck
    // already on the 6 and its check would prove nothing.
    betsUtilities::betsCalculation::PuckValue = 0;
  }
}

TEST(RoundResultPresentation, LeftWhileTheCallPlaysEverythingHappensAtOnceAndTheScreenIsTidy) {
  RoundWorld w;
  Board board(w);
  w.parts.stickCalls->callLength = 3;
  ASSERT_TRUE(w.OpenBetting());
  board.Stake("PLACE 6", 12);
  board.Stake("COME", 10);
  ASSERT_TRUE(w.ToTheRoll());
  w.PushRoundResult(WinningResult());
  // The call starts at 0.70 and lasts 3 s here, so at 1 s it is still playing and neither the
  // effects nor the travel have had their turn.
  w.world->RunFor(1);
  ASSERT_EQ(w.objects->ownerPresentation.roundResult.Debug_TaskOn, RoundResultOn::CallSound);
  // Exit is called on the state itself and no frame runs before the next checks, so the footer,
  // the panel, the travel and the chips must be settled inside that call. The puck value alone is
  // read two frames later.
  w.objects->ownerStates.roundResult.Exit();
  EXPECT_FALSE(w.parts.footer->Shown);
  EXPECT_FALSE(w.parts.message->Active);
  EXPECT_EQ(board["COME 6"]->myChipValue(), 10);
  EXPECT_EQ(board["PLACE 6"]->BetResult, 0);
  EXPECT_TRUE(w.Controller().SentPlaceYourBetsRequest);
  w.world->Frames(2);
  EXPECT_EQ(betsUtilities::betsCalculation::PuckValue, 6);
  betsUtilities::betsCalculation::PuckValue = 0;
}

TEST(RoundResultPresentation, InStepModeEachCallTakesOneStepAndNothingWhenOff) {
  {
    RoundWorld w;
    auto &task = w.objects->ownerPresentation.roundResult;
    task.Debugging = true;
    ASSERT_TRUE(w.OpenBetting());
    ASSERT_TRUE(w.ToTheRoll());
    w.PushRoundResult();
    w.world->RunFor(1);
    const RoundResultOn walk[] = {RoundResultOn::CallSound, RoundResultOn::WinEffectAnimation,
                                  RoundResultOn::DisableWinEffectAnimation};
    for (RoundResultOn step : walk) {
      task.GoOnNextSubTask();
      EXPECT_EQ(task.Debug_TaskOn, step);
      // Two seconds are longer than the 1.5 s call, so a step that still followed its own timer
      // would show up here.
      w.world->RunFor(2);
      EXPECT_EQ(task.Debug_TaskOn, step);
    }
    // The end part of the dice runs under the step before; its end is the next step.
    task.GoOnNextSubTask();
    w.world->RunFor(1.1);
    EXPECT_EQ(task.Debug_TaskOn, RoundResultOn::DiceAnimationEndEnded);
    task.GoOnNextSubTask();
    EXPECT_EQ(task.Debug_TaskOn, RoundResultOn::DiceToTab);
    task.GoOnNextSubTask();
    EXPECT_EQ(task.Debug_TaskOn, RoundResultOn::PuckAnimation);
    EXPECT_EQ(w.State(), GameState::RoundResult);
    task.GoOnNextSubTask();
    EXPECT_EQ(task.Debug_TaskOn, RoundResultOn::Ended);
    EXPECT_FALSE(task.OnTask());
  }
  // With step mode off the call changes nothing.
  RoundWorld off;
  ASSERT_TRUE(off.OpenBetting());
  ASSERT_TRUE(off.ToTheRoll());
  off.PushRoundResult();
  // At 0.1 s the start part of the dice is still playing, well before the call at 0.70, so a step
  // change here could come only from GoOnNextSubTask.
  off.world->RunFor(0.1);
  off.objects->ownerPresentation.roundResult.GoOnNextSubTask();
  EXPECT_EQ(off.objects->ownerPresentation.roundResult.Debug_TaskOn, RoundResultOn::DiceAnimationStart);
  betsUtilities::betsCalculation::PuckValue = 0;
}

TEST(PlaceYourBetsPresentation, TheBannerShowsOnlyWhenTheRoundWasNotAnnounced) {
  RoundWorld w;
  w.Enter(UserStatus::Admin_Private);
  ASSERT_TRUE(w.Answer("place-your-bets", true));
  w.world->Frame();
  EXPECT_EQ(w.Banner(), "Place Your Bets");
  EXPECT_TRUE(w.parts.message->Active);
  EXPECT_FALSE(w.parts.footer->Shown);
  // The banner's wait is held between two checks: betting is still closed after 1.96 s and open
  // after 2.00 s. A wait that is a few frames shorter or longer fails one of them.
  w.world->RunFor(1.96);
  EXPECT_FALSE(w.BettingOpen());
  w.world->RunFor(0.04);
  EXPECT_TRUE(w.BettingOpen());
  EXPECT_FALSE(w.parts.message->Active);
  EXPECT_TRUE(w.parts.footer->Shown);
  EXPECT_EQ(w.parts.rollBtn->shownType, RollBtnType::RngRoll);

  // Announced by the result just presented: no banner, the roll button at the end of the frame the
  // state began in.
  ASSERT_TRUE(w.ToTheRoll());
  ASSERT_TRUE(w.Answer("roll-dice", true));
  w.PushRoundResult();
  w.world->RunFor(0.25);
  ASSERT_TRUE(w.Answer("place-your-bets", true));
  // Counted after the request is answered and while the dice are still shown, so the banner of the
  // result's dice-to-tab step falls inside the range checked below.
  const std::size_t banners = w.shown.size();
  ASSERT_TRUE(w.UntilState(GameState::PlaceYourBet, 15));
  EXPECT_TRUE(w.BettingOpen());
  EXPECT_TRUE(w.parts.footer->Shown);
  // The result's own "Place Your Bets" came at its dice-to-tab step; none came after it.
  ASSERT_GT(w.shown.size(), banners);
  EXPECT_EQ(w.shown.back().text, "Place Your Bets");
  // Three seconds are longer than the 2 s banner wait, which leaves room for a second banner to
  // appear and be counted.
  w.world->RunFor(3);
  EXPECT_EQ(std::count_if(w.shown.begin() + static_cast<long>(banners), w.shown.end(),
                          [](const auto &shown) { return shown.text == "Place Your Bets"; }),
            1);
  // Leaving place-your-bets forgets the announcement.
  w.PressRoll();
  EXPECT_FALSE(w.Controller().SentPlaceYourBetsRequest);
  betsUtilities::betsCalculation::PuckValue = 0;
}

TEST(PlaceYourBetsPresentation, TheGroupAdminsRollButtonCountsThePlayersReadyWithHim) {
  RoundWorld w;
  w.Enter(UserStatus::Admin_Group);
  for (const char *name : {"bob", "cat", "dan"})
    w.Controller().HandleUserAddPlayerOnline(name, true, false);
  ASSERT_TRUE(w.Answer("place-your-bets", true));
  ASSERT_TRUE(w.Until([&] { return w.BettingOpen(); }, 3));
  EXPECT_EQ(w.parts.rollBtn->shownType, RollBtnType::GroupAdminRoll);
  // The three others make up the table count, which leaves the admin out. The ready count of 1 is
  // the admin himself.
  EXPECT_EQ(w.parts.rollBtn->tablePlayers, 3);
  EXPECT_EQ(w.parts.rollBtn->readyPlayers, 1);
  EXPECT_FALSE(w.parts.rollBtn->readySound);
}

TEST(MyBetsPresentation, AtAPracticeTableEveryStakedBetIsTakenAndGlowsUnlessInTurbo) {
  for (bool turbo : {false, true}) {
    SCOPED_TRACE(turbo ? "turbo" : "normal");
    RoundWorld w;
    Board board(w);
    if (turbo)
      w.parts.settings->SetTurboCalls();
    board.Stake("PLACE 6", 12);
    board.Stake("FIELD", 5);
    w.Enter(UserStatus::Guest);
    ASSERT_TRUE(w.Until([&] { return w.BettingOpen(); }, 3));
    w.PressRoll();
    // In turbo the press passes through my-bets within the same call: no bet is collected, no chip
    // glows and the dice roll has already begun, so the timing checks below do not apply.
    if (turbo) {
      EXPECT_EQ(w.State(), GameState::DiceRoll) << "done at once";
      EXPECT_TRUE(w.parts.dice->MyBets.bets.empty());
      EXPECT_EQ(board["PLACE 6"]->ChipGlow, nullptr);
      continue;
    }
    EXPECT_EQ(w.State(), GameState::MyBets);
    EXPECT_EQ(w.parts.dice->MyBets.bets.size(), 2u);
    ASSERT_NE(board["PLACE 6"]->ChipGlow, nullptr);
    EXPECT_NE(board["FIELD"]->ChipGlow, nullptr);
    EXPECT_EQ(board["COME"]->ChipGlow, nullptr);
    // The glow lasts about half a second: the state still holds at 0.48 s and has moved on at 0.52
    // s.
    w.world->RunFor(0.48);
    EXPECT_EQ(w.State(), GameState::MyBets);
    w.world->RunFor(0.04);
    EXPECT_EQ(w.State(), GameState::DiceRoll);
  }
}

} // namespace
