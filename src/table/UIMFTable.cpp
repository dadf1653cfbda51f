#include "table/UIMFTable.h"

#include "round/DiceManager.h"
#include "table/GameTable_SetUI.h"
#include "table/UIManager.h"

namespace {

void ShowLoadingScreen() {
  if (UIManager::ins != nullptr && UIManager::ins->LoadingScreen != nullptr)
    UIManager::ins->LoadingScreen->SetActive(true);
}

} // namespace

void UIMFTable::SetTableValueFromDB(const Tables &record, const std::string &tableID, bool fromStart,
                                    bool guest, bool published) {
  ShowLoadingScreen();
  SavedTableID = tableID;
  Published = published;
  if (guest && UIManager::ins != nullptr) {
    Tables table = record;
    table.id = tableID;
    table.adminJoined = true;
    UIManager::ins->CurrentTableDetail = table;
    GameTable_SetUI::Table_Private_SetUI(true, false, nullptr, -1);
    if (DiceManager::ins != nullptr)
      DiceManager::ins->PuckNumber = 0;
    GameTable_SetUI::OpenEmptyHistoryTabs();
  }
  TableJoin.emplace(record, fromStart);
}

void UIMFTable::ReTryingTable() {
  ShowLoadingScreen();
  if (!TableJoin)
    return;
  const NeededToJoinTableDB request = *TableJoin;
  SetTableValueFromDB(request.CurrentTable, request.CurrentTable.id, request.SetItFromstart, false,
                      Published);
}

std::string UIMFTable::Get_Admin_TableStatus(const std::vector<std::string> &connectedPlayers,
                                             const std::string & /*ownName*/) {
  for (const std::string &entry : connectedPlayers)
    if (GameTable_SetUI::IsAdminEntry(entry))
      return entry.substr(GameTable_SetUI::kAdminMarker.size());
  return {};
}
