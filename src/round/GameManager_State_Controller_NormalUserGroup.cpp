/*
 * Plays a member's round at a table whose admin sets the pace, so server events as well as
 * finished states move it on. EnterController subscribes to the events and starts in
 * WaitingChanges; the admin's arrival, place-your-bets, no-more-bets and round results then switch
 * states. After the member's bets are sent, TransitionFor returns null and the state waits for the
 * next event. A timed routine can send the bets without a button press, and every switch cancels
 * it.
 */
#include "round/GameManager_State_Controller_NormalUserGroup.h"

#include "bets/InGame_BetsController.h"
#include "platform/core/Log.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Template.h"
#include "session/CurrentTable.h"
#include "session/TSocketManager.h"
#include "social/BroadcastingPanel.h"
#include "social/InGame_Chat_Controller.h"
#include "table/InGame_GameSettings.h"
#include "table/UIManager.h"

namespace {

TSocket_HandlingData *Events() {
  return TSocketManager::ins != nullptr ? &TSocketManager::ins->HandlingData : nullptr;
}

// A missing manager or bets controller counts as closed betting.
bool BettingOpen() {
  const GameManager *game = GameManager::ins;
  return game != nullptr && game->BetsController != nullptr && game->BetsController->AllowUserMakeBets;
}

} // namespace

// Replaces the base version instead of extending it, because a member begins by waiting for the
// admin, not by placing bets.
void GameManager_State_Controller_NormalUserGroup::EnterController() {
  if (GameManager::ins == nullptr) {
    platform::Debug::LogError("Game Manager Is Null");
    return;
  }
  if (currentState != nullptr)
    currentState->Exit();
  StopAutoSend();
  SentPlaceYourBetsRequest = false;
  RecoveriesInARow = 0;
  RollMayBeHidden = false;
  currentState = WaitingChanges;
  // Subscribed before the state starts, so an event that arrives while it is starting finds its
  // handler.
  HandleAdminEvents();
  if (currentState == nullptr) {
    platform::Debug::LogError("The member's controller has no waiting state");
    return;
  }
  StartCurrentState();
}

void GameManager_State_Controller_NormalUserGroup::ExitController() {
  StopAutoSend();
  // The handlers capture this controller, which outlives the scene; left in place, they could
  // switch states after the table is gone.
  if (TSocket_HandlingData *events = Events()) {
    events->ResetEventsAdminManager();
    events->ResetEventsGameManager();
  }
}

void GameManager_State_Controller_NormalUserGroup::HandleAdminEvents() {
  TSocket_HandlingData *events = Events();
  if (events == nullptr)
    return;
  events->ResetEventsAdminManager();
  events->AdminLeaves.Add(this, [this](const auto &e) { OnAdminLeaves(e); });
  events->AdminJoins.Add(this, [this](const auto &e) { OnAdminJoins(e); });
  ListenForChangesGameEvents();
}

void GameManager_State_Controller_NormalUserGroup::ListenForChangesGameEvents() {
  // Not checked for null here: HandleAdminEvents calls this only after its own check.
  TSocket_HandlingData *events = Events();
  events->NewRoundResultArrived.Add(this, [this](const auto &e) { NewRoundResultArrived(e); });
  events->NewPlaceYourBetsArrived.Add(this, [this](const auto &e) { NewPlaceYourBets(e); });
  events->NewNoMoreBetsArrived.Add(this, [this](const auto &e) { NewNoMoreBets(e); });
}

void GameManager_State_Controller_NormalUserGroup::StopAutoSend() {
  // The flag is cleared besides stopping the routine, because AutoSendMyBets tests it after its
  // wait.
  isAutoPlacing = false;
  if (GameManager::ins != nullptr)
    GameManager::ins->StopRoutine(semiAutoPlaceCouratine);
  semiAutoPlaceCouratine = {};
}

void GameManager_State_Controller_NormalUserGroup::SwitchToState(GameManager_State_Template *state, bool endTask,
                                                                 bool endIfSimilar) {
  // A send timed for the old state must not fire in the next one.
  StopAutoSend();
  GameManager_State_Controller::SwitchToState(state, endTask, endIfSimilar);
}

void GameManager_State_Controller_NormalUserGroup::Handle_OnFullTaskDone(GameState state,
                                                                         GameState_Progress progress,
                                                                         bool fromDebug) {
  GameManager_State_Controller::Handle_OnFullTaskDone(state, progress, fromDebug);
}

GameManager_State_Template *GameManager_State_Controller_NormalUserGroup::TransitionFor(GameState state,
                                                                                        GameState_Progress progress) {
  const bool ok = progress == GameState_Progress::Succesfull;
  switch (state) {
  case GameState::PlaceYourBet:
    // Success stays here with betting open until the member sends the bets or an event arrives.
    return ok ? nullptr : WaitingChanges;
  case GameState::MyBets:
  case GameState::NoMoreBets:
    // Once the bets are in, the admin's next event decides what follows, so success stays put; a
    // failure goes to waiting, or back to betting if no waiting state is configured.
    return ok ? nullptr : WaitingOr(PlaceYourBets);
  case GameState::WaitForChanges:
    // Taken after success and error alike.
    return PlaceYourBets;
  case GameState::DiceRoll:
    return ok ? RoundResult : WaitingOr(PlaceYourBets);
  case GameState::RoundResult:
    return ok ? PlaceYourBets : WaitingOr(PlaceYourBets);
  }
  return nullptr;
}

void GameManager_State_Controller_NormalUserGroup::OnAdminJoins(const Velmora::Events::EventGenericMessageArgs &) {
  if (GameManager::ins != nullptr)
    GameManager::ins->IsAdminOnline = true;
  // If the member is already placing bets, the state is not restarted.
  if (currentState != PlaceYourBets)
    SwitchToState(PlaceYourBets, true, true);
}

void GameManager_State_Controller_NormalUserGroup::OnAdminLeaves(const Velmora::Events::EventGenericMessageArgs &) {
  GameManager *game = GameManager::ins;
  if (game != nullptr)
    game->IsAdminOnline = false;
  if (BroadcastingPanel *live = BroadcastingPanel::Instance) {
    if (live->IsWatching) {
      live->StopLive();
    } else if (live->isBroadcasting) {
      live->StopLive();
      // A broadcasting member is also taken off the broadcaster list by his own screen name, which
      // a mere watcher does not need.
      if (game != nullptr)
        live->RemoveUserBroadcaster(game->Get_UserScreenName());
    }
  }
  // Also restarts WaitingChanges when it is already the current state.
  SwitchToState(WaitingChanges, true, true);
}

void GameManager_State_Controller_NormalUserGroup::NewRoundResultArrived(
    const Velmora::Events::EventGenericMessageArgs &e) {
  // Stored before the switch, so the new result is in place when the RoundResult state starts.
  if (GameManager::ins != nullptr)
    GameManager::ins->SetRoundResult(e);
  SwitchToState(RoundResult, true, true);
}

void GameManager_State_Controller_NormalUserGroup::NewPlaceYourBets(const Velmora::Events::EventGenericMessageArgs &) {
  SentPlaceYourBetsRequest = true;
  // A result still on show is not cut short: RoundResult leads to PlaceYourBets when it succeeds.
  // The flag set above records that the round is already open by then.
  if (currentState != RoundResult && currentState != PlaceYourBets)
    SwitchToState(PlaceYourBets, true, true);
}

void GameManager_State_Controller_NormalUserGroup::NewNoMoreBets(const Velmora::Events::EventGenericMessageArgs &e) {
  if (InGame_GameSettings *settings = UIManager::ins != nullptr ? UIManager::ins->gameSettings : nullptr) {
    const auto &data = e.payload.d;
    // full_roll is tested first and so wins over full_call; an event without data falls to short
    // calls. The setting is made before the switch, so it holds when NoMoreBets starts.
    if (data && data->full_roll)
      settings->SetTurboCalls();
    else if (data && data->full_call)
      settings->SetFullCalls();
    else
      settings->SetShortCalls();
  }
  SwitchToState(NoMoreBets, true, true);
}

void GameManager_State_Controller_NormalUserGroup::HandleUserButtonRequest(UserRequest request) {
  switch (request) {
  case UserRequest::ClickedOnBets:
    // While the bets travel betting is closed: a refused change must not reopen the round under them.
    if (currentState != nullptr && currentState == MyBets && BettingOpen()) {
      // The round is still open, so going back to betting must not count as a new round to wait
      // for.
      SentPlaceYourBetsRequest = true;
      // The admin is told through the chat that this member's bets no longer stand.
      if (InGame_Chat_Controller *chat = UIManager::ins != nullptr ? UIManager::ins->GameChat : nullptr) {
        const Tables *table = velmora::session::CurrentTableRecord();
        chat->SendCommandTo(MessageType::bets_failed, table != nullptr ? table->AdminName : "", "");
      }
      SwitchToState(PlaceYourBets, true, true);
    }
    break;
  case UserRequest::NextState:
    if (currentState != nullptr)
      Handle_OnFullTaskDone(currentState->stateName, currentState->stateStatus, true);
    break;
  case UserRequest::ClickedRollBtn:
    // Returns at once, so a press of the roll button does not start the countdown below.
    HandleRollBtnRequest();
    return;
  case UserRequest::ClickedMyBets:
    break;
  }
  // From here on the countdown is restarted, and only while bets are being placed. Each further
  // click delays the send: with a delay of 5 seconds, clicks at 0 and 3 send the bets at 8.
  GameManager *game = GameManager::ins;
  if (game == nullptr || game->CurrentRollType != RollBtnType::GroupBtn || !AutoPlaceBets ||
      currentState == nullptr || currentState != PlaceYourBets)
    return;
  game->StopRoutine(semiAutoPlaceCouratine);
  isAutoPlacing = true;
  semiAutoPlaceCouratine = game->StartRoutine(AutoSendMyBets());
}

void GameManager_State_Controller_NormalUserGroup::HandleRollBtnRequest() {
  if (currentState == nullptr)
    return;
  // A press before the state is done is ignored.
  if (currentState == PlaceYourBets && currentState->IsDone()) {
    SwitchToState(MyBets, true, true);
  } else if (currentState == MyBets) {
    // A press while already in MyBets starts that state again, with the round still marked as
    // open.
    SentPlaceYourBetsRequest = true;
    SwitchToState(MyBets, true, true);
  }
}

platform::Routine GameManager_State_Controller_NormalUserGroup::AutoSendMyBets() {
  co_await platform::WaitForSeconds(TimeToAutoPlace);
  if (!isAutoPlacing)
    co_return;
  // This routine is ending: the switch below must not stop it from inside.
  semiAutoPlaceCouratine = {};
  // Goes through the button's own checks, so nothing is sent if PlaceYourBets has not finished by
  // now.
  HandleRollBtnRequest();
}
