#pragma once
// A round controller: serves one kind of player. It starts one round state at a time, hears the
// outcomes of the state's tasks, and chooses the next state when a state has finished. Controllers
// are configuration objects that outlive the scene: the scene's configuration sets ControllerStatus,
// DebugMode and the six state slots; what a controller keeps of a table is reset when it is entered.
//
// The base runs the rounds that drive themselves (guest, owner, group admin): a subclass gives its
// transitions (TransitionFor) and, if it shows any, its banners (Handle_OnlineTaskOutput).

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "round/RoundTypes.h"

class GameManager_State_Template;

class GameManager_State_Controller {
public:
  GameManager_State_Controller() = default;
  GameManager_State_Controller(const GameManager_State_Controller &) = delete;
  GameManager_State_Controller &operator=(const GameManager_State_Controller &) = delete;
  virtual ~GameManager_State_Controller() = default;

  // Called by the in-game manager only: the controller starts at its place-your-bets state, and ends
  // by leaving the state it is in.
  virtual void EnterController();
  virtual void ExitController();
  // Leaves the current state (also when it is the target: a state switched to itself starts again)
  // and starts `state`. The end-if-similar flag has no effect.
  virtual void SwitchToState(GameManager_State_Template *state, bool endTask, bool endIfSimilar);
  // The three callbacks every state is started with.
  virtual void Handle_OnlineTaskOutput(TaskOutputOnline /*output*/, GameState /*state*/) {}
  virtual void Handle_UITaskOutput(TaskOutputUI /*output*/, GameState /*state*/) {}
  // A state has finished; in step mode only the step button's call (fromDebug) moves on.
  virtual void Handle_OnFullTaskDone(GameState state, GameState_Progress progress, bool fromDebug);
  // A round input: the roll button acts only while betting is open; the step button acts as if the
  // current state had just finished with the progress it has now.
  virtual void HandleUserButtonRequest(UserRequest request);
  // A player's bets are in (add) or no longer in; "P" only recounts. The base marks the rank tab's
  // rows of the active players.
  virtual void HandleUserAddPlayer(const std::string &name, bool add, bool playSound);
  // A player joined or left the table.
  virtual void HandleUserAddPlayerOnline(const std::string &name, bool joined, bool playSound);
  virtual bool AllPlayersAreReady() { return true; }
  // The rack-emptied notice, while betting is open.
  virtual void PlayRackOutAnimation();
  // Betting is open: the current state is the place-your-bets state and it finished successfully.
  virtual bool IsReadyPlaceYourBets() const;

  // The next round, as the owner's and admin's tasks open it. Only a positive "place-your-bets"
  // answer opens it; a refused or failed one keeps it closed for the rest of the round, so the next
  // place-your-bets asks the server again.
  void OpenNextRound(bool opened);
  // The round-result presentation announces the next round (its dice-to-tab step): it counts as
  // opened unless the server refused or failed to open it this round.
  void AnnounceNextRound();
  // A new request to open the next round begins.
  void StartNextRound() { nextRoundRefused_ = false; }
  // Group table: the players whose bets are in and who are still at the table; the admin's ready
  // count is this plus one.
  std::size_t ReadyPresent() const;

  // The recovery task's question before it decides: whether it must rejoin the table through the
  // menu though online (a roll the server may have made behind a failed "roll-dice", or the third
  // recovery in a row without a state succeeding between).
  bool RecoveryMustRejoin();

  UserStatus ControllerStatus = UserStatus::Menu;
  // The next round has already been opened or announced.
  bool SentPlaceYourBetsRequest = false;
  // Step mode: no finished state moves on by itself. On at construction; the scene turns it off.
  bool DebugMode = true;
  GameManager_State_Template *currentState = nullptr;
  platform::RoutineHandle RackOut;
  // Group table: the players whose bets are in this round (the admin not counted).
  std::vector<std::string> Players;
  // The players at the table now.
  std::vector<std::string> ActivePlayers;
  // The configured states; WaitingChanges may be empty.
  GameManager_State_Template *PlaceYourBets = nullptr;
  GameManager_State_Template *MyBets = nullptr;
  GameManager_State_Template *NoMoreBets = nullptr;
  GameManager_State_Template *RoundResult = nullptr;
  GameManager_State_Template *DiceRolling = nullptr;
  GameManager_State_Template *WaitingChanges = nullptr;
  platform::Event<> OnActivePlayersChanged;

  // Recoveries since a state last succeeded, and whether a failed roll may hide the server's roll.
  int RecoveriesInARow = 0;
  bool RollMayBeHidden = false;
  static constexpr int kRecoveriesBeforeRejoin = 3;

protected:
  // The state to switch to when `state` has finished with `progress`; null to stay.
  virtual GameManager_State_Template *TransitionFor(GameState /*state*/, GameState_Progress /*progress*/) {
    return nullptr;
  }
  // The roll button while betting is open.
  virtual void HandleRollBtnRequest();
  // Starts the current state with this controller's three callbacks.
  void StartCurrentState();
  // WaitingChanges when configured, else `otherwise`.
  GameManager_State_Template *WaitingOr(GameManager_State_Template *otherwise) const {
    return WaitingChanges != nullptr ? WaitingChanges : otherwise;
  }

private:
  platform::Routine RackOutNotice();
  bool nextRoundRefused_ = false;
};
