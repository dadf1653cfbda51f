#include "bets/MinMax_Adding.h"

#include <algorithm>
#include <cmath>

#include "bets/BetNames.h"
#include "bets/BetSounds.h"
#include "bets/ChipMath.h"
#include "bets/MinMax.h"
#include "bets/MinMaxRules.h"
#include "bets/ObjectDetails.h"
#include "bets/UndoLastMove.h"
#include "round/GameManager.h"

namespace {

void RackOut() {
  if (GameManager::ins != nullptr && GameManager::ins->CurrentController != nullptr)
    GameManager::ins->CurrentController->PlayRackOutAnimation();
}

void Booked(ObjectDetails *spot, int stakeBefore, int added, Bet_Modifier_From source, bool playSound,
            bool recordUndo) {
  if (playSound)
    BetSounds::Play(&SoundManager::AddChipsClip);
  if (recordUndo && UndoLastMove::Ins != nullptr)
    UndoLastMove::Ins->Add(LastTypeUndoMove::MinMaxAdd, spot, added);
  // The game's own first chips on a bet that works only with the puck make it work.
  if (source == Bet_Modifier_From::Game && stakeBefore == 0 && spot->Status_Controller.ItsAPuckBet())
    spot->Status_Controller.Set_BetStatus(Bet_Status::ON);
}

} // namespace

int MinMax_Adding::CommissionBase(int stake, int mode, int number) {
  if (mode == 1)
    return stake;
  MinMaxLay::Load(number);
  // The win of a lay, worked out in single precision as the table does.
  return ChipMath::ToChips(std::floor(static_cast<float>(stake) / MinMaxLay::f2 * MinMaxLay::f1));
}

int MinMax_Adding::Commission(int stake, int mode, int number) {
  if (stake <= 0)
    return 0;
  return std::max(1, CommissionBase(stake, mode, number) / 20);
}

bool MinMax_Adding::AddingBet(ObjectDetails *spot, int amount, Bet_Modifier_From source, bool playSound,
                              bool recordUndo) {
  // The limits are read once: booking a change redraws odds spots, which compute limits of their own.
  const int m = MinMax::Minimum;
  int M = MinMax::Maximum;
  const int k = MinMax::F1;
  const int mode = MinMax::Vig;
  auto &holder = spot->Status_Controller;
  const int S = spot->myChipValueWithoutVig;
  const bool user = source == Bet_Modifier_From::User;

  if (user && holder.Is_OFF()) {
    holder.Set_BetStatus(Bet_Status::ON);
    if (S > 0)
      return true;
  }
  if (user && !holder.Can_Increase()) {
    // A don't-come odds spot left Dark may take odds again while its bet holds chips.
    const bool dcOdds = BetNames::IsDontComeOdds(spot->BetName) && holder.Bet_Status == Bet_Status::Dark &&
                        spot->Odds != nullptr && spot->Odds->myChipValueWithoutVig > 0;
    if (!dcOdds)
      return false;
    holder.Set_BetStatus(Bet_Status::ON);
  }
  const int R = MinMax::WholeRack();
  if (R <= 0) {
    RackOut();
    return false;
  }
  // No maximum leaves room for the whole amount above the stake already there, so that undo and the
  // server can raise a stake past the amount they add.
  if (!user && M == 0)
    M = ChipMath::ToChips(static_cast<double>(S) + amount);
  if (mode != 0)
    return AddingBet_Vig(spot, amount, source, playSound, recordUndo, m, M, mode);

  int v = std::min(amount, R);
  v = std::max(v, m - S);
  if (M - S <= 0)
    return false;
  int x = std::min(v, M - S);
  if (k >= 2) {
    x += (k - (S + x) % k) % k;
    if (x < m && R >= m)
      x = m;
    if (x > R)
      x = R - R % k;
    x = std::max(x, 0);
  }
  if (R < x)
    x = R;
  if (S + x < m || x <= 0)
    return false;
  spot->AddMyChipsValue(x, source);
  MinMax::AddDirectlyToRack(x);
  Booked(spot, S, x, source, playSound, recordUndo);
  return true;
}

bool MinMax_Adding::AddingBet_Vig(ObjectDetails *spot, int amount, Bet_Modifier_From source, bool playSound,
                                  bool recordUndo, int minimum, int maximum, int mode) {
  auto &holder = spot->Status_Controller;
  if (!holder.Can_Increase())
    return false;
  const int R = MinMax::WholeRack();
  if (R <= 0) {
    RackOut();
    return false;
  }
  const int number = static_cast<int>(spot->BoardID);
  const int S = spot->myChipValueWithoutVig;
  const int charged = spot->GetTotalChipValue() - spot->myChipValueWithoutVig;
  auto base = [&](int stake) { return CommissionBase(stake, mode, number); };

  int v = amount;
  if (S + v < minimum)
    v = minimum;
  int b = std::min(R, v);
  const int c = base(S + b) / 20 - base(S) / 20;
  const int D = maximum - S;
  if (D == 0)
    return false;
  if (b > D)
    b = D;
  const int wanted = b;
  if (b + c > R) {
    if (mode == 1) {
      const int k = (S + R) / 20 - S / 20;
      const int n = (S + R - k) / 20;
      b = R - (n - S / 20);
    } else {
      const int t = base(S + R) / 20 - base(S) / 20;
      const int u = t >= 0 ? -t : -1;
      int c2 = base(S + R + u) / 20 - base(S) / 20;
      if (c2 < 0)
        c2 = 1;
      b = R - c2;
      MinMax::Vig = 3; // a lay cut down to what the rack can pay
    }
  }
  b = std::min(b, R);
  // Stake and commission together never take more than the rack holds: the stake gives way first.
  int added = Commission(S + b, mode, number) - charged;
  while (b > 0 && b + added > R) {
    b = std::min(b - 1, R - std::max(added, 0));
    added = Commission(S + b, mode, number) - charged;
  }
  // The estimates above leave out the one chip a small stake already pays, so they may cut a stake the
  // rack can still pay in full (an undo would then come back short): the largest such stake is placed.
  auto pays = [&](int x) { return x + Commission(S + x, mode, number) - charged <= R; };
  for (int low = std::max(b, 0), high = wanted; low < high;) {
    const int mid = low + (high - low + 1) / 2;
    if (pays(mid))
      b = low = mid;
    else
      high = mid - 1;
  }
  // A negative chip under a minimum below zero would otherwise be booked as a stake.
  if (S + b < minimum || b <= 0)
    return false;
  const int h = Commission(S + b, mode, number);
  spot->AddMyChipsValue(b, h, source);
  MinMax::AddDirectlyToRack(b + (h - charged));
  Booked(spot, S, b, source, playSound, recordUndo);
  return true;
}
