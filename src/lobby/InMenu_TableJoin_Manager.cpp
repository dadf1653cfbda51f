/*
 * Takes the player from a table id to a set-up table. JoinOnlineTable checks the id and the link,
 * then starts a routine that sends the request; the callbacks carry the join's number, so answers
 * to an earlier join are dropped. A good acknowledgement goes through ReceiveJoinTable to
 * SetUITableValues, while a failure or time-out goes to HandleJoinTableErrors, which sends again
 * or gives up. ResetAll is the common way out of a join and stops its time-outs before it forgets
 * their ids.
 */
#include "lobby/InMenu_TableJoin_Manager.h"

#include <cctype>

#include "lobby/InMenu_Server_Manager.h"
#include "platform/ui/Image.h"
#include "round/GameManager.h"
#include "session/AppManager.h"
#include "session/ProtocolLog.h"
#include "session/SocketCallsManager.h"
#include "session/TSocketManager.h"
#include "session/WireJson.h"
#include "table/GameTable_SetUI.h"
#include "table/InGame_Footer_PublisherLogo.h"
#include "table/UIMFTable.h"
#include "table/UIManager.h"
#include "ui/ModalContainerBehaviour.h"

using Velmora::Type::TableJoinAck;

namespace {

std::string Lower(std::string text) {
  for (char &c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// SetUITableValues compares this name with the table's screen_name to decide who is admin.
// GameManager wins whenever it exists; the player detail counts only with a name in it.
std::string OwnScreenName() {
  if (GameManager::ins != nullptr)
    return GameManager::ins->Get_UserScreenName();
  const TSocketManager *sockets = TSocketManager::ins;
  if (sockets != nullptr && sockets->PlayerDetailObj && !sockets->PlayerDetailObj->screen_name.empty())
    return sockets->PlayerDetailObj->screen_name;
  return "Guest";
}

} // namespace

const char *InMenu_TableJoin_Manager::WarningText(JoinTableWarnings warning) {
  switch (warning) {
  case JoinTableWarnings::TableNotFound:
    return TableNotFoundText;
  case JoinTableWarnings::UserOffline:
    return UserOfflineText;
  case JoinTableWarnings::NoSocket:
    return NoSocketText;
  case JoinTableWarnings::NotSuccesful:
    return NotSuccesfulText;
  }
  return NotSuccesfulText;
}

bool InMenu_TableJoin_Manager::LinkUp() const {
  const InMenu_Server_Manager *server = ServerManager != nullptr ? ServerManager : InMenu_Server_Manager::ins;
  return server != nullptr && server->IsOnline();
}

void InMenu_TableJoin_Manager::Show(platform::GameObject *object, bool on) {
  if (object != nullptr)
    object->SetActive(on);
}

void InMenu_TableJoin_Manager::ShowTableWarningMessage(JoinTableWarnings warning) {
  // A failed rejoin after a reconnect runs under the start-up loading panel, which would hide it.
  if (AppManager::ins != nullptr)
    AppManager::ins->HideLoadingPanel();
  if (ModalContainerBehaviour::ins != nullptr)
    ModalContainerBehaviour::ins->SentWarningMessage(WarningTitle, WarningText(warning), true);
}

void InMenu_TableJoin_Manager::JoinOnlineTable(const std::string &TableID, bool Fast, bool Live,
                                               const std::string &AdminName) {
  if (JoiningTable)
    return;
  if (TableID.empty()) {
    ShowTableWarningMessage(JoinTableWarnings::TableNotFound);
    return;
  }
  if (!LinkUp()) {
    ShowTableWarningMessage(JoinTableWarnings::UserOffline);
    return;
  }
  CurrentJoinTableID = TableID;
  CurrentSocketJoinTableID.clear();
  // Stops a hand-over still in its pause, so the earlier table is not set up on top of the join
  // that starts now.
  StopAllRoutines();
  ++join_;
  sending_ = StartRoutine(JoinTableServerSide(Fast, Live, AdminName));
}

void InMenu_TableJoin_Manager::ShowPublisherScreen(bool on, const std::string &adminName) {
  Show(LoadingScreen_Publisher, on);
  if (on && SpecialLogos != nullptr) {
    const std::string logo = SpecialLogos->GetLogo(adminName);
    if (LoadingScreenPublisherImg != nullptr)
      LoadingScreenPublisherImg->sprite = logo;
  }
}

platform::Routine InMenu_TableJoin_Manager::JoinTableServerSide(bool Fast, bool Live, std::string AdminName) {
  JoiningTable = true;
  fast_ = Fast;
  if (!Fast)
    Show(LoadingScreen, true);
  // The wait runs in real time, so a paused or slowed game clock does not stretch it, and ResetAll
  // can end it through sending_. A fast rejoin sends at once, even to a live table.
  if (Live && !Fast) {
    ShowPublisherScreen(true, AdminName);
    co_await platform::WaitForSecondsRealtime(PublisherScreenSeconds);
  } else {
    ShowPublisherScreen(false, AdminName);
  }
  SendJoin();
}

void InMenu_TableJoin_Manager::SendJoin() {
  if (Tocket == nullptr) {
    HandleJoinTableErrors(SocketResponse::NoSocket, "", {});
    return;
  }
  const int join = join_;
  const int attempt = ++attempt_;
  // The callbacks may run after this component is gone, so they hold a Ref and test it before
  // touching a member.
  platform::Ref<InMenu_TableJoin_Manager> self = this;
  Tocket->RequestSocketCallInMenu<TableJoinAck>(
      [self, join, attempt](const TableJoinAck &ack) {
        if (self)
          self->OnAttemptAck(join, attempt, ack);
      },
      [self, join](SocketResponse response, const std::string &id, platform::RoutineHandle timeOut) {
        if (self && self->join_ == join)
          self->HandleJoinTableErrors(response, id, std::move(timeOut));
      },
      [self, join](const std::string &id, TimeoutStages stage) {
        if (self && self->join_ == join)
          self->SocketOnTimeOut(id, stage);
      },
      SocketCallsInMenu::JoinTable, CurrentJoinTableID);
}

// Also takes the good case: Sent brings the id and the time-out handle to watch. NoInternet and
// NoSocket end the join at once, while a refusal or a time-out is retried as long as attempts
// remain.
void InMenu_TableJoin_Manager::HandleJoinTableErrors(SocketResponse response, const std::string &id,
                                                     platform::RoutineHandle timeOut) {
  switch (response) {
  case SocketResponse::Sent:
    CurrentSocketJoinTableID = id;
    // The handle is copied here before the next line moves it; the other way round this member
    // would get a moved-from handle.
    TimeOutCouratine = timeOut;
    attempts_.push_back({id, std::move(timeOut)});
    JoiningTable = true;
    return;
  case SocketResponse::NoInternet:
    ShowTableWarningMessage(JoinTableWarnings::UserOffline);
    ResetAll();
    return;
  case SocketResponse::NoSocket:
    ShowTableWarningMessage(JoinTableWarnings::NoSocket);
    ResetAll();
    return;
  case SocketResponse::NotSuccesful:
  case SocketResponse::SocketTimeOut:
    // JoinRetries counts the sends after the first. Three failures raise it from 0 to 3 and send
    // again; the fourth finds 3 >= 3 and gives up, and ResetAll puts it back to 0 for the next
    // join.
    if (JoinRetries >= JoinMaxRetries) {
      ResetAll();
      ShowTableWarningMessage(JoinTableWarnings::NotSuccesful);
      return;
    }
    ++JoinRetries;
    RetryingJoin = true;
    RetryJoinTable();
    return;
  case SocketResponse::NoInGame:
    return;
  }
}

void InMenu_TableJoin_Manager::RetryJoinTable() {
  // The link can drop between attempts, so it is tested again. join_ stays as it is, which keeps a
  // late success of an earlier attempt valid.
  if (!LinkUp()) {
    ShowTableWarningMessage(JoinTableWarnings::UserOffline);
    ResetAll();
    return;
  }
  RetryingJoin = true;
  SendJoin();
}

void InMenu_TableJoin_Manager::SocketOnTimeOut(const std::string &id, TimeoutStages stage) {
  // Earlier stages are passed over, and so is an id other than the awaited one, so an attempt
  // already replaced can't use up another retry.
  if (stage != TimeoutStages::TimeOut || id.empty() || id != CurrentSocketJoinTableID)
    return;
  HandleJoinTableErrors(SocketResponse::SocketTimeOut, id, {});
}

void InMenu_TableJoin_Manager::OnAttemptAck(int join, int attempt, const TableJoinAck &ack) {
  // Only the join under way listens; an attempt's failure counts once, as the attempt now waited
  // for (an earlier one was already counted by its time-out), while its success is welcome late.
  if (!JoiningTable || join != join_)
    return;
  // With attempt 2 under way, a late refusal of attempt 1 stops here (1 != 2), but a late success
  // of attempt 1 goes on.
  if (!ack.success && attempt != attempt_)
    return;
  ReceiveJoinTable(ack);
}

void InMenu_TableJoin_Manager::StopSocketTimeOut(const std::string &id) {
  if (Tocket != nullptr && !id.empty())
    Tocket->RemoveSocketTimeOut(id);
  if (Tocket != nullptr && TimeOutCouratine)
    Tocket->StopRoutine(TimeOutCouratine);
  TimeOutCouratine = {};
}

void InMenu_TableJoin_Manager::StopEveryAttempt() {
  StopSocketTimeOut(CurrentSocketJoinTableID);
  for (Attempt &attempt : attempts_) {
    if (Tocket == nullptr)
      break;
    Tocket->RemoveSocketTimeOut(attempt.id);
    Tocket->StopRoutine(attempt.timeOut);
  }
  attempts_.clear();
}

void InMenu_TableJoin_Manager::ReceiveJoinTable(const TableJoinAck &Payload) {
  // This test has to stay ahead of the time-out's stop; otherwise an ignored answer would leave
  // the join waiting with nothing to end it.
  if (RefuseJoiningAck)
    return;
  if (!CurrentSocketJoinTableID.empty())
    StopSocketTimeOut(CurrentSocketJoinTableID);
  if (Payload.success && Payload.table_id.empty()) {
    ShowTableWarningMessage(JoinTableWarnings::TableNotFound);
    ResetAll();
    return;
  }
  // A success that arrives with the link down falls through to the failure path, where
  // RetryJoinTable shows the offline warning, or the general one appears if the retries are used
  // up.
  if (Payload.success && LinkUp()) {
    StopAllRoutines();
    Tables table = Payload.table.value_or(Tables{});
    table.current_bankroll = Payload.bankroll;
    const std::string admin =
        UIMFTable::Get_Admin_TableStatus(Payload.connected_players, Payload.screen_name);
    if (!admin.empty()) {
      table.adminJoined = true;
      table.AdminName = admin;
      table.isTableAdmin = admin == Payload.screen_name;
    }
    if (UIManager::ins != nullptr)
      UIManager::ins->CurrentTableDetail = table;
    const int players = static_cast<int>(Payload.connected_players.size());
    // Runs before the hand-over starts because it hides the loading screen that SetUITableValues
    // shows.
    ResetAll();
    StartRoutine(SetUITableValues(table, Payload, players, false));
    return;
  }
  // The log is off by default: the answer is only written out when it is on.
  if (!Payload.success && Velmora::Debug::IsOn)
    Velmora::Debug::Error("OnJoinTable Failed " + velmora::wire::ToJsonText(Payload));
  HandleJoinTableErrors(SocketResponse::NotSuccesful, "", {});
}

void InMenu_TableJoin_Manager::JoinOfflineTable(const std::string &TableID, const Tables &Table) {
  if (JoiningTable)
    return;
  StopAllRoutines();
  ResetAll();
  Tables table = Table;
  if (!TableID.empty())
    table.id = TableID;
  StartRoutine(SetUITableValues(table, std::nullopt, 0, true));
}

// Takes its arguments by value because the routine outlives the call that starts it. The type is
// compared in lower case, so "Group" and "group" take the same path; types other than group and
// published are set up as private.
platform::Routine InMenu_TableJoin_Manager::SetUITableValues(Tables table,
                                                             std::optional<TableJoinAck> payload,
                                                             int connectedPlayers, bool guest) {
  Show(LoadingScreen, true);
  Show(LoadingScreen_Publisher, false);
  co_await platform::WaitForSeconds(HandOverSeconds);
  Show(LoadingScreen, false);
  table.AdminName = table.screen_name;
  const std::string type = Lower(table.type);
  if (type == "group" || type == "published") {
    const bool isAdmin = table.AdminName == OwnScreenName();
    if (isAdmin)
      table.adminJoined = true;
    if (UIManager::ins != nullptr)
      UIManager::ins->CurrentTableDetail = table;
    HandOverGroup(isAdmin, table.crapless, payload.value_or(TableJoinAck{}), connectedPlayers);
    co_return;
  }
  table.adminJoined = true;
  if (UIManager::ins != nullptr)
    UIManager::ins->CurrentTableDetail = table;
  // Without an acknowledgement this passes null, where the group path passes a default-built one.
  // The pointer leads into this routine's own copy, which ends with the routine.
  HandOverPrivate(guest, table.crapless, payload ? &*payload : nullptr, connectedPlayers);
}

void InMenu_TableJoin_Manager::HandOverGroup(bool IsAdmin, bool Crapless, const TableJoinAck &payload,
                                             int ConnectedPlayers) {
  GameTable_SetUI::Table_Group_SetUI(IsAdmin, Crapless, payload, ConnectedPlayers);
}

void InMenu_TableJoin_Manager::HandOverPrivate(bool GuestMode, bool Crapless, const TableJoinAck *payload,
                                               int ConnectedPlayers) {
  GameTable_SetUI::Table_Private_SetUI(GuestMode, Crapless, payload, ConnectedPlayers);
}

void InMenu_TableJoin_Manager::ResetAll() {
  // Read before JoiningTable is cleared; afterwards it would be false and a fast join would leave
  // the start-up panel up.
  const bool fast = JoiningTable && fast_;
  JoiningTable = false;
  RetryingJoin = false;
  JoinRetries = 0;
  // Reads CurrentSocketJoinTableID, so it has to run before that id is cleared.
  StopEveryAttempt();
  CurrentJoinTableID.clear();
  CurrentSocketJoinTableID.clear();
  fast_ = false;
  // A join ended during a live table's publisher screen sends nothing when the screen's time is up.
  StopRoutine(sending_);
  Show(LoadingScreen, false);
  Show(LoadingScreen_Publisher, false);
  if (fast && AppManager::ins != nullptr)
    AppManager::ins->HideLoadingPanel();
}

void InMenu_TableJoin_Manager::ResetAllFromServer(bool Socket, bool Internet) {
  const bool joining = JoiningTable;
  ResetAll();
  if (!joining)
    return;
  if (Socket)
    ShowTableWarningMessage(JoinTableWarnings::NoSocket);
  else if (Internet)
    ShowTableWarningMessage(JoinTableWarnings::UserOffline);
}
