#include "table/InGame_PlayerStatistics.h"

#include <algorithm>
#include <cmath>

void InGame_PlayerStatistics::Reset(bool payoutWhole) {
  bets_ = 0;
  bankroll = 0;
  Recompute();
  payoutN = payoutWhole ? "N0" : "N2";
}

void InGame_PlayerStatistics::ModifyBets(int amount) {
  bets_ = std::max(0, bets_ + amount);
  Recompute();
}

void InGame_PlayerStatistics::ModifyBankroll(float amount) {
  bankroll = std::max(bankroll + amount, 0.0f);
  Recompute();
}

void InGame_PlayerStatistics::SetBankroll(float value) {
  bankroll = std::isfinite(value) ? std::max(value, 0.0f) : 0.0f;
  Recompute();
}

void InGame_PlayerStatistics::Recompute() {
  myRack = std::max(std::floor(bankroll - static_cast<float>(bets_)), 0.0f);
}
