#include "history/RollsTab_Core.h"

#include "table/InGame_TableStats.h"
#include "table/UIManager.h"

void RollsTab_Core::Add_Roll(const Velmora::Type::TableRoll &roll) {
  Rolls.insert(Rolls.begin(), roll);
  if (UIManager::ins != nullptr && UIManager::ins->GameTableStats != nullptr)
    UIManager::ins->GameTableStats->ProcessNewRoll(roll, AdditionalPages);
}
