/*
 * Resolves the practice table's bets locally and then presents the result as a chain of timed
 * steps. StartDiceAnimation runs the payouts and the first half of the dice animation; when that
 * half ends, the base class starts AfterStartDiceAnimationEnded, and after the second half
 * AfterEndDiceAnimationEnded. Each step does its work at once and returns the seconds to wait
 * before the next. The steps share total_, which BookingStep must set before the travel and puck
 * steps use it.
 */
#include "round/GameManager_Task_UI_Guest_RoundResult.h"

#include <map>
#include <string>

#include "bets/BettingRules.h"
#include "bets/CommonPayouts.h"
#include "bets/InGame_BetsNew_Travelling.h"
#include "bets/betsCalculation.h"
#include "history/AllMangerOn.h"
#include "history/RankTab_Core.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "round/RoundResultSteps.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_Message_Manager.h"
#include "table/SoundManager.h"
#include "table/UIManager.h"

using betsUtilities::betsCalculation;
using round_result::Travel;
using round_result::Wait;
using Tovarin::InGame::DiceAnimations::DiceAnim;

bool GameManager_Task_UI_Guest_RoundResult::DoTask(GameManager *manager, TaskDone done) {
  if (!GameManager_Task_UI_Template::DoTask(manager, std::move(done)))
    return false;
  if (UIManager::ins != nullptr)
    UIManager::ins->DespawnMyBetsF(nullptr);
  if (InGame_BetsNew_Travelling *travel = Travel())
    travel->Reset_LastCome();
  StartDiceAnimation();
  return true;
}

// Runs once from StartDiceAnimation and again for each dice part, so it has to be repeatable: the
// net is assigned to the history entry, not added. With 30 won and 10 lost, the entry holds 20
// after every call.
GameManager_Task_UI_Guest_RoundResult::Settings GameManager_Task_UI_Guest_RoundResult::Get_DiceSettings() {
  const DiceManager *dice = DiceManager::ins;
  Settings settings;
  settings.DiceNumber1 = dice != nullptr ? dice->number : 0;
  settings.DiceNumber2 = dice != nullptr ? dice->number1 : 0;
  settings.WinLoss = betsCalculation::WinningAmount - betsCalculation::LosingAmount;
  settings.IsPuckOn = betsCalculation::PuckValue != 0;
  settings.RollSound = round_result::ChosenRollSound();
  if (DiceManager::ins != nullptr && Manager() != nullptr)
    DiceManager::ins->LastHistoryAPI[Manager()->Get_UserScreenName()].bankroll_changes = settings.WinLoss;
  return settings;
}

void GameManager_Task_UI_Guest_RoundResult::StartDiceAnimation() {
  GameManager *game = Manager();
  if (game != nullptr && game->Message != nullptr)
    game->Message->ShowPanel();
  if (DiceManager *dice = DiceManager::ins; dice != nullptr && game != nullptr) {
    // The payout rules append the round's bets to the player's fresh entry.
    dice->LastHistoryAPI = {{game->Get_UserScreenName(), PlayersHistoryAPI{}}};
    if (CommonPayouts::ins != nullptr)
      CommonPayouts::ins->GetCommonPayOut();
  }
  // Called for its side effect, the net in the history entry; the returned settings are not needed
  // here. It follows the payout pass because it reads the winning and losing totals.
  Get_DiceSettings();
  Debug_TaskOn = RoundResultOn::DiceAnimationStart;
  PlayDicePart(DiceAnim::Start, true);
}

double GameManager_Task_UI_Guest_RoundResult::WinEffectStep() {
  Debug_TaskOn = RoundResultOn::WinEffectAnimation;
  // Set in turbo too, although no chip effect is started there; a forced end then still calls
  // DisableWinEffect.
  OnWinEffect = true;
  if (!TurboMode())
    return (DiceManager::ins != nullptr ? DiceManager::ins->SetWinEffect() : 0.0f) + AdditionalTimeWinAnim;
  // Tests the winnings alone, not the net: with 10 won and 50 lost the sound still plays, though
  // WinLoss is -40.
  if (betsCalculation::WinningAmount > 0)
    if (SoundManager *sounds = SoundManager::instance)
      sounds->playForOneShot(sounds->ChipsWinClip, sounds->gamesoundsVol);
  return kTurboWinWait;
}

double GameManager_Task_UI_Guest_RoundResult::DisableWinEffectStep() {
  Debug_TaskOn = RoundResultOn::DisableWinEffectAnimation;
  if (DiceManager::ins != nullptr)
    DiceManager::ins->DisableWinEffect();
  OnWinEffect = false;
  return TurboMode() ? kTurboDisableWait : TimerDisableWinEffect;
}

double GameManager_Task_UI_Guest_RoundResult::BookingStep() {
  const DiceManager *dice = DiceManager::ins;
  // Kept for AfterBookingStep and PuckStep: dice of 4 and 3 give 7. It stays 0 when there is no
  // DiceManager.
  total_ = dice != nullptr ? dice->number + dice->number1 : 0;
  Debug_TaskOn = RoundResultOn::DiceToTab;
  if (DiceManager::ins != nullptr)
    DiceManager::ins->GetDiceResult();
  return kBookingWait;
}

double GameManager_Task_UI_Guest_RoundResult::AfterBookingStep() {
  const bool turbo = TurboMode();
  if (InGame_BetsNew_Travelling *travel = Travel())
    travel->StartRollingAnim(turbo);
  GameManager *game = Manager();
  // Tells the next place-your-bets task that the round is already announced, so it skips its own
  // banner and pause. Turbo sets it as well but returns before the message below, so there neither
  // task shows the banner.
  if (game != nullptr && game->CurrentController != nullptr)
    game->CurrentController->SentPlaceYourBetsRequest = true;
  if (UIManager::ins != nullptr && UIManager::ins->RankTab_Core_ != nullptr)
    UIManager::ins->RankTab_Core_->RefreshGuest(true);
  if (AllMangerOn::ins != nullptr)
    AllMangerOn::ins->SetRollEvent(total_);
  if (turbo)
    return kTurboAfterBookingWait;
  if (game != nullptr && game->Message != nullptr)
    game->Message->ShowMessage(InGame_MessageType::PlaceYourBets, false, "Place Your Bets");
  return TimerDiceToTabAnim;
}

double GameManager_Task_UI_Guest_RoundResult::PuckStep() {
  Debug_TaskOn = RoundResultOn::PuckAnimation;
  const bool turbo = TurboMode();
  if (BettingRules::ins != nullptr)
    BettingRules::ins->SetPuckToggle(total_, turbo, false);
  // Copied only now, after AfterBookingStep has refreshed the ranking, so the copy is taken from
  // the refreshed tab.
  if (DiceManager::ins != nullptr && UIManager::ins != nullptr && UIManager::ins->RankTab_Core_ != nullptr)
    DiceManager::ins->LastLeaderboard = UIManager::ins->RankTab_Core_->CopyLeaderboard();
  return turbo ? kTurboPuckWait : TimeForWaitForThePuck;
}

platform::Routine GameManager_Task_UI_Guest_RoundResult::AfterStartDiceAnimationEnded(Settings settings) {
  co_await Wait(CallStep(settings));
  co_await Wait(WinEffectStep());
  co_await Wait(DisableWinEffectStep());
  // The chain breaks off here: the second half of the animation reports back through
  // DiceAnimationFinished, which starts AfterEndDiceAnimationEnded.
  PlayDiceRollEndAnimation();
}

platform::Routine GameManager_Task_UI_Guest_RoundResult::AfterEndDiceAnimationEnded() {
  // This pause is the same in turbo; the steps after it choose their own waits.
  co_await Wait(TimerToWaitAfterEndAnimationsEnded);
  co_await Wait(BookingStep());
  co_await Wait(AfterBookingStep());
  co_await Wait(PuckStep());
  EndPresentation();
}

void GameManager_Task_UI_Guest_RoundResult::EndTaskNormally() {
  GameManager_Task_UI_Template::EndTaskNormally();
  if (InGame_BetsNew_Travelling *travel = Travel())
    travel->ResetTravelling();
}

void GameManager_Task_UI_Guest_RoundResult::ForceEndTask() {
  EndTaskNormally();
  // OnWinEffect is true only between WinEffectStep and DisableWinEffectStep, so effects that were
  // never begun are not ended. The footer and message below are hidden whether or not the task was
  // running.
  if (OnWinEffect) {
    OnWinEffect = false;
    if (DiceManager::ins != nullptr)
      DiceManager::ins->DisableWinEffect();
  }
  if (GameManager *game = Manager()) {
    if (game->Footer != nullptr)
      game->Footer->HideFooter();
    if (game->Message != nullptr)
      game->Message->HidePanel();
  }
}
