#include "lobby/InMenu_TableJoin_Manager.h"

#include "lobby/InMenu_Server_Manager.h"
#include "session/AppManager.h"
#include "table/UIMFTable.h"
#include "ui/ModalContainerBehaviour.h"

void InMenu_TableJoin_Manager::Warn(const char *text) {
  if (ModalContainerBehaviour::ins != nullptr)
    ModalContainerBehaviour::ins->SentWarningMessage(WarningTitle, text, true);
}

void InMenu_TableJoin_Manager::JoinOnlineTable(const std::string &TableID, bool Fast, bool /*Live*/,
                                               const std::string & /*AdminName*/) {
  if (JoiningTable)
    return;
  if (TableID.empty()) {
    Warn(TableNotFoundText);
    return;
  }
  if (InMenu_Server_Manager::ins == nullptr || !InMenu_Server_Manager::ins->IsOnline()) {
    Warn(UserOfflineText);
    return;
  }
  CurrentJoinTableID = TableID;
  JoiningTable = true;
  fast_ = Fast;
}

void InMenu_TableJoin_Manager::ResetAll() {
  const bool fast = JoiningTable && fast_;
  JoiningTable = false;
  CurrentJoinTableID.clear();
  JoinRetries = 0;
  RetryingJoin = false;
  fast_ = false;
  if (fast && AppManager::ins != nullptr)
    AppManager::ins->HideLoadingPanel();
}

void InMenu_TableJoin_Manager::ResetAllFromServer(bool Socket, bool Internet) {
  const bool joining = JoiningTable;
  ResetAll();
  if (!joining)
    return;
  if (Socket)
    Warn(NoSocketText);
  else if (Internet)
    Warn(UserOfflineText);
}

void InMenu_TableJoin_Manager::JoinOfflineTable(const std::string &TableID, const Tables &table) {
  UIMFTable::SetTableValueFromDB(table, TableID, false, true, false);
}

void InMenu_TableJoin_Manager::ReceiveJoinTable(const Velmora::Type::TableJoinAck & /*Payload*/) {}
