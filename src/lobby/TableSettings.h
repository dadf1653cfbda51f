#pragma once
// The table-settings screen. So far the flag the settings dialog clears and the entries the lobby
// opens it by, which record what they were asked; the table creation screen completes it.

#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "session/Tables.h"

class TableSettings : public platform::Component {
public:
  static inline TableSettings *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  bool OnSettings = false;
  // What the lobby last asked for: "private", "group", "live" or "settings".
  std::string LastOpened;
  std::optional<Tables> LastTable;

  virtual void Open_NewPrivateTable() { LastOpened = "private"; }
  virtual void Open_NewGroupTable() { LastOpened = "group"; }
  virtual void Open_NewLiveTable() { LastOpened = "live"; }
  virtual void OpenSettings(const Tables &table) {
    LastOpened = "settings";
    LastTable = table;
  }
};
