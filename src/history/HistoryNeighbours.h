#pragma once
// The table-screen parts the history tabs feed, reached through the hub (or their own instance).

#include "history/InGame_RollDistribution.h"
#include "table/UIManager.h"

class InGame_ComboBets;
class InGame_TableStats;
class ShooterTab_Core;

namespace history_neighbours {

inline InGame_TableStats *TableStats() { return UIManager::ins != nullptr ? UIManager::ins->GameTableStats : nullptr; }
inline InGame_ComboBets *ComboBets() { return UIManager::ins != nullptr ? UIManager::ins->GameComboBets : nullptr; }
inline ShooterTab_Core *Shooters() { return UIManager::ins != nullptr ? UIManager::ins->ShootersTab_Core : nullptr; }
inline InGame_RollDistribution *Distribution() {
  if (UIManager::ins != nullptr && UIManager::ins->RollDistribution != nullptr)
    return UIManager::ins->RollDistribution;
  return InGame_RollDistribution::ins;
}

} // namespace history_neighbours
