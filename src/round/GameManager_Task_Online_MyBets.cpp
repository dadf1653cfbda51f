/*
 * Sends the player's bets and shows the server's verdict before the round moves on. Request waits
 * for the dice-out call where one is due and sends the command; the answer stops the time-out and
 * starts ShowBets, which reports the outcome only after the display. The two routines are held
 * separately so that an end of the task can stop either wait.
 */
#include "round/GameManager_Task_Online_MyBets.h"

#include "bets/UIMFBet.h"
#include "round/GameManager.h"
#include "session/BetCalculator.h"
#include "table/Game_SoundsCalls.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_Message_Manager.h"
#include "table/UIManager.h"

using Velmora::Type::MyBetsDataAck;

bool GameManager_Task_Online_MyBets::DoTask(GameManager *manager, TaskDone done) {
  if (!GameManager_Task_Online_Template::DoTask(manager, std::move(done)))
    return false;
  if (UIMFBet::ins != nullptr)
    UIMFBet::ins->CloseHopBetsClick(false);
  request_ = StartRoutineOnManager(Request());
  return true;
}

platform::Routine GameManager_Task_Online_MyBets::Request() {
  // The link as it was before the call: one that was down stays a failure after the wait.
  const bool linkUp = LinkUp();
  const GameManager_State_Controller *controller = Controller();
  const UserStatus kind = controller != nullptr ? controller->ControllerStatus : UserStatus::Menu;
  const bool turbo = TurboMode();
  GameManager *game = GManager();
  // The group admin's call comes with the roll; the owner in turbo goes without.
  if (!(kind == UserStatus::Admin_Group || (kind == UserStatus::Admin_Private && turbo)) && game != nullptr &&
      game->CallManager != nullptr)
    co_await platform::WaitForSeconds(game->CallManager->PlayDiceAreOut(turbo));
  if (!linkUp) {
    SendStateTaskWarning(TaskOutputOnline::SocketNotConnected);
    co_return;
  }
  currentTaskOutput = CurrentTaskState::Waiting;
  SendTaskCommand(SocketCallsInGame::MyBets);
}

void GameManager_Task_Online_MyBets::SendTaskCommand(SocketCallsInGame command) {
  SendCommand<MyBetsDataAck>(command, [this](const MyBetsDataAck &ack) { ReceivePayload(ack); });
}

void GameManager_Task_Online_MyBets::ReceivePayload(const MyBetsDataAck &ack) {
  if (RefuseJoiningAck && IsOnTask)
    return;
  // The call has been answered, so its time-out must not report a failure while the bets are still
  // on show.
  StopSocketTimeOut(CurrentSocketIDCall);
  const bool accepted = ack.success && !SimulateBetsRefused;
  // A further answer replaces the display of the one before, so two displays never report side by
  // side.
  StopRoutineOnManager(display_);
  display_ = StartRoutineOnManager(ShowBets(BetCalculator::ProcessBets(ack.bets_accepted), accepted));
}

// The bets are taken by value, so the routine owns them across its waits.
platform::Routine GameManager_Task_Online_MyBets::ShowBets(std::vector<Velmora::Type::Bet> bets,
                                                           bool accepted) {
  GameManager *game = GManager();
  const bool turbo = TurboMode();
  if (!accepted && game != nullptr) {
    if (game->Footer != nullptr)
      game->Footer->HideFooter();
    if (game->Message != nullptr) {
      game->Message->ShowPanel();
      game->Message->ShowMessage(InGame_MessageType::NormalMessage, false, Warning_NotSuccesfull);
    }
  }
  // Turbo skips the glow for accepted bets only; a refusal is shown at any speed.
  if (!turbo || !accepted) {
    IsOnBetsShow = true;
    if (UIManager::ins != nullptr)
      UIManager::ins->InstantiateMyBetsF(&bets, accepted, false);
    // With the default durations accepted bets show for 0.5 s and refused ones for 3 * 0.5 = 1.5
    // s. Turbo adds 0.2 s below, so a refusal there takes 1.7 s and an acceptance just 0.2 s.
    co_await platform::WaitForSeconds(accepted ? BetsWinDuration : BetsRefusedDuration * 0.5f);
    IsOnBetsShow = false;
  }
  if (turbo)
    co_await platform::WaitForSeconds(0.2);
  SendStateTaskWarning(accepted ? TaskOutputOnline::Done : TaskOutputOnline::CallRefused);
}

void GameManager_Task_Online_MyBets::EndTaskNormally() {
  GameManager_Task_Online_Template::EndTaskNormally();
  // Stops a pending dice-out wait, which would otherwise send the bets after the task has ended.
  StopRoutineOnManager(request_);
  StopRoutineOnManager(display_);
  // A display stopped halfway never reaches its own reset of this flag.
  IsOnBetsShow = false;
}
