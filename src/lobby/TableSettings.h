#pragma once
// The table creation and settings screen: opens the settings sections for a new private or group table
// or on an existing one, and sends the collected record to the game server, creating or changing it.

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instance.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "session/CreateTables.h"
#include "session/Tables.h"

class ApiManager;
class GameMenu_Content_Controller;
class InMenu_TableSettings_Controller;

class TableSettings : public platform::Component {
public:
  static inline TableSettings *ins = nullptr;
  // Seconds of game time before a refused request is posted again.
  static constexpr double RetrySeconds = 8;
  static inline const std::string ConnectionWarning =
      "There was an issue connecting to the Velmora servers.  Please try again!";
  static inline const std::string SomethingWrong = "Something Went Wrong! Try Again !";

  using Completion = std::function<void(bool success, bool playDirectly, const std::string &tableId)>;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }
  void Start() override;
  void OnDestroy() override;

  platform::Ref<InMenu_TableSettings_Controller> UIController;
  platform::Ref<GameMenu_Content_Controller> TableList;
  ApiManager *TApi = nullptr;
  bool OnSettings = false;
  bool UpdateTable = false;
  std::string Table_ID;
  platform::Ref<platform::GameObject> LoadingScreen;
  platform::Ref<platform::ui::Text> WarningMessage;
  platform::Ref<platform::ui::Text> Title;
  platform::Ref<platform::ui::Button> btn_Create, btn_Save, btn_Play;
  // What the lobby last asked for: "private", "group", "live" or "settings".
  std::string LastOpened;
  std::optional<Tables> LastTable;

  bool UserIsPublisher() const;
  // True while a create or change, or its retry, is still to be answered.
  bool Busy() const { return busy_; }

  virtual void Open_NewPrivateTable();
  virtual void Open_NewGroupTable();
  virtual void Open_NewLiveTable();
  virtual void OpenSettings(const Tables &table);
  void OpenTable(bool PlayIt, bool change);
  void SaveTable() { OpenTable(false, UpdateTable); }
  void PlayTable() { OpenTable(true, UpdateTable); }
  platform::Routine CreateTableAPI(std::optional<CreateTables> record, bool PlayDirectly, Completion completion,
                                   int Retries);
  platform::Routine UpdateTableAPI(std::optional<CreateTables> record, bool PlayDirectly, std::string table_ID,
                                   Completion completion, int Retries);
  void EndedSubmittedTable(bool success, bool playDirectly, const std::string &tableId);
  void PlayTableWithData(const std::string &tableID);
  static CreateTables ConvertTable(const Tables &table) { return CreateTables(table); }
  // Reloads the lobby's current sub-tab.
  void RefreshTableList();
  // Reads the table from the server and hands it to the table set-up as a non-guest table (published
  // when LiveTable); an empty id only hides the table screen's loading panel.
  void GetTableFromDBAndPlayIt(const std::string &tableID, bool LiveTable);

private:
  void OpenNew(const std::string &type, bool publisher);
  void Open_TableUI(const std::string &title, bool update);
  void SetBusy(bool busy);
  void ShowWarning(const std::string &text);
  void Loading(bool shown);
  platform::Routine Send(std::string link, std::string json, bool patch, bool PlayDirectly, std::string knownId,
                         Completion completion, int Retries);
  bool busy_ = false;
};
