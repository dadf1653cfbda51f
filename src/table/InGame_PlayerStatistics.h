#pragma once
// The header's player statistics: the bankroll, the chips now on the board, the rack the player can
// still bet from and the current shooter's win. Every change of the chips on the board reports here, so
// the rack stays max(floor(bankroll - bets on the table), 0).

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

class InGame_PlayerStatistics : public platform::Component {
public:
  platform::GameObject *_OwnUI = nullptr;
  platform::ui::Text *_shooter = nullptr;
  platform::ui::Text *_myBets = nullptr;
  platform::ui::Text *_myRack = nullptr;
  platform::ui::Text *_bankroll = nullptr;
  float shooterWin = 0;
  int myBets = 0;
  float myRack = 0;
  float bankroll = 0;
  // The table's money format: "N0" on whole-payout tables, "N2" otherwise.
  std::string payoutN = "N0";

  // Every figure back to 0 and redrawn, then the table's money format.
  virtual void Reset(bool payoutWhole);
  // Chips onto (positive) or back off (negative) the board; never below none.
  void ModifyBets(int amount);
  void ModifyBankroll(float amount);
  // A negative (or unreadable) value counts as 0.
  void SetBankroll(float value);
  void SetShooterWn(float win);
  int getBets() const { return myBets; }
  float getRack() const { return myRack; }
  float getBankroll() const { return bankroll; }

private:
  void DrawBankroll();
};
