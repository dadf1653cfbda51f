/*
 * Opens a round on a member's table without sending any command. DoTask clears the last round's
 * bets, buttons and flags, and ChangeUI shows the banner, brings up the footer with the right roll
 * button and reports Done. With the link down no banner is started and the run fails at once, but
 * the resets further down in DoTask still take place. EndTaskNormally also clears the controller's
 * SentPlaceYourBetsRequest, which ChangeUI reads to decide on the banner.
 */
#include "round/GameManager_Task_Online_User_PlaceYourBets.h"

#include "bets/UndoLastMove.h"
#include "history/RankTab_Core.h"
#include "history/RollsTab_Core.h"
#include "round/GameManager.h"
#include "session/TSocketManager.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_Footer_RollBtn.h"
#include "table/InGame_Message_Manager.h"
#include "table/UIManager.h"

bool GameManager_Task_Online_User_PlaceYourBets::DoTask(GameManager *manager, TaskDone done) {
  if (!GameManager_Task_Online_Template::DoTask(manager, std::move(done)))
    return false;
  GameManager *game = GManager();
  UIManager *hub = UIManager::ins;
  if (hub != nullptr)
    hub->DespawnMyBetsF(nullptr);
  // The footer stays hidden until ChangeUI shows it again with its new button.
  if (game->Footer != nullptr)
    game->Footer->HideFooter();
  if (game->Message != nullptr)
    game->Message->HidePanel();
  if (game->Footer != nullptr && game->Footer->RollBtn != nullptr)
    game->Footer->RollBtn->ResetSpecialButtons();
  if (LinkUp()) {
    banner_ = StartRoutineOnManager(ChangeUI());
    // Without a rolls tab the refresh gets "0" as the roll id.
    if (hub != nullptr && hub->RankTab_Core_ != nullptr)
      hub->RankTab_Core_->Refresh(
          hub->RollsTab_Core_ != nullptr ? hub->RollsTab_Core_->Get_LastRollAllID() : "0", false);
  } else {
    SendStateTaskWarning(TaskOutputOnline::SocketNotConnected);
  }
  if (UndoLastMove::Ins != nullptr)
    UndoLastMove::Ins->New_Round();
  if (hub != nullptr) {
    // The flag and the button's text are reset together so that they keep agreeing.
    hub->RepeatDouble = false;
    if (hub->RepeatBtnTxt != nullptr)
      hub->RepeatBtnTxt->text = "Repeat";
  }
  game->betsSent = false;
  if (TSocketManager::ins != nullptr)
    TSocketManager::ins->SetTurboMode = false;
  return true;
}

platform::Routine GameManager_Task_Online_User_PlaceYourBets::ChangeUI() {
  GameManager *game = GManager();
  GameManager_State_Controller *controller = Controller();
  // When the request was already sent, the banner and its two seconds are skipped and the footer
  // comes up directly.
  if (controller == nullptr || !controller->SentPlaceYourBetsRequest) {
    if (game->Message != nullptr) {
      game->Message->ShowPanel();
      game->Message->ShowMessage(InGame_MessageType::PlaceYourBets, false, "Place Your Bets");
    }
    if (game->Footer != nullptr)
      game->Footer->HideFooter();
    // Read before DoTask clears it: the first banner after a rejoin is not held.
    const bool rejoined = TSocketManager::ins != nullptr && TSocketManager::ins->SetTurboMode;
    if (!rejoined)
      co_await platform::WaitForSeconds(2);
  }
  // Both are fetched again because either may have changed during the wait.
  game = GManager();
  controller = Controller();
  if (game != nullptr && game->Footer != nullptr) {
    game->Footer->ShowFooter();
    if (InGame_Footer_RollBtn *roll = game->Footer->RollBtn) {
      if (controller != nullptr && controller->ControllerStatus == UserStatus::Admin_Group) {
        roll->ShowRollBtn(RollBtnType::GroupAdminRoll);
        // The second count is one more than Players holds: with 4 ActivePlayers and 2 Players the
        // button gets 4 and 3, and it never gets less than 1 there.
        roll->ChangeHowManyUsersAreReady(static_cast<int>(controller->ActivePlayers.size()),
                                         static_cast<int>(controller->Players.size()) + 1, false);
      } else {
        roll->ShowRollBtn(RollBtnType::GroupBtn);
      }
    }
  }
  if (game != nullptr && game->Message != nullptr)
    game->Message->HidePanel();
  // This must stay the last step, because ending the run also stops banner_, the routine running
  // this code.
  SendStateTaskWarning(TaskOutputOnline::Done);
}

void GameManager_Task_Online_User_PlaceYourBets::EndTaskNormally() {
  // The flag is good for one run only. A restart over a run still going passes through here first,
  // so its banner is shown again.
  if (GameManager_State_Controller *controller = Controller())
    controller->SentPlaceYourBetsRequest = false;
  StopRoutineOnManager(banner_);
  GameManager_Task_Online_Template::EndTaskNormally();
}
