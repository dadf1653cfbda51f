/*
 * Chooses the guest's next state; a successful place-your-bets yields null, so betting stays open
 * until the roll button.
 */
#include "round/GameManager_State_Controller_Guest.h"

GameManager_State_Template *GameManager_State_Controller_Guest::TransitionFor(GameState state,
                                                                              GameState_Progress progress) {
  if (progress == GameState_Progress::Succesfull) {
    switch (state) {
    case GameState::MyBets:
      return DiceRolling;
    case GameState::DiceRoll:
      return RoundResult;
    case GameState::RoundResult:
      return PlaceYourBets;
    default:
      return nullptr;
    }
  }
  // With no WaitingChanges configured, this is null and the failed state stays.
  if (state == GameState::PlaceYourBet)
    return WaitingChanges;
  return PlaceYourBets;
}
