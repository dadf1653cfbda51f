/*
 * Runs the window in which a table is created or changed, from opening the form to handling the
 * server's answer. The Open methods fill the form and set UpdateTable, OpenTable reads the form
 * back and starts a create or update routine, and both routines go through Send. The result
 * returns to EndedSubmittedTable, which joins the table, refreshes the list or leaves the window
 * open with a warning. busy_ stays set from submission until that point, so each path through the
 * routines has to call the completion.
 */
#include "lobby/TableSettings.h"

#include <nlohmann/json.hpp>

#include "lobby/GameMenu_Content_Controller.h"
#include "lobby/InMenu_Server_Manager.h"
#include "lobby/InMenu_TableJoin_Manager.h"
#include "lobby/InMenu_TableSettings.h"
#include "session/ApiManager.h"
#include "session/AppManager.h"
#include "session/Links.h"
#include "session/WireJson.h"
#include "ui/Modal.h"
#include "table/UIManager.h"
#include "table/UIMFTable.h"
#include "ui/ModalContainerBehaviour.h"

namespace {

void HideNewTableDialog() {
  if (ModalContainerBehaviour::ins != nullptr)
    ModalContainerBehaviour::ins->modal_NewTable.Hide();
}

// The table id of a create reply: `data.id` as text, none when absent.
std::optional<std::string> CreatedId(const nlohmann::json &reply) {
  // The order matters: indexing a const JSON value with an absent key is undefined, so each key is
  // checked before it is read. A reply that is not an object fails the first test.
  if (!reply.contains("data") || !reply["data"].is_object() || !reply["data"].contains("id"))
    return std::nullopt;
  const nlohmann::json &id = reply["data"]["id"];
  if (id.is_string())
    return id.get<std::string>().empty() ? std::nullopt : std::optional<std::string>(id.get<std::string>());
  // A numeric id becomes its decimal text, so 42 gives "42". An empty string or any other type
  // gives none, which Send reports as a failure.
  if (id.is_number_integer())
    return id.dump();
  return std::nullopt;
}

} // namespace

bool TableSettings::UserIsPublisher() const { return AppManager::IsPublisher; }

void TableSettings::Start() {
  auto bind = [](platform::ui::Button *button, std::function<void()> action) {
    if (!button)
      return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
  };
  // Create passes false outright, while Save and Play read UpdateTable at the moment of the press.
  // That lets the same Play button create a new table or update an existing one.
  bind(btn_Create.get(), [this] { OpenTable(false, false); });
  bind(btn_Save.get(), [this] {
    Modal::PlayClick();
    OpenTable(false, UpdateTable);
  });
  bind(btn_Play.get(), [this] {
    Modal::PlayClick();
    OpenTable(true, UpdateTable);
  });
  // The new-table window has no close of its own that would tell the screen it is no longer open.
  if (ModalContainerBehaviour::ins != nullptr)
    ModalContainerBehaviour::ins->modal_NewTable.Events.Add(this, [this](UIModal::EventType event) {
      if (event == UIModal::EventType::Closed)
        OnSettings = false;
    });
}

void TableSettings::OnDestroy() {
  // The listener captures this, so it must be removed before the object goes, or a later window
  // event would call into a destroyed object.
  if (ModalContainerBehaviour::ins != nullptr)
    ModalContainerBehaviour::ins->modal_NewTable.Events.Remove(this);
}

void TableSettings::RefreshTableList() {
  if (GameMenu_Content_Controller *list = TableList.get())
    list->RefreshTab();
}

void TableSettings::GetTableFromDBAndPlayIt(const std::string &tableID, bool LiveTable) {
  if (tableID.empty()) {
    if (UIManager::ins != nullptr && UIManager::ins->LoadingScreen != nullptr)
      UIManager::ins->LoadingScreen->SetActive(false);
    return;
  }
  if (TApi == nullptr)
    return;
  // The id is captured by value because the reply can arrive after this call has returned and the
  // caller's string is gone.
  auto reply = [tableID, LiveTable](ApiResponse outcome, const std::string &text, const ApiReply &) {
    if (outcome != ApiResponse::Done)
      return;
    // Text that does not parse yields a default record, and the id is then set from the request,
    // not from the reply.
    Tables record = velmora::wire::ParseRecord<Tables>(text).value_or(Tables{});
    record.id = tableID;
    UIMFTable::SetTableValueFromDB(record, tableID, false, false, LiveTable);
  };
  StartRoutine(TApi->RequestGetApi(Links::GetTablePlayersGroup(tableID), reply, 0, true));
}

void TableSettings::Loading(bool shown) {
  if (platform::GameObject *l = LoadingScreen.get())
    l->SetActive(shown);
}

void TableSettings::ShowWarning(const std::string &text) {
  if (platform::ui::Text *w = WarningMessage.get()) {
    w->text = text;
    // Empty text hides the label, so ShowWarning("") is how the other methods clear an old
    // message.
    w->gameObject()->SetActive(!text.empty());
  }
}

void TableSettings::SetBusy(bool busy) {
  // busy_ is what OpenTable tests; disabling the buttons only makes the same state visible.
  busy_ = busy;
  for (platform::ui::Button *b : {btn_Create.get(), btn_Save.get(), btn_Play.get()})
    if (b)
      b->interactable = !busy;
}

void TableSettings::OpenNew(const std::string &type, bool publisher) {
  if (InMenu_TableSettings_Controller *c = UIController.get())
    c->Open_Default(type, publisher);
  Open_TableUI("OPEN NEW TABLE", false);
}

void TableSettings::Open_NewPrivateTable() {
  LastOpened = "private";
  OpenNew("private", false);
}
void TableSettings::Open_NewGroupTable() {
  LastOpened = "group";
  OpenNew("group", UserIsPublisher());
}
void TableSettings::Open_NewLiveTable() {
  LastOpened = "live";
  // A live table uses the same "group" form as a group table; only LastOpened tells the two apart.
  OpenNew("group", UserIsPublisher());
}

void TableSettings::OpenSettings(const Tables &table) {
  LastOpened = "settings";
  LastTable = table;
  CreateTables record = ConvertTable(table);
  // The id is kept for the later press of Save or Play, since the form's record is sent to the
  // update link built from it.
  Table_ID = table.id;
  InMenu_TableSettings_Controller *c = UIController.get();
  if (TableTypeHasPublishing(table.type)) {
    if (c)
      c->Open(UserIsPublisher(), table.type, record);
  } else if (table.type == "private") {
    if (c)
      c->Open(false, table.type, record);
  } else {
    // For any other type the window is not opened at all.
    return;
  }
  Open_TableUI("MODIFY TABLE SETTINGS", true);
}

void TableSettings::Open_TableUI(const std::string &title, bool update) {
  UpdateTable = update;
  if (platform::ui::Button *b = btn_Create.get())
    b->gameObject()->SetActive(!update);
  if (platform::ui::Button *b = btn_Save.get())
    b->gameObject()->SetActive(update);
  if (InMenu_TableSettings_Controller *c = UIController.get())
    c->ChangeTitle(title);
  if (platform::ui::Text *t = Title.get())
    t->text = title;
  OnSettings = true;
  // A spinner or warning left from the previous use is cleared before the window appears.
  Loading(false);
  ShowWarning("");
  if (ModalContainerBehaviour::ins != nullptr)
    ModalContainerBehaviour::ins->ModalShowNewTable();
}

void TableSettings::OpenTable(bool PlayIt, bool change) {
  // One request at a time: a press while one or its retry is pending does nothing.
  if (busy_)
    return;
  // The first part is the record and the second an error text. With no controller both stay empty,
  // which ends in the SomethingWrong branch below.
  std::pair<std::optional<CreateTables>, std::string> data{std::nullopt, ""};
  if (InMenu_TableSettings_Controller *c = UIController.get())
    data = c->Get_Data();
  Loading(true);
  ShowWarning("");
  // An error text wins even if a record came with it, and nothing is sent.
  if (!data.second.empty()) {
    ShowWarning(data.second);
    Loading(false);
    return;
  }
  if (!data.first) {
    Loading(false);
    ShowWarning(SomethingWrong);
    return;
  }
  // Set only after the early returns, so a mistake in the form does not leave the buttons
  // disabled.
  SetBusy(true);
  Completion done = [this](bool ok, bool play, const std::string &id) { EndedSubmittedTable(ok, play, id); };
  if (change)
    StartRoutine(UpdateTableAPI(data.first, PlayIt, Table_ID, done, 1));
  else
    StartRoutine(CreateTableAPI(data.first, PlayIt, done, 1));
}

// The record, id and completion are taken by value because a coroutine outlives the call that
// starts it, and references to the caller's locals would dangle.
platform::Routine TableSettings::CreateTableAPI(std::optional<CreateTables> record, bool PlayDirectly,
                                                Completion completion, int Retries) {
  if (!record) {
    completion(false, PlayDirectly, "");
    co_return;
  }
  // The empty id tells Send to take the new table's id from the reply.
  co_await Send(Links::CreateTables(), velmora::wire::ToJsonText(*record), false, PlayDirectly, "",
                std::move(completion), Retries);
}

platform::Routine TableSettings::UpdateTableAPI(std::optional<CreateTables> record, bool PlayDirectly,
                                                std::string table_ID, Completion completion, int Retries) {
  if (!record || table_ID.empty()) {
    completion(false, PlayDirectly, "");
    co_return;
  }
  co_await Send(Links::UpdateTable(table_ID), velmora::wire::ToJsonText(*record), true, PlayDirectly, table_ID,
                std::move(completion), Retries);
}

platform::Routine TableSettings::Send(std::string link, std::string json, bool patch, bool PlayDirectly,
                                      std::string knownId, Completion completion, int Retries) {
  for (;;) {
    // Retries starts at 1, so the first post goes out at once. A refusal lowers it to 0, the
    // second pass waits RetrySeconds, and a second refusal falls through to the completion.
    if (Retries != 1)
      co_await platform::WaitForSeconds(RetrySeconds);
    if (TApi == nullptr) {
      completion(false, PlayDirectly, "");
      co_return;
    }
    ApiResponse outcome = ApiResponse::NotDone;
    std::string body;
    // Capturing outcome and body by reference works because this coroutine stays suspended, with
    // its locals alive, until the request ends.
    co_await TApi->RequestPostApi(
        link, json,
        [&](ApiResponse r, const std::string &text, const ApiReply &) {
          outcome = r;
          body = text;
        },
        patch, ApiManager::SessionToken);
    // A request that did not complete is reported at once; only an explicit refusal by the server
    // is retried.
    if (outcome != ApiResponse::Done) {
      completion(false, PlayDirectly, "");
      co_return;
    }
    // With exceptions off, bad JSON gives a discarded value that is not an object, so it counts as
    // neither refused nor accepted and ends as a failure.
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    const bool isObject = reply.is_object();
    const bool refused = isObject && reply.contains("success") && reply["success"].is_boolean() &&
                         !reply["success"].get<bool>();
    // A refusal is posted once more; only that last answer reaches the player.
    if (refused && Retries > 0) {
      --Retries;
      continue;
    }
    const bool accepted = isObject && reply.contains("success") && reply["success"].is_boolean() &&
                          reply["success"].get<bool>();
    // An update already knows its id and does not need one in the reply, but a create that was
    // accepted without a usable id counts as failed.
    std::optional<std::string> id = knownId.empty() ? CreatedId(reply) : std::optional<std::string>(knownId);
    if (!accepted || !id)
      completion(false, PlayDirectly, "");
    else
      completion(true, PlayDirectly, *id);
    co_return;
  }
}

void TableSettings::EndedSubmittedTable(bool success, bool playDirectly, const std::string &tableId) {
  // The buttons are released first, whatever the result, so the player can submit again.
  SetBusy(false);
  if (success && playDirectly) {
    PlayTableWithData(tableId);
    return;
  }
  if (success) {
    RefreshTableList();
    HideNewTableDialog();
    Loading(false);
    return;
  }
  // On failure the window stays open with the form as it was, ready for another try.
  ShowWarning(ConnectionWarning);
  Loading(false);
}

void TableSettings::PlayTableWithData(const std::string &tableID) {
  Loading(false);
  if (tableID.empty())
    return;
  HideNewTableDialog();
  if (InMenu_Server_Manager::ins != nullptr && InMenu_Server_Manager::ins->TableJoin != nullptr)
    InMenu_Server_Manager::ins->TableJoin->JoinOnlineTable(tableID, false, false, "");
}
