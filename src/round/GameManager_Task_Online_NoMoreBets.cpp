/*
 * Announces the end of betting, tells the server and gives the players time to get ready before
 * the outcome is reported. The announcement comes before the link check, so it is made even when
 * the command can't be sent. The server's answer does not end the task but starts CountDown, which
 * carries that answer through the wait and reports it at the end.
 */
#include "round/GameManager_Task_Online_NoMoreBets.h"

#include "round/GameManager.h"
#include "session/CurrentTable.h"
#include "table/InGame_Message_Manager.h"
#include "table/SoundManager.h"

bool GameManager_Task_Online_NoMoreBets::DoTask(GameManager *manager, TaskDone done) {
  if (!GameManager_Task_Online_Template::DoTask(manager, std::move(done)))
    return false;
  if (GameManager *game = GManager(); game != nullptr && game->Message != nullptr) {
    game->Message->ShowPanel();
    game->Message->ShowMessageWithOutline(InGame_MessageType::NoMoreBets, platform::ui::Color::black(), false,
                                          "No More Bets");
  }
  if (SoundManager *sounds = SoundManager::instance)
    sounds->playForOneShotDiceOut(sounds->NoMoreBetsClip, sounds->stickcallsVol);
  if (!LinkUp()) {
    SendStateTaskWarning(TaskOutputOnline::SocketNotConnected);
    // The task did start and has reported its failure, so this is not a refusal to start.
    return true;
  }
  currentTaskOutput = CurrentTaskState::Waiting;
  SendTaskCommand(SocketCallsInGame::NoMoreBets);
  return true;
}

void GameManager_Task_Online_NoMoreBets::ReceivePayload(const Velmora::Type::GenericAck &ack) {
  if (RefuseJoiningAck && IsOnTask)
    return;
  // The countdown can run long, and the answered call must not time out during it.
  StopSocketTimeOut(CurrentSocketIDCall);
  StopRoutineOnManager(countdown_);
  countdown_ = StartRoutineOnManager(CountDown(ack.success));
}

bool GameManager_Task_Online_NoMoreBets::AllReady() {
  GameManager_State_Controller *controller = Controller();
  // Without a controller there is nobody to wait for, which counts as ready.
  return controller == nullptr || controller->AllPlayersAreReady();
}

platform::Routine GameManager_Task_Online_NoMoreBets::CountDown(bool accepted) {
  if (!accepted)
    ShowNormalMessage(Warning_NotSuccesfull);
  IsOnNoMoreBetsAnimation = true;
  // With everyone ready from the start, a fixed two seconds replace the countdown.
  if (AllReady()) {
    co_await platform::WaitForSecondsRealtime(2);
  } else {
    const Tables *table = velmora::session::CurrentTableRecord();
    // A table timer below 1, or no table record, falls back to the configured duration.
    float count =
        table != nullptr && table->timer >= 1 ? static_cast<float>(table->timer) : NoMoreBetsDuration;
    // A timer of T shows T + 1 counts, one real second each.
    while (count >= 0) {
      const GameManager_State_Controller *controller = Controller();
      // Counted as the roll button counts them: a ready player who has left is no longer ready.
      const std::size_t ready = controller != nullptr ? controller->ReadyPresent() + 1 : 1;
      const std::size_t players = controller != nullptr ? controller->ActivePlayers.size() : 0;
      ShowNormalMessage(std::to_string(ready) + " of " + std::to_string(players) + " players ready");
      // A timer of 5 runs through 5, 4, 3, 2, 1 and 0, so about six seconds pass if someone stays
      // unready.
      count -= 1;
      co_await platform::WaitForSecondsRealtime(1);
      // Looked at once after each second: if the last player gets ready during the third, the wait
      // ends after 3 + 1 seconds.
      if (AllReady()) {
        ShowNormalMessage("All players ready");
        co_await platform::WaitForSeconds(1);
        break;
      }
    }
  }
  IsOnNoMoreBetsAnimation = false;
  SendStateTaskWarning(accepted ? TaskOutputOnline::Done : TaskOutputOnline::CallRefused);
}

void GameManager_Task_Online_NoMoreBets::EndTaskNormally() {
  GameManager_Task_Online_Template::EndTaskNormally();
  StopRoutineOnManager(countdown_);
  // A countdown stopped midway does not get to clear this itself.
  IsOnNoMoreBetsAnimation = false;
}
