#include "table/UIManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bets/BoardData.h"
#include "bets/InGame_BetsNew_Travelling.h"
#include "bets/ObjectDetails.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "table/InGame_Footer_Toggles.h"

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

void UIManager::SetPointsOddOn() {
  // Without a footer the bets work, as they do before the player touches the switch.
  const Bet_Status working =
      FooterToggles == nullptr || FooterToggles->isBetsOn() ? Bet_Status::ON : Bet_Status::OFF;
  const auto set = [](ObjectDetails *spot, Bet_Status status) {
    if (spot != nullptr)
      spot->Status_Controller.Set_BetStatus(status);
  };
  for (BoardData *box : TradPointObjs) {
    if (box == nullptr)
      continue;
    const auto &spots = box->mineAllObj_Scripts;
    const ObjectDetails *come = spots[BoardData::Come];
    // Odds without their come bet have nothing to work on.
    set(spots[BoardData::ComeOdds],
        come != nullptr && come->myChipValueWithoutVig > 0 ? working : Bet_Status::LOCKED);
    set(spots[BoardData::Place], working);
    set(spots[BoardData::Buy], working);
    set(spots[BoardData::Lay], Bet_Status::ON);
  }
}

void UIManager::SetbacktoMenu(bool /*value*/) {
  if (GameManager::ins != nullptr)
    GameManager::ins->LeaveTable();
}

void UIManager::ManualRollReset() {
  if (DiceManager::ins != nullptr)
    DiceManager::ins->ResetPicker();
}
