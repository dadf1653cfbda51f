/*
 * Presents a round result received from the server while it is applied to the board. DoTask copies
 * the payload, StartDiceAnimation starts the result and the dice, and two coroutines walk through
 * the call, chip effects, travel and puck, each step returning its wait. Three flags record which
 * board steps are still owed; a step clears its own flag when it starts, and ForceEndTask carries
 * out what is left. The total for the puck is taken once, at the start, so a forced end can still
 * use it.
 */
#include "round/GameManager_Task_UI_RoundResult.h"

#include <algorithm>

#include "bets/BettingRules.h"
#include "bets/InGame_BetsNew_Travelling.h"
#include "platform/core/Log.h"
#include "round/DiceManager.h"
#include "round/GameEvents.h"
#include "round/GameManager.h"
#include "round/InGame_DiceRolling_AnimationController.h"
#include "round/RoundResultSteps.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_Message_Manager.h"
#include "table/SoundManager.h"
#include "table/UIManager.h"
#include "ui/ModalContainerBehaviour.h"

using Tovarin::InGame::DiceAnimations::DiceAnim;

using round_result::Travel;
using round_result::Wait;

bool GameManager_Task_UI_RoundResult::DoTask(GameManager *manager, TaskDone done) {
  // Cleared before any return, so a start that is refused or lacks a result leaves no old steps
  // for ForceEndTask to carry out.
  effectsToEnd_ = diceToTabToDo_ = puckToDo_ = false;
  if (!GameManager_Task_UI_Template::DoTask(manager, std::move(done)))
    return false;
  if (UIManager::ins != nullptr)
    UIManager::ins->DespawnMyBetsF(nullptr);
  GameManager *game = Manager();
  if (game == nullptr || !game->CurrentRoundResult || !game->CurrentRoundResult->payload.d) {
    // The callback is moved out and the task marked as ended before it is called. It therefore
    // sees a finished task, and if it starts this one again, the new callback isn't overwritten or
    // called twice.
    TaskDone report = std::move(OnTaskDone);
    IsOnTask = false;
    currentTaskOutput = TaskOutputUI::MissingStuff;
    if (report)
      report(TaskOutputUI::MissingStuff);
    return false;
  }
  // Taken as a copy, so the steps keep their data if the manager's current result is replaced
  // during the presentation.
  RoundResultPayload = *game->CurrentRoundResult->payload.d;
  if (ModalContainerBehaviour::ins != nullptr)
    ModalContainerBehaviour::ins->ResetAllWin();
  StartDiceAnimation();
  return true;
}

GameManager_Task_UI_RoundResult::Settings GameManager_Task_UI_RoundResult::Get_DiceSettings() {
  // A payload without a roll falls back to a default TableRoll. The method runs again for each
  // dice part and then writes the same values to DiceManager.
  const Velmora::Type::TableRoll roll = RoundResultPayload.roll.value_or(Velmora::Type::TableRoll{});
  if (DiceManager *dice = DiceManager::ins) {
    dice->number = roll.dice_one;
    dice->number1 = roll.dice_two;
    dice->PuckNumber = roll.puck_number;
  }
  Settings settings;
  settings.DiceNumber1 = roll.dice_one;
  settings.DiceNumber2 = roll.dice_two;
  settings.IsPuckOn = roll.puck_number != 0;
  settings.WinLoss = RoundResultPayload.bankroll_change;
  settings.RollSound = round_result::ChosenRollSound();
  return settings;
}

void GameManager_Task_UI_RoundResult::StartDiceAnimation() {
  GameManager *game = Manager();
  if (game->Footer != nullptr)
    game->Footer->HideFooter();
  if (game->Message != nullptr)
    game->Message->ShowPanel();
  const Settings settings = Get_DiceSettings();
  // Asked for after Get_DiceSettings, which has just put this round's roll into DiceManager; the
  // other way round, the total could belong to the previous roll.
  total_ = DiceManager::ins != nullptr ? DiceManager::ins->RolledDiceNumber() : 0;
  // From here on the board holds the result: whatever cuts the presentation short must finish it.
  effectsToEnd_ = diceToTabToDo_ = puckToDo_ = true;
  Debug_TaskOn = RoundResultOn::DiceAnimationStart;
  if (GameEvents::ins != nullptr)
    game->StartRoutine(GameEvents::ins->GetRoundResult(RoundResultPayload, false, false));
  else
    platform::Debug::LogWarning("Round result: no table to apply it to");
  const GameManager_State_Controller *controller = game->CurrentController;
  if (TurboMode() && controller != nullptr && controller->ControllerStatus == UserStatus::Admin_Private) {
    // No dice animation is started on this path, so no end-of-animation callback will come; the
    // coroutine is started directly and told to run through to the end itself.
    StartRoutineOnManager(AfterStartDiceAnimationEnded(settings, true));
    return;
  }
  PlayDicePart(DiceAnim::Start, true);
}

double GameManager_Task_UI_RoundResult::WinEffectStep() {
  Debug_TaskOn = RoundResultOn::WinEffectAnimation;
  OnWinEffect = true;
  if (!TurboMode())
    return (DiceManager::ins != nullptr ? DiceManager::ins->SetWinEffect() : 0.0f) + AdditionalTimeWinAnim;
  const auto &results = RoundResultPayload.bets_result;
  // A row counts as won only with a positive amount and the result "W": 25 with another result
  // stays silent. The returned 0 lets the next step follow without a wait.
  const bool won = std::any_of(results.begin(), results.end(),
                               [](const auto &row) { return row.amount > 0 && row.result == "W"; });
  if (won)
    if (SoundManager *sounds = SoundManager::instance)
      sounds->playForOneShot(sounds->ChipsWinClip, sounds->gamesoundsVol);
  return 0;
}

double GameManager_Task_UI_RoundResult::DisableWinEffectStep() {
  Debug_TaskOn = RoundResultOn::DisableWinEffectAnimation;
  if (DiceManager::ins != nullptr)
    DiceManager::ins->DisableWinEffect();
  OnWinEffect = false;
  // Cleared once the effects are off, so an interruption during the following wait doesn't end
  // them again.
  effectsToEnd_ = false;
  return TurboMode() ? 0 : TimerDisableWinEffect;
}

void GameManager_Task_UI_RoundResult::AnnounceNextRound() {
  GameManager *game = Manager();
  GameManager_State_Controller *controller = game != nullptr ? game->CurrentController : nullptr;
  if (controller == nullptr)
    return;
  // The owner's and admin's next round opens only on the server's word, which may have been no.
  if (controller->ControllerStatus == UserStatus::Admin_Private ||
      controller->ControllerStatus == UserStatus::Admin_Group)
    controller->AnnounceNextRound();
  else
    controller->SentPlaceYourBetsRequest = true;
}

double GameManager_Task_UI_RoundResult::DiceToTabStep(bool quick, bool banner) {
  Debug_TaskOn = RoundResultOn::DiceToTab;
  // Cleared at the start, not after the wait: if the state changes while the travel is showing,
  // ForceEndTask must not start it a second time.
  diceToTabToDo_ = false;
  if (InGame_BetsNew_Travelling *travel = Travel())
    travel->StartRollingAnim(quick);
  AnnounceNextRound();
  if (!banner)
    return 0;
  if (GameManager *game = Manager(); game != nullptr && game->Message != nullptr)
    game->Message->ShowMessage(InGame_MessageType::PlaceYourBets, false, "Place Your Bets");
  return TimerDiceToTabAnim;
}

double GameManager_Task_UI_RoundResult::PuckStep(bool quick) {
  Debug_TaskOn = RoundResultOn::PuckAnimation;
  // Cleared before the toggle for the same reason as in DiceToTabStep, so the puck is set once per
  // result.
  puckToDo_ = false;
  if (BettingRules::ins != nullptr)
    BettingRules::ins->SetPuckToggle(total_, quick, false);
  return quick ? kTurboPuckWait : TimeForWaitForThePuck;
}

platform::Routine GameManager_Task_UI_RoundResult::AfterStartDiceAnimationEnded(Settings settings,
                                                                                bool extraFast) {
  co_await Wait(CallStep(settings));
  co_await Wait(WinEffectStep());
  co_await Wait(DisableWinEffectStep());
  if (extraFast) {
    co_await Wait(kExtraFastPause);
    // Awaiting the second half here replaces the end animation. The return after it matters: going
    // on to PlayDiceRollEndAnimation would bring a callback that runs travel and puck again.
    co_await AfterEndDiceAnimationEnded();
    co_return;
  }
  PlayDiceRollEndAnimation();
}

platform::Routine GameManager_Task_UI_RoundResult::AfterEndDiceAnimationEnded() {
  co_await Wait(TimerToWaitAfterEndAnimationsEnded);
  // Read once, so travel and puck use the same mode even if turbo is switched during the wait
  // between them. In turbo there is no banner and thus no travel wait, and the puck waits 0.1
  // seconds.
  const bool turbo = TurboMode();
  co_await Wait(DiceToTabStep(turbo, !turbo));
  co_await Wait(PuckStep(turbo));
  EndPresentation();
}

void GameManager_Task_UI_RoundResult::EndTaskNormally() {
  GameManager_Task_UI_Template::EndTaskNormally();
  if (InGame_BetsNew_Travelling *travel = Travel())
    travel->ResetTravelling();
  if (GameManager *game = Manager(); game != nullptr && game->DiceAnimationController != nullptr)
    game->DiceAnimationController->StopAllAnim();
}

void GameManager_Task_UI_RoundResult::ForceEndTask() {
  // Saved before EndTaskNormally, after which IsOnTask may no longer show that a presentation was
  // cut short.
  const bool running = IsOnTask;
  // Must come before the owed steps: it resets the travelling bets, and run afterwards it would
  // undo the quick travel started below.
  EndTaskNormally();
  GameManager *game = Manager();
  if (game == nullptr || !running)
    return;
  if (effectsToEnd_) {
    effectsToEnd_ = false;
    OnWinEffect = false;
    if (DiceManager::ins != nullptr)
      DiceManager::ins->DisableWinEffect();
  }
  // What is still owed depends on the moment of the cut. During the chip effects both travel and
  // puck follow here; during the travel's wait only the puck is left; during the puck's wait
  // nothing is. The banner is left out because the message panel is hidden right after.
  if (diceToTabToDo_)
    DiceToTabStep(true, false);
  if (puckToDo_)
    PuckStep(true);
  if (game->Footer != nullptr)
    game->Footer->HideFooter();
  if (game->Message != nullptr)
    game->Message->HidePanel();
}
