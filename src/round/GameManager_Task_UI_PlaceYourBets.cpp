/*
 * Opens betting for a new round. DoTask resets the repeat button and the undo history, then
 * OpenBetting shows the banner if it is still needed and brings up the footer with the right roll
 * button. Whether it is needed depends on SentPlaceYourBetsRequest on the state controller, which
 * the round-result tasks can set beforehand.
 */
#include "round/GameManager_Task_UI_PlaceYourBets.h"

#include "bets/UndoLastMove.h"
#include "platform/ui/Text.h"
#include "round/GameManager.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_Footer_RollBtn.h"
#include "table/InGame_Message_Manager.h"
#include "table/UIManager.h"

bool GameManager_Task_UI_PlaceYourBets::DoTask(GameManager *manager, TaskDone done) {
  if (!GameManager_Task_UI_Template::DoTask(manager, std::move(done)))
    return false;
  if (UIManager *hub = UIManager::ins) {
    hub->DespawnMyBetsF(nullptr);
    // The flag and the button's label are reset together so that they agree at the start of the
    // round.
    hub->RepeatDouble = false;
    if (hub->RepeatBtnTxt != nullptr)
      hub->RepeatBtnTxt->text = "Repeat";
  }
  if (UndoLastMove::Ins != nullptr)
    UndoLastMove::Ins->New_Round();
  StartRoutineOnManager(OpenBetting());
  return true;
}

platform::Routine GameManager_Task_UI_PlaceYourBets::OpenBetting() {
  co_await platform::EndOfFrame();
  GameManager *game = Manager();
  if (game == nullptr)
    co_return;
  GameManager_State_Controller *controller = game->CurrentController;
  // Without a controller the round counts as not announced, and the banner is shown.
  if (controller == nullptr || !controller->SentPlaceYourBetsRequest) {
    if (game->Message != nullptr)
      game->Message->ShowPanel();
    if (game->Footer != nullptr)
      game->Footer->HideFooter();
    if (game->Message != nullptr)
      game->Message->ShowMessage(InGame_MessageType::PlaceYourBets, false, "Place Your Bets");
    co_await platform::WaitForSeconds(kBannerSeconds);
    // The manager and its controller are fetched again because either may have changed or gone
    // during the two-second pause.
    game = Manager();
    if (game == nullptr)
      co_return;
    controller = game->CurrentController;
  }
  if (game->Message != nullptr)
    game->Message->HidePanel();
  if (InGame_Footer_Manager *footer = game->Footer) {
    footer->ShowFooter();
    if (controller != nullptr && controller->ControllerStatus == UserStatus::Admin_Group) {
      footer->ShowRollBtn(RollBtnType::GroupAdminRoll);
      // One is added to the size of Players: with 3 players and 2 of them active, the button is
      // given 2 and 4.
      if (footer->RollBtn != nullptr)
        footer->RollBtn->ChangeHowManyUsersAreReady(static_cast<int>(controller->ActivePlayers.size()),
                                                    static_cast<int>(controller->Players.size()) + 1, false);
    } else {
      footer->ShowDefaultRollBtn();
    }
  }
  Finish();
}

void GameManager_Task_UI_PlaceYourBets::ForceEndTask() {
  const bool running = IsOnTask;
  EndTaskNormally();
  GameManager *game = Manager();
  // Cleared even when this task was not running, as the flag can be set before it starts.
  // Finishing normally leaves it set here, so without this line the banner could be skipped in a
  // later round.
  if (game != nullptr && game->CurrentController != nullptr)
    game->CurrentController->SentPlaceYourBetsRequest = false;
  // Only what this presentation showed is tidied: a failed server task's banner stays up.
  if (running && game != nullptr) {
    if (game->Footer != nullptr)
      game->Footer->HideFooter();
    if (game->Message != nullptr)
      game->Message->HidePanel();
  }
}
