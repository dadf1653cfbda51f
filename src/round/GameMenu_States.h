#pragma once
// The six round states. Each adds what its step does to the bets gate and the table screen after the
// template's own step, looking at the progress the state has then: after a switch the controller
// made in its handler (progress NonExisting) the additions do nothing.

#include "round/GameManager_State_Template.h"

// Betting is opened for the round.
class GameMenu_States_PlaceYourBets : public GameManager_State_Template {
public:
  GameMenu_States_PlaceYourBets() { stateName = GameState::PlaceYourBet; }
  void OnlineTaskDone(TaskOutputOnline output) override;
  void UITaskDone(TaskOutputUI output) override;
  void Exit() override;

private:
  // The gate opens and the controller hears that betting is open.
  void OpenBetting();
};

// The steps that close the player's betting whatever they end with.
class GameMenu_States_ClosedBetting : public GameManager_State_Template {
public:
  void OnlineTaskDone(TaskOutputOnline output) override;
  void UITaskDone(TaskOutputUI output) override;
  void Exit() override;
};

// The player's bets go to the server (or to the local round).
class GameMenu_States_MyBets : public GameMenu_States_ClosedBetting {
public:
  GameMenu_States_MyBets() { stateName = GameState::MyBets; }
};

// Betting is closed on a group table.
class GaneMenu_States_NoMoreBets : public GameMenu_States_ClosedBetting {
public:
  GaneMenu_States_NoMoreBets() { stateName = GameState::NoMoreBets; }
};

// The dice are rolled.
class GameMenu_States_DiceRoll : public GameMenu_States_ClosedBetting {
public:
  GameMenu_States_DiceRoll() { stateName = GameState::DiceRoll; }
};

// The round's result is shown and applied.
class GaneMenu_States_RoundResult : public GameMenu_States_ClosedBetting {
public:
  GaneMenu_States_RoundResult() { stateName = GameState::RoundResult; }
};

// The table waits after a failure or for the admin: betting closed, the dealer panel shown, the
// footer hidden.
class GaneMenu_States_WaitForChanges : public GameManager_State_Template {
public:
  GaneMenu_States_WaitForChanges() { stateName = GameState::WaitForChanges; }
  void OnlineTaskDone(TaskOutputOnline output) override;
  void UITaskDone(TaskOutputUI output) override;
  void Exit() override;

private:
  static void ShowWaitingView();
};
