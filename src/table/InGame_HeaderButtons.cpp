#include "table/InGame_HeaderButtons.h"

#include "bets/InGame_BetAnalysis.h"
#include "round/GameManager.h"
#include "table/UIManager.h"

void InGame_HeaderButtons::Set(bool group, bool guest, const std::string & /*name*/, bool crapless,
                               bool payoutWhole, bool /*live*/, bool /*admin*/) {
  if (GameManager::ins != nullptr)
    GameManager::ins->Table_Type = !payoutWhole ? ::Table_Type::Bubble
                                   : crapless   ? ::Table_Type::Crapless
                                                : ::Table_Type::Traditional;
  if (UIManager::ins != nullptr && UIManager::ins->BetAnalysis != nullptr)
    UIManager::ins->BetAnalysis->EnterTable(0, !group, guest);
}
