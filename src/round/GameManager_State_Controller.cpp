/*
 * Runs a round as a chain of states, one at a time. StartCurrentState gives the state three
 * callbacks; when it reports its end, Handle_OnFullTaskDone asks the subclass's TransitionFor for
 * the next state, and SwitchToState leaves the old one and starts the new. The roll and step
 * buttons feed the same path. Beside the chain, the controller keeps the table's player lists and
 * the flags that tell whether the next round is open and whether a recovery must rejoin.
 */
#include "round/GameManager_State_Controller.h"

#include <algorithm>

#include "history/RankTab_Core.h"
#include "platform/core/Log.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Template.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_Message_Manager.h"
#include "table/SoundManager.h"
#include "table/UIManager.h"

namespace {

RankTab_Core *RankTab() { return UIManager::ins != nullptr ? UIManager::ins->RankTab_Core_ : nullptr; }

} // namespace

void GameManager_State_Controller::EnterController() {
  if (GameManager::ins == nullptr) {
    platform::Debug::LogError("Game Manager Is Null");
    return;
  }
  // The controller outlives the scene, so a state from an earlier entry may still be set and has
  // to be left first.
  if (currentState != nullptr)
    currentState->Exit();
  // ActivePlayers is not reset with these, because EnterGame fills it just before this call.
  SentPlaceYourBetsRequest = false;
  nextRoundRefused_ = false;
  RecoveriesInARow = 0;
  RollMayBeHidden = false;
  currentState = PlaceYourBets;
  if (currentState == nullptr) {
    platform::Debug::LogError("The round controller has no place-your-bets state");
    return;
  }
  StartCurrentState();
}

// Calling this twice does no harm: the second time there is no state to leave and the routine
// handle is empty.
void GameManager_State_Controller::ExitController() {
  if (currentState != nullptr)
    currentState->Exit();
  currentState = nullptr;
  if (GameManager::ins != nullptr)
    GameManager::ins->StopRoutine(RackOut);
  RackOut = {};
}

void GameManager_State_Controller::SwitchToState(GameManager_State_Template *state, bool endTask,
                                                 bool /*endIfSimilar*/) {
  if (endTask && currentState != nullptr)
    currentState->Exit();
  // A null target leaves the controller idle, with nothing running until a later switch.
  currentState = state;
  if (currentState != nullptr)
    StartCurrentState();
}

// Needs a non-null currentState; the callers check it. The callbacks capture this controller,
// which outlives the scene.
void GameManager_State_Controller::StartCurrentState() {
  currentState->Do(
      [this](TaskOutputOnline output, GameState state) { Handle_OnlineTaskOutput(output, state); },
      [this](TaskOutputUI output, GameState state) { Handle_UITaskOutput(output, state); },
      [this](GameState state, GameState_Progress progress, bool fromDebug) {
        Handle_OnFullTaskDone(state, progress, fromDebug);
      });
}

void GameManager_State_Controller::Handle_OnFullTaskDone(GameState state, GameState_Progress progress,
                                                         bool fromDebug) {
  // Done before the step-mode check, so a success ends the run of recoveries even when the
  // controller waits for the step button.
  if (progress == GameState_Progress::Succesfull) {
    RecoveriesInARow = 0;
    RollMayBeHidden = false;
  }
  if (DebugMode && !fromDebug)
    return;
  // The step button can arrive while a state is still running; its progress is then neither of
  // these two and nothing moves.
  if (progress != GameState_Progress::Succesfull && progress != GameState_Progress::Error)
    return;
  // A null answer keeps the finished state current. Betting stays open this way, since
  // IsReadyPlaceYourBets looks for a place-your-bets state that is done.
  if (GameManager_State_Template *next = TransitionFor(state, progress))
    SwitchToState(next, true, true);
}

void GameManager_State_Controller::HandleUserButtonRequest(UserRequest request) {
  switch (request) {
  case UserRequest::ClickedRollBtn:
    if (IsReadyPlaceYourBets())
      HandleRollBtnRequest();
    break;
  case UserRequest::NextState:
    if (currentState != nullptr)
      Handle_OnFullTaskDone(currentState->stateName, currentState->stateStatus, true);
    break;
  case UserRequest::ClickedMyBets:
  case UserRequest::ClickedOnBets:
    break;
  }
}

void GameManager_State_Controller::HandleRollBtnRequest() { SwitchToState(MyBets, true, true); }

bool GameManager_State_Controller::IsReadyPlaceYourBets() const {
  // The null test matters when the PlaceYourBets slot is empty too: the two nulls would compare
  // equal and IsDone would be called on null.
  return currentState != nullptr && currentState == PlaceYourBets && currentState->IsDone();
}

void GameManager_State_Controller::HandleUserAddPlayer(const std::string & /*name*/, bool /*add*/,
                                                       bool /*playSound*/) {
  if (RankTab_Core *rank = RankTab())
    rank->CheckPlayers(ActivePlayers);
}

void GameManager_State_Controller::HandleUserAddPlayerOnline(const std::string &name, bool joined,
                                                             bool /*playSound*/) {
  // A repeated join or a leave by an unknown name changes nothing: with A and B listed, a second
  // join of A keeps the count at 2. The listeners and the rank tab are told all the same.
  const auto found = std::find(ActivePlayers.begin(), ActivePlayers.end(), name);
  if (joined && found == ActivePlayers.end())
    ActivePlayers.push_back(name);
  else if (!joined && found != ActivePlayers.end())
    ActivePlayers.erase(found);
  OnActivePlayersChanged.Raise();
  if (RankTab_Core *rank = RankTab())
    rank->ChangeActivePlayers(static_cast<int>(ActivePlayers.size()));
  HandleUserAddPlayer("P", false, false);
}

void GameManager_State_Controller::PlayRackOutAnimation() {
  GameManager *game = GameManager::ins;
  if (game == nullptr)
    return;
  // A notice still waiting is stopped first, or its second half would hide the panel of the new
  // one too early.
  game->StopRoutine(RackOut);
  RackOut = game->StartRoutine(RackOutNotice());
}

platform::Routine GameManager_State_Controller::RackOutNotice() {
  if (!IsReadyPlaceYourBets())
    co_return;
  GameManager *game = GameManager::ins;
  if (SoundManager *sounds = SoundManager::instance)
    sounds->playForOneShot(sounds->DecreaseWithoutChipsClip, sounds->gamesoundsVol);
  if (game->Footer != nullptr)
    game->Footer->HideFooter();
  if (game->Message != nullptr) {
    game->Message->ShowPanel();
    game->Message->ShowMessage(InGame_MessageType::NormalMessage, false,
                               "All in!  You have emptied your rack!");
  }
  co_await platform::WaitForSeconds(1.5);
  // The round may have moved on during the wait. The footer and message panel then belong to the
  // newer state and are left alone.
  if (!IsReadyPlaceYourBets())
    co_return;
  game = GameManager::ins;
  if (game->Footer != nullptr)
    game->Footer->ShowFooter();
  if (game->Message != nullptr)
    game->Message->HidePanel();
}

// The two flags are set as opposites here. Before an answer both can be false, which is the case
// AnnounceNextRound may still turn into an opened round.
void GameManager_State_Controller::OpenNextRound(bool opened) {
  SentPlaceYourBetsRequest = opened;
  nextRoundRefused_ = !opened;
}

void GameManager_State_Controller::AnnounceNextRound() {
  if (!nextRoundRefused_)
    SentPlaceYourBetsRequest = true;
}

// With bets in from A and B, and B and C at the table, the result is 1.
std::size_t GameManager_State_Controller::ReadyPresent() const {
  // A player who left after his bets were in no longer makes the table ready.
  return static_cast<std::size_t>(std::count_if(Players.begin(), Players.end(), [this](const std::string &p) {
    return std::find(ActivePlayers.begin(), ActivePlayers.end(), p) != ActivePlayers.end();
  }));
}

bool GameManager_State_Controller::RecoveryMustRejoin() {
  // Counts the recovery as it asks, so it must be called once per recovery. With a limit of 3, the
  // first two calls return false and the third true, unless RollMayBeHidden already forces a
  // rejoin.
  ++RecoveriesInARow;
  return RollMayBeHidden || RecoveriesInARow >= kRecoveriesBeforeRejoin;
}
