/*
 * Sends a member's bets and plays the answer on the table. DoTask sends the command and closes
 * betting; ReceivePayload turns the answer into a routine that shows the bets, brings the footer
 * back and opens betting again. Neither a taken nor a refused answer reports an outcome, so the
 * run stays open until something else ends it. EndTaskNormally closes betting once more and stops
 * the display.
 */
#include "round/GameManager_Task_Online_User_MyBets.h"

#include "bets/InGame_BetsController.h"
#include "round/GameManager.h"
#include "session/BetCalculator.h"
#include "session/CurrentTable.h"
#include "social/InGame_Chat_Controller.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_Footer_RollBtn.h"
#include "table/InGame_Message_Manager.h"
#include "table/UIManager.h"

using Velmora::Type::MyBetsDataAck;

namespace {

void CloseBetting() {
  if (GameManager::ins != nullptr && GameManager::ins->BetsController != nullptr)
    GameManager::ins->BetsController->SetGameToNotAllowUserBets();
}

} // namespace

bool GameManager_Task_Online_User_MyBets::DoTask(GameManager *manager, TaskDone done) {
  if (!GameManager_Task_Online_Template::DoTask(manager, std::move(done)))
    return false;
  if (!LinkUp()) {
    SendStateTaskWarning(TaskOutputOnline::SocketNotConnected);
  } else {
    currentTaskOutput = CurrentTaskState::Waiting;
    SendTaskCommand(SocketCallsInGame::MyBets);
  }
  // Runs on both paths, so betting is closed even when the link was down and the run is already
  // over.
  CloseBetting();
  return true;
}

void GameManager_Task_Online_User_MyBets::SendTaskCommand(SocketCallsInGame command) {
  // The answer carries the accepted bets, so it must be read as MyBetsDataAck, not as the frame's
  // GenericAck.
  SendCommand<MyBetsDataAck>(command, [this](const MyBetsDataAck &ack) { ReceivePayload(ack); });
}

void GameManager_Task_Online_User_MyBets::ReceivePayload(const MyBetsDataAck &ack) {
  if (RefuseJoiningAck && IsOnTask)
    return;
  StopSocketTimeOut(CurrentSocketIDCall);
  const bool accepted = ack.success && !SimulateBetsRefused;
  // A further answer replaces the display still running, so two never overlap.
  StopRoutineOnManager(display_);
  display_ = StartRoutineOnManager(StartAnimationBets(BetCalculator::ProcessBets(ack.bets_accepted), accepted));
}

// The bets are taken by value because the routine outlives the call that starts it; a reference
// would dangle after the first wait.
platform::Routine GameManager_Task_Online_User_MyBets::StartAnimationBets(std::vector<Velmora::Type::Bet> bets,
                                                                         bool accepted) {
  GameManager *game = GManager();
  if (game->Message != nullptr)
    game->Message->HidePanel();
  IsOnBetsShow = true;
  if (UIManager::ins != nullptr)
    UIManager::ins->InstantiateMyBetsF(&bets, accepted, false);
  co_await platform::WaitForSeconds(BetsWinDuration);
  IsOnBetsShow = false;
  co_await platform::WaitForSeconds(BetsWinDurationAfter);
  // The manager is fetched again, as it may have gone during the waits. With the default durations
  // the footer returns one second after the display starts.
  game = GManager();
  if (game == nullptr)
    co_return;
  if (game->Footer != nullptr) {
    game->Footer->ShowFooter();
    if (game->Footer->RollBtn != nullptr)
      game->Footer->RollBtn->ShowRollBtn(accepted ? RollBtnType::GroupBtnUserBetsReady
                                                  : RollBtnType::GroupBtnUserBetsNotAccepted);
  }
  game->betsSent = accepted;
  // The admin counts the member ready.
  if (accepted && UIManager::ins != nullptr && UIManager::ins->GameChat != nullptr) {
    const Tables *table = velmora::session::CurrentTableRecord();
    UIManager::ins->GameChat->SendCommandTo(MessageType::bets_done, table != nullptr ? table->AdminName : "", "");
  }
  // Betting opens after a refusal too, so the member can still change the bets.
  if (game->BetsController != nullptr)
    game->BetsController->SetGameToAllowUserBets();
}

void GameManager_Task_Online_User_MyBets::EndTaskNormally() {
  GameManager_Task_Online_Template::EndTaskNormally();
  CloseBetting();
  StopRoutineOnManager(display_);
  // Stopping the routine during its first wait would leave this flag on.
  IsOnBetsShow = false;
}
