/*
 * Runs the deleting and joining of tables from the lobby. For a delete, the chosen table is stored
 * in _tableid, ConfirmDelete hands it to the hub's list, and DeleteGivenTable sends the request
 * and drops the entry once the server agrees. For a join, JoinLiveTable checks the start time and
 * starts AddTableinMyList, which shows a loading screen and makes the socket call. That call ends
 * in OnAddTableAck or AddTableFailed, and JoinTableTimeOut ties a time-out to the call it belongs
 * to.
 */
#include "lobby/Apifunctions.h"

#include <algorithm>

#include "lobby/InMenu_Server_Manager.h"
#include "lobby/InMenu_TableJoin_Manager.h"
#include "lobby/TableList_Core.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "round/GameManager.h"
#include "session/Acks.h"
#include "session/ApiManager.h"
#include "session/Links.h"
#include "session/SocketCallsManager.h"
#include "table/InGame_Footer_PublisherLogo.h"
#include "table/UIManager.h"
#include "ui/ModalContainerBehaviour.h"

namespace {

void Shown(platform::GameObject *object, bool shown) {
  if (object != nullptr)
    object->SetActive(shown);
}

// Looked up on each use; without a UIManager it is null, which Shown accepts.
platform::GameObject *HubLoadingScreen() { return UIManager::ins != nullptr ? UIManager::ins->LoadingScreen : nullptr; }

// Without a GameManager the name is empty, so JoinLiveTable takes a named admin for someone else
// and applies the time rules.
std::string OwnName() { return GameManager::ins != nullptr ? GameManager::ins->Get_UserScreenName() : std::string(); }

} // namespace

void Apifunctions::DeleteTable(const std::string &tableId, int id, bool isAdmin) {
  // Stored before any dialog opens, because ConfirmDelete takes no arguments and reads the id from
  // here.
  _tableid = tableId;
  mainId = id;
  auto *dialogs = ModalContainerBehaviour::ins;
  if (dialogs == nullptr)
    return;
  if (!isAdmin) {
    dialogs->modal_MENULeaveTable.Show();
    return;
  }
  const auto &list = TableList_Core::tables();
  // The index comes from the caller and is checked against the current list before use. An index
  // out of range or a "private" table opens no dialog.
  if (id >= 0 && id < static_cast<int>(list.size()) && list[id].type != "private")
    dialogs->ShowDeleteTable(CloseTableText);
}

void Apifunctions::DirectlyDeleteTable(const std::string &tableId, int id, bool /*isAdmin*/) {
  // Tested before _tableid and mainId are written, so a press made during a delete leaves both as
  // they are.
  if (IsDeletingATable)
    return;
  _tableid = tableId;
  mainId = id;
  ConfirmDelete();
}

void Apifunctions::ConfirmDelete() {
  if (TableList_Core *list = TableList_Core::OfHub())
    list->Delete_Table(_tableid);
}

// The id and the callback are taken by value because the routine outlives the caller's statement;
// references could dangle after the first wait.
platform::Routine Apifunctions::DeleteGivenTable(std::string tableId, std::function<void()> Done) {
  // Set before the first wait, so a second press in the same frame is ignored.
  IsDeletingATable = true;
  co_await platform::NextFrame();
  if (TApi == nullptr) {
    // Every way out has to clear the flag, or DirectlyDeleteTable would go on ignoring presses.
    IsDeletingATable = false;
    co_return;
  }
  auto reply = [this, Done](ApiResponse outcome, const std::string &, const ApiReply &) {
    IsDeletingATable = false;
    if (outcome == ApiResponse::Done) {
      auto &list = TableList_Core::tables();
      auto found = std::find_if(list.begin(), list.end(), [this](const Tables &t) { return t.id == _tableid; });
      // The entry may already be gone from the list; Done is still called, since the server did
      // delete the table.
      if (found != list.end())
        list.erase(found);
      if (Done)
        Done();
      return;
    }
    if (ModalContainerBehaviour::ins != nullptr)
      ModalContainerBehaviour::ins->SentWarningMessage("Warning!", NotDeletedText, false);
  };
  co_await TApi->RequestDelApi(Links::DeleteTable(tableId), reply);
}

void Apifunctions::JoinLiveTable(const std::string &id, lobby_time::LocalTime PublishedData, const std::string &Admin,
                                 bool AdminOn) {
  LiveTableID = id;
  AdminName = Admin;
  // The admin may enter at any time; the two time rules hold for other players only.
  if (OwnName() != AdminName) {
    const lobby_time::LocalTime now = lobby_time::Now();
    auto *dialogs = ModalContainerBehaviour::ins;
    // Exactly one hour is allowed. For a start at 20:00, a try at 18:30 is refused and one at
    // 19:00 goes on.
    if (PublishedData - now > std::chrono::hours{1}) {
      if (dialogs != nullptr)
        dialogs->SentWarningMessage("NOTICE",
                                    "This table is set to start at " + lobby_time::HourText(PublishedData) +
                                        " local time " + lobby_time::DayWord(PublishedData, now) +
                                        ".<br>You can join this table within 1 hour of the start time.",
                                    false);
      return;
    }
    // More than an hour after the start, the table opens only while its admin is on. Within the
    // hour AdminOn is not asked.
    if (now - PublishedData > std::chrono::hours{1} && !AdminOn) {
      if (dialogs != nullptr)
        dialogs->SentWarningMessage("NOTICE", AdminGoneText, false);
      return;
    }
  }
  if (CanStartRoutines())
    StartRoutine(AddTableinMyList(id, true, AdminName));
}

// The id is cleared last because removing the time-out needs it. Once it is empty, a time-out that
// still arrives for the old call no longer matches.
void Apifunctions::ForgetAddTable() {
  if (!JoinTableTimeOut.empty() && Tocket != nullptr)
    Tocket->RemoveSocketTimeOut(JoinTableTimeOut);
  if (Tocket != nullptr)
    Tocket->StopRoutine(JoinTableCouratine);
  JoinTableTimeOut.clear();
}

void Apifunctions::AddTableFailed() {
  Shown(HubLoadingScreen(), false);
  Shown(PublisherLoadingScreen, false);
  // Remembered so that a late acknowledgement knows it has a dialog to hide.
  failShown_ = true;
  if (ModalContainerBehaviour::ins != nullptr)
    ModalContainerBehaviour::ins->ShowAnyError("Joining Table", "Joining Table With Code Failed!", false);
}

void Apifunctions::OnAddTableAck(const TableJoinAck &ack) {
  // A late answer comes after the failure dialog: that dialog goes before the table opens.
  if (failShown_ && ModalContainerBehaviour::ins != nullptr)
    ModalContainerBehaviour::ins->modal_Errors.Hide();
  failShown_ = false;
  Shown(HubLoadingScreen(), false);
  if (InMenu_Server_Manager::ins != nullptr && InMenu_Server_Manager::ins->TableJoin != nullptr)
    InMenu_Server_Manager::ins->TableJoin->ReceiveJoinTable(ack);
  ForgetAddTable();
}

platform::Routine Apifunctions::AddTableinMyList(std::string id, bool Live, std::string Admin) {
  if (id.empty())
    co_return;
  failShown_ = false;
  Shown(HubLoadingScreen(), true);
  // A live table with a named admin swaps the hub's loading screen for the publisher's. Any other
  // join keeps the hub's screen until the answer or a failure.
  if (Live && !Admin.empty()) {
    Shown(HubLoadingScreen(), false);
    if (PublisherLogo != nullptr && SpecialLogos != nullptr)
      PublisherLogo->sprite = SpecialLogos->GetLogo(Admin);
    Shown(PublisherLoadingScreen, true);
    // The wait comes before the request, so with the default of 5 a live join is sent five seconds
    // after the screen appears.
    co_await platform::WaitForSecondsRealtime(PublisherScreenSeconds);
  } else {
    Shown(PublisherLoadingScreen, false);
  }
  if (Tocket == nullptr) {
    AddTableFailed();
    co_return;
  }
  // The callbacks can arrive after this component is gone, so they hold a Ref and test it instead
  // of capturing this.
  platform::Ref<Apifunctions> self(this);
  Tocket->RequestSocketCallInMenu<TableJoinAck>(
      [self](const TableJoinAck &ack) {
        if (auto *api = self.get())
          api->OnAddTableAck(ack);
      },
      [self](SocketResponse outcome, const std::string &ackId, platform::RoutineHandle handle) {
        auto *api = self.get();
        if (api == nullptr)
          return;
        // Sent is only a progress report: it supplies the id and routine that ForgetAddTable needs
        // later. Any other outcome counts as a failure.
        if (outcome == SocketResponse::Sent) {
          api->JoinTableTimeOut = ackId;
          api->JoinTableCouratine = handle;
          return;
        }
        api->AddTableFailed();
        api->ForgetAddTable();
      },
      [self](const std::string &ackId, TimeoutStages stage) {
        auto *api = self.get();
        // The id comparison drops a time-out that belongs to an earlier call or to one already
        // answered.
        if (api == nullptr || stage != TimeoutStages::TimeOut || ackId != api->JoinTableTimeOut)
          return;
        api->AddTableFailed();
        // The id is forgotten but the answer still listened for: a late one joins the table.
        api->JoinTableTimeOut.clear();
      },
      SocketCallsInMenu::AddTable, id);
}
