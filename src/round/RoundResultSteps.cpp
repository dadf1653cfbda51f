/*
 * Small helpers between a round-result presentation and the table's objects. They look the
 * managers up on each call and answer with a default or null when one is absent, so a presentation
 * can run on without them.
 */
#include "round/RoundResultSteps.h"

#include "round/GameManager.h"
#include "round/GameManager_Task_UI_Template.h"
#include "round/InGame_DiceRolling_AnimationController.h"
#include "table/InGame_GameSettings.h"
#include "table/UIManager.h"

namespace round_result {

using Tovarin::InGame::DiceAnimations::DiceAnimationType;
using Tovarin::InGame::DiceAnimations::RollSound;

platform::Routine Wait(double seconds) {
  if (seconds > 0)
    co_await platform::WaitForSeconds(seconds);
}

RollSound ChosenRollSound() {
  const InGame_GameSettings *options = UIManager::ins != nullptr ? UIManager::ins->gameSettings : nullptr;
  // Full calls outrank turbo: with both on, the result is Full.
  if (options != nullptr && options->GetFullCalls())
    return RollSound::Full;
  return GameManager_Task_UI_Template::TurboMode() ? RollSound::Turbo : RollSound::Short;
}

InGame_BetsNew_Travelling *Travel() {
  return UIManager::ins != nullptr ? UIManager::ins->BetsTravelling : nullptr;
}

void PlayDicePart(GameManager *game, const Settings &settings, Part part, bool resetPrev,
                  const std::function<void(const Settings &, Part)> &finished) {
  InGame_DiceRolling_AnimationController *view = game != nullptr ? game->DiceAnimationController : nullptr;
  if (view == nullptr) {
    // Here the callback runs before this function returns, so the caller must have its state ready
    // before the call. It is invoked unchecked and must not be empty.
    finished(settings, part);
    return;
  }
  view->PlayAnimation(settings,
                      GameManager_Task_UI_Template::TurboMode() ? DiceAnimationType::Turbo
                                                                : DiceAnimationType::Default,
                      finished, part, resetPrev);
}

} // namespace round_result
