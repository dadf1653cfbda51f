#include "table/UIManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bets/InGame_BetsNew_Travelling.h"

namespace {

// The amount cut to whole chips; the largest int stake comes back from float as 2^31, one past an int.
int WholeChips(float amount) {
  if (std::isnan(amount))
    return 0;
  constexpr double kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::trunc(static_cast<double>(amount)), kLeast, kMost));
}

} // namespace

void UIManager::TravelComeBets(int boxIndex, float amount) {
  if (BetsTravelling != nullptr)
    BetsTravelling->ComeChipsValueTransfer(WholeChips(amount), boxIndex);
}

void UIManager::TravelDontCome(int boxIndex, int amount) {
  if (BetsTravelling != nullptr)
    BetsTravelling->DcChipsValueTransfer(amount, boxIndex);
}

void UIManager::SetPointsOddOn() {}
