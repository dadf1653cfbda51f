#include "round/InGame_DiceAnimations_Template.h"

#include "round/InGame_DiceRolling_AnimationController.h"

using Tovarin::InGame::DiceAnimations::DiceAnim;

void InGame_DiceAnimations_Template::PlayDiceAnimation(
    const Tovarin::InGame::DiceAnimations::DiceAnimationSettings &AnimationSettings, Finished finished,
    DiceAnim Anim) {
  IsPlayingAnim = true;
  AnimationsFinished = std::move(finished);
  currentDiceAnimSettings = AnimationSettings;
  CopyRoll(AnimationSettings);
  InGame_DiceRolling_AnimationController *view = View();
  if (view == nullptr)
    return;
  // One part at a time: a part asked while another runs replaces it.
  view->StopRoutine(CurrentRoutine);
  CurrentRoutine = {};
  if (Anim == DiceAnim::Start)
    CurrentRoutine = view->StartRoutine(StartPart());
  else if (Anim == DiceAnim::End)
    CurrentRoutine = view->StartRoutine(EndPart());
}

void InGame_DiceAnimations_Template::EndAnimation() {
  if (!IsPlayingAnim)
    return;
  IsPlayingAnim = false;
  if (InGame_DiceRolling_AnimationController *view = View())
    view->StopRoutine(CurrentRoutine);
  CurrentRoutine = {};
  ResetDice();
}

void InGame_DiceAnimations_Template::Report(DiceAnim part) {
  // The routine reporting is over: a stop from inside the callback must find nothing to stop.
  CurrentRoutine = {};
  const Finished finished = AnimationsFinished;
  const auto settings = currentDiceAnimSettings;
  if (finished)
    finished(settings, part);
}
