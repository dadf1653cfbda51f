#pragma once
// The base of a practice table's computer players: what a scored player keeps (his bankroll as last
// scored, his name, his bets) and the steps a round takes him through. Only the user's scorer derives
// from it; the base steps do nothing but re-scoring.

#include <string>
#include <vector>

#include "history/BotRecords.h"
#include "platform/scene/Component.h"
#include "session/BotData2.h"

class BettingRules;

class AIManager : public platform::Component {
public:
  BettingRules *bettingRules = nullptr;
  std::vector<float> PlaceBets;
  // The player's bankroll as last scored.
  float RackBet = 0;
  float TotalAmountNeededToBet = 0;
  float HowMuchToAdd = 0;
  std::string Username;
  std::vector<DoubleStringInt> OthersBets;
  bool HasMoreInstuction = false;

  virtual bool SetIt(const BotData2 & /*botdata*/) { return false; }
  virtual void SetIt() {}
  virtual void ResetScore() {}
  virtual void AfterRolledNumber(int /*Number*/) {}
  virtual void ReChangeVariables() {}
  // Moves the scored bankroll by the change and writes the result at the table into the ranking.
  virtual void UpdateIt(float ChangedAmount);
};
