/*
 * Keeps the player's money figures and writes them to the header. Bankroll changes go through
 * SetBankroll and chip changes through ModifyBets, which both work out the rack again.
 */
#include "table/InGame_PlayerStatistics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/NumberFormat.h"
#include "table/MoneyText.h"

void InGame_PlayerStatistics::Reset(bool payoutWhole) {
  SetShooterWn(0);
  myBets = 0;
  bankroll = 0;
  ModifyBets(0);
  DrawBankroll();
  payoutN = payoutWhole ? "N0" : "N2";
}

void InGame_PlayerStatistics::ModifyBets(int amount) {
  myBets = std::max(0, myBets + amount);
  // The rack is cut to whole units: a bankroll of 100.75 with 30 on the board leaves 70.
  myRack = std::max(std::floor(bankroll - static_cast<float>(myBets)), 0.0f);
  if (_myBets != nullptr)
    _myBets->text = platform::FormatNumber(myBets, "N0");
  if (_myRack != nullptr)
    _myRack->text = platform::FormatNumber(myRack, "N0");
}

void InGame_PlayerStatistics::ModifyBankroll(float amount) { SetBankroll(bankroll + amount); }

void InGame_PlayerStatistics::SetBankroll(float value) {
  // NaN and infinity become 0 before they can spread into the rack.
  bankroll = std::isfinite(value) ? std::max(value, 0.0f) : 0.0f;
  // A change of 0 keeps the bets but recomputes the rack from the new bankroll.
  ModifyBets(0);
  DrawBankroll();
}

void InGame_PlayerStatistics::SetShooterWn(float win) {
  shooterWin = std::isfinite(win) ? win : 0.0f;
  MoneyText::Write(_shooter, shooterWin, payoutN);
}

void InGame_PlayerStatistics::DrawBankroll() {
  if (_bankroll != nullptr)
    _bankroll->text = platform::FormatNumber(bankroll, payoutN);
}
