#include "table/UIManager.h"

#include "bets/InGame_BetsNew_Travelling.h"

void UIManager::TravelComeBets(int boxIndex, float amount) {
  if (BetsTravelling != nullptr)
    BetsTravelling->ComeChipsValueTransfer(static_cast<int>(amount), boxIndex);
}

void UIManager::TravelDontCome(int boxIndex, int amount) {
  if (BetsTravelling != nullptr)
    BetsTravelling->DcChipsValueTransfer(amount, boxIndex);
}
