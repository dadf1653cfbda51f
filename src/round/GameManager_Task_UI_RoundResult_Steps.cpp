/*
 * Drives the parts of a round result that both kinds of table share: playing a half of the dice
 * animation, reacting to its end, the stickman's call and the finish. Derived classes supply the
 * settings and the coroutines that follow each half. With Debugging on, the chain stops after each
 * half and GoOnNextSubTask advances it by hand, using Debug_TaskOn as its position.
 */
#include "round/GameManager_Task_UI_RoundResult_Steps.h"

#include "round/GameManager.h"
#include "round/RoundResultSteps.h"
#include "table/Game_SoundsCalls.h"

using Tovarin::InGame::DiceAnimations::DiceAnim;

void GameManager_Task_UI_RoundResult_Steps::PlayDicePart(Part part, bool resetPrev) {
  // The settings are fetched anew for each half, so a derived Get_DiceSettings must bear being
  // called repeatedly.
  round_result::PlayDicePart(Manager(), Get_DiceSettings(), part, resetPrev,
                             [this](const Settings &played, Part done) { DiceAnimationFinished(played, done); });
}

void GameManager_Task_UI_RoundResult_Steps::DiceAnimationFinished(const Settings &settings, Part part) {
  // An animation may report after the task has ended; without this check it would start the next
  // steps in another state.
  if (!IsOnTask)
    return;
  Debug_TaskOn =
      part == DiceAnim::Start ? RoundResultOn::DiceAnimationStartEnded : RoundResultOn::DiceAnimationEndEnded;
  if (Debugging) {
    // Kept because the call is then made later, from GoOnNextSubTask, which has no settings of its
    // own.
    SavedAnimSettings = settings;
    return;
  }
  if (part == DiceAnim::Start)
    StartRoutineOnManager(AfterDiceStartPart(settings));
  else
    StartRoutineOnManager(AfterDiceEndPart());
}

void GameManager_Task_UI_RoundResult_Steps::PlayDiceRollEndAnimation() { PlayDicePart(DiceAnim::End, false); }

double GameManager_Task_UI_RoundResult_Steps::CallStep(const Settings &settings) {
  Debug_TaskOn = RoundResultOn::CallSound;
  GameManager *game = Manager();
  if (game == nullptr || game->CallManager == nullptr)
    return 0;
  // The first value becomes the wait before the chip effects.
  return game->CallManager->PlayCall(settings, true).first;
}

void GameManager_Task_UI_RoundResult_Steps::EndPresentation() {
  Debug_TaskOn = RoundResultOn::Ended;
  Finish();
}

void GameManager_Task_UI_RoundResult_Steps::GoOnNextSubTask() {
  if (!Debugging || !IsOnTask)
    return;
  // Each case names the step last reached and runs the one after it, ignoring the returned wait.
  // After CallSound, WinEffectStep runs and moves Debug_TaskOn to WinEffectAnimation, so the next
  // call ends the effects. While the first half of the animation is still playing, the default
  // case does nothing.
  switch (Debug_TaskOn) {
  case RoundResultOn::DiceAnimationStartEnded:
    CallStep(SavedAnimSettings);
    break;
  case RoundResultOn::CallSound:
    WinEffectStep();
    break;
  case RoundResultOn::WinEffectAnimation:
    DisableWinEffectStep();
    break;
  case RoundResultOn::DisableWinEffectAnimation:
    PlayDiceRollEndAnimation();
    break;
  case RoundResultOn::DiceAnimationEndEnded:
    TravelStepNow();
    break;
  case RoundResultOn::DiceToTab:
    PuckStepNow();
    break;
  case RoundResultOn::PuckAnimation:
    EndPresentation();
    break;
  default:
    break;
  }
}
