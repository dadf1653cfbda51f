#include "session/CurrentTable.h"

#include "table/UIManager.h"

namespace velmora::session {

Tables *CurrentTableRecord() {
  if (UIManager::ins == nullptr || !UIManager::ins->CurrentTableDetail)
    return nullptr;
  return &*UIManager::ins->CurrentTableDetail;
}

std::string CurrentTableId() {
  const Tables *table = CurrentTableRecord();
  return table != nullptr ? table->id : std::string();
}

bool IsAtCurrentTable(const std::string &table_id) {
  // With no table open nothing is "at" it, also not an event that carries no id.
  const Tables *table = CurrentTableRecord();
  return table != nullptr && !table->id.empty() && table_id == table->id;
}

} // namespace velmora::session
