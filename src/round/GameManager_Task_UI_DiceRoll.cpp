/*
 * Draws two dice on the device and keeps the task open while the dice-out call plays. DoTask
 * starts Roll, which starts the call, stores the faces in DiceManager, waits out the call and
 * finishes.
 */
#include "round/GameManager_Task_UI_DiceRoll.h"

#include <cmath>

#include "platform/core/Random.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "table/Game_SoundsCalls.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_Message_Manager.h"

bool GameManager_Task_UI_DiceRoll::DoTask(GameManager *manager, TaskDone done) {
  if (!GameManager_Task_UI_Template::DoTask(manager, std::move(done)))
    return false;
  StartRoutineOnManager(Roll());
  return true;
}

platform::Routine GameManager_Task_UI_DiceRoll::Roll() {
  GameManager *game = Manager();
  // A length of 0, with no game or call manager, skips the wait and the task finishes at once.
  const float callLength =
      game != nullptr && game->CallManager != nullptr ? game->CallManager->PlayDiceAreOut(TurboMode()) : 0;
  // Drawn before the wait, so the faces are already in DiceManager while the call is heard.
  GetRolledDiceCalculation();
  if (callLength > 0)
    co_await platform::WaitForSeconds(callLength);
  Finish();
}

std::pair<int, int> GameManager_Task_UI_DiceRoll::DiceOf(int r) {
  // Single precision is exact over the whole range of draws.
  const float residue = static_cast<float>(r % 36);
  // The first die changes with each draw, the second after every six. For r = 17 this gives 17 % 6
  // + 1 = 6 and ceil(18 / 6) = 3; for r = 18 it gives 1 and ceil(19 / 6) = 4.
  return {r % 6 + 1, static_cast<int>(std::ceil((residue + 1) / 6.0f))};
}

void GameManager_Task_UI_DiceRoll::GetRolledDiceCalculation() {
  DiceManager *dice = DiceManager::ins;
  if (dice == nullptr)
    return;
  dice->GetBetsAgain();
  // From 0, not 1: each pair then comes from exactly as many draws, (1, 1) too.
  const auto [first, second] = DiceOf(platform::Random::Range(0, kDrawRange));
  dice->number = first;
  dice->number1 = second;
}

void GameManager_Task_UI_DiceRoll::ForceEndTask() {
  EndTaskNormally();
  if (GameManager *game = Manager()) {
    if (game->Footer != nullptr)
      game->Footer->HideFooter();
    if (game->Message != nullptr)
      game->Message->HidePanel();
  }
}
