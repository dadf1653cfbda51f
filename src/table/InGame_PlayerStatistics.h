#pragma once
// The header's player statistics: the bankroll, the chips now on the board and the rack the player
// can still bet from. Every change of the chips on the board reports here, so the rack stays
// max(floor(bankroll - bets on the table), 0).

#include <string>

#include "platform/scene/Component.h"

class InGame_PlayerStatistics : public platform::Component {
public:
  float bankroll = 0;
  float myRack = 0;

  // Every figure back to 0, in the table's money format ("N0" on whole-payout tables, "N2" otherwise).
  virtual void Reset(bool payoutWhole);
  std::string payoutN = "N0";

  // Chips onto (positive) or back off (negative) the board.
  void ModifyBets(int amount);
  void ModifyBankroll(float amount);
  void SetBankroll(float value);
  int getBets() const { return bets_; }

private:
  void Recompute();

  int bets_ = 0;
};
