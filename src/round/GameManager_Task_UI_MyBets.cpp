/*
 * Saves and highlights each spot that has chips on it, pauses briefly and finishes. DoTask picks
 * between that coroutine and, in turbo, finishing on the spot.
 */
#include "round/GameManager_Task_UI_MyBets.h"

#include "bets/ObjectDetails.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_Message_Manager.h"

bool GameManager_Task_UI_MyBets::DoTask(GameManager *manager, TaskDone done) {
  if (!GameManager_Task_UI_Template::DoTask(manager, std::move(done)))
    return false;
  if (TurboMode()) {
    // Finishes before DoTask returns, without going through the spots, so this path calls neither
    // SaveBet nor ShowWinANim.
    Finish();
    return true;
  }
  StartRoutineOnManager(ShowAcceptedBets());
  return true;
}

platform::Routine GameManager_Task_UI_MyBets::ShowAcceptedBets() {
  IsOnBetsShow = true;
  GameManager *game = Manager();
  InGame_Message_Manager *message = game != nullptr ? game->Message : nullptr;
  if (message != nullptr) {
    message->ShowPanel();
    message->ShowMessage(InGame_MessageType::NormalMessage, false, "");
  }
  if (DiceManager *dice = DiceManager::ins) {
    // Each spot saving its bet may change the list it is in.
    const std::vector<ObjectDetails *> spots = dice->objs;
    for (ObjectDetails *spot : spots) {
      // Spots without chips are passed over, so they are neither saved nor lit.
      if (spot == nullptr || spot->GetTotalChipValue() <= 0)
        continue;
      spot->SaveBet();
      spot->ShowWinANim(true);
    }
  }
  // The loop has no suspension point, so the flag covers only the calls made inside it and is
  // already down during the pause.
  IsOnBetsShow = false;
  if (message != nullptr)
    message->ShowMessage(InGame_MessageType::NormalMessage, false, "");
  co_await platform::WaitForSeconds(BetsWinDurationAfter);
  Finish();
}

void GameManager_Task_UI_MyBets::ForceEndTask() {
  // Read before ending the task, which may clear IsOnTask. A task that wasn't running then leaves
  // the footer and message alone.
  const bool running = IsOnTask;
  EndTaskNormally();
  IsOnBetsShow = false;
  if (GameManager *game = Manager(); running && game != nullptr) {
    if (game->Footer != nullptr)
      game->Footer->HideFooter();
    if (game->Message != nullptr)
      game->Message->HidePanel();
  }
}
