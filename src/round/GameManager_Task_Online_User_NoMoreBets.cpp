/*
 * Closes the round for a member, with a last chance for bets that were not sent. ServerDataRequest
 * looks at the manager's betsSent: if set, it shows the closing text and waits; if not, it opens
 * betting and starts the button's countdown. Both paths lead to SendMyBetsPayload, which may send
 * the bets late and then starts SendMyBetsNoMoreBets, ending with the dice-out call.
 * IDToSendMyBets ties these steps to one offer, so a callback with an older number does nothing.
 */
#include "round/GameManager_Task_Online_User_NoMoreBets.h"

#include "bets/InGame_BetsController.h"
#include "history/InGame_DisplayHistory_RollData.h"
#include "round/GameManager.h"
#include "table/Game_SoundsCalls.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_Footer_RollBtn.h"
#include "table/InGame_Message_Manager.h"
#include "table/SoundManager.h"
#include "table/UIManager.h"

using Velmora::Type::MyBetsDataAck;

namespace {

void AllowBets(bool allow) {
  GameManager *game = GameManager::ins;
  if (game == nullptr || game->BetsController == nullptr)
    return;
  if (allow)
    game->BetsController->SetGameToAllowUserBets();
  else
    game->BetsController->SetGameToNotAllowUserBets();
}

void ShowLastChanceText(const platform::ui::Color &outline, const std::string &text) {
  GameManager *game = GameManager::ins;
  if (game != nullptr && game->Message != nullptr)
    game->Message->ShowMessageWithOutline(InGame_MessageType::NoMoreBets, outline, false, text);
  if (SoundManager *sounds = SoundManager::instance)
    sounds->playForOneShotDiceOut(sounds->NoMoreBetsClip, sounds->stickcallsVol);
}

} // namespace

bool GameManager_Task_Online_User_NoMoreBets::DoTask(GameManager *manager, TaskDone done) {
  if (!GameManager_Task_Online_Template::DoTask(manager, std::move(done)))
    return false;
  RequestBets = false;
  AllowBets(false);
  // The number is raised before the routine reads it. From the initial 2, the first start makes
  // offer 3 and its end moves on to 4, so a countdown still holding 3 is ignored.
  ++IDToSendMyBets;
  opening_ = StartRoutineOnManager(ServerDataRequest());
  return true;
}

platform::Routine GameManager_Task_Online_User_NoMoreBets::ServerDataRequest() {
  if (!LinkUp()) {
    SendStateTaskWarning(TaskOutputOnline::SocketNotConnected);
    co_return;
  }
  GameManager *game = GManager();
  const int offer = IDToSendMyBets;
  if (game->betsSent) {
    ShowLastChanceText(platform::ui::Color::black(), "No More Bets");
    if (game->Message != nullptr)
      game->Message->ShowPanel();
    co_await platform::WaitForSeconds(2);
    // Nothing needs sending here, so false goes straight to the closing steps.
    SendMyBetsPayload(offer, false);
    co_return;
  }
  AllowBets(true);
  if (game->Footer != nullptr) {
    game->Footer->ShowFooter();
    if (game->Message != nullptr)
      game->Message->HidePanel();
    // The button gets the offer number and hands it back with whether the player pressed.
    if (game->Footer->RollBtn != nullptr)
      game->Footer->RollBtn->PlayTimerUGTBAnimation([this](int id, bool byUser) { SendMyBetsPayload(id, byUser); },
                                                    offer);
  }
}

void GameManager_Task_Online_User_NoMoreBets::SendMyBetsPayload(int id, bool send) {
  if (id != IDToSendMyBets)
    return;
  if (send) {
    // Both flags are set before the closing routine starts, because it chooses its text and waits
    // by them.
    if (GameManager *game = GManager())
      game->betsSent = true;
    RequestBets = true;
    SendTaskCommand(SocketCallsInGame::MyBets);
  }
  StopRoutineOnManager(closing_);
  closing_ = StartRoutineOnManager(SendMyBetsNoMoreBets());
}

void GameManager_Task_Online_User_NoMoreBets::SendTaskCommand(SocketCallsInGame command) {
  SendCommand<MyBetsDataAck>(command, [this](const MyBetsDataAck &ack) { ReceivePayload(ack); });
}

platform::Routine GameManager_Task_Online_User_NoMoreBets::SendMyBetsNoMoreBets() {
  // Betting may still be open from the last chance, so it is closed before anything is shown.
  AllowBets(false);
  GameManager *game = GManager();
  if (game->Footer != nullptr)
    game->Footer->HideFooter();
  if (game->Message != nullptr)
    game->Message->ShowPanel();
  const platform::ui::Color red = DisplayHistoryData::kRedColorLose;
  // Three cases: a late send still unanswered, bets never sent, and bets already in. The last
  // takes neither branch and adds no wait.
  if (game->betsSent && RequestBets) {
    co_await platform::WaitForSeconds(1);
    // Read again after a second: a successful answer in that time has cleared it, and the text is
    // no longer needed.
    if (RequestBets)
      ShowLastChanceText(red, "Trying To Send Changes");
    co_await platform::WaitForSeconds(1);
  } else if (!game->betsSent) {
    ShowLastChanceText(red, "Bet Changes Not Submitted");
    co_await platform::WaitForSeconds(2);
  }
  game = GManager();
  // The run may have ended during the waits, and then no dice-out call is made.
  if (IsOnTask && game != nullptr && game->CallManager != nullptr)
    game->CallManager->PlayDiceAreOut(TurboMode());
}

void GameManager_Task_Online_User_NoMoreBets::ReceivePayload(const MyBetsDataAck &ack) {
  if (ack.success)
    RequestBets = false;
  // A refused late send lights red: the bets on the board did not go in.
  if (IsOnTask && UIManager::ins != nullptr)
    UIManager::ins->InstantiateMyBetsF(nullptr, ack.success, true);
  // The answer stops the time-out but reports no outcome, so the run goes on.
  StopSocketTimeOut(CurrentSocketIDCall);
}

void GameManager_Task_Online_User_NoMoreBets::EndTaskNormally() {
  AllowBets(false);
  // Raising the number here makes the button's countdown harmless, since stopping the two routines
  // does not stop it.
  ++IDToSendMyBets;
  StopRoutineOnManager(opening_);
  StopRoutineOnManager(closing_);
  GameManager_Task_Online_Template::EndTaskNormally();
  if (GameManager *game = GManager())
    game->betsSent = false;
}
