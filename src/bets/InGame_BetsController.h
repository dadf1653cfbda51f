#pragma once
// The bets gate: whether the game, the server or the player may change bets now. Every way a chip
// moves asks it, taps, drops, undo and the board commands alike; only the player's own changes are
// refused while betting is closed.

#include "bets/BoardTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class InGame_BetsController : public platform::Component {
public:
  bool AllowGameMakeBets = true;
  bool AllowServerMakeBets = true;
  bool AllowUserMakeBets = true;
  // The overlay over the board while the player's own changes are blocked.
  platform::GameObject *betsBlockerUI = nullptr;

  // The game's and the player's attempts are reported to the in-game manager as touching the bets.
  bool CanBet(Bet_Modifier_From source);
  // The gate of the in-game manager; with no round running there is nobody to refuse a change.
  static bool Allows(Bet_Modifier_From source);

  virtual void SetGameToAllowUserBets();
  void SetGameToNotAllowUserBets();
  void SetGameToAllowServerBets() { AllowServerMakeBets = true; }
  void SetGameToNotAllowServerBets() { AllowServerMakeBets = false; }
  void SetGameToAllowGameBets() { AllowGameMakeBets = true; }
  void SetGameToNotAllowGameBets() { AllowGameMakeBets = false; }

private:
  void BlockUser(bool blocked);
};
