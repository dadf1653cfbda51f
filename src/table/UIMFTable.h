#pragma once
// The table set-up's entry from the lobby and the practice-table cards, and the last table request,
// kept for the retry of the table-join-error dialog.

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "session/TableRoot.h"
#include "session/Tables.h"

class UIMFTable : public platform::Component {
public:
  static inline UIMFTable *ins = nullptr;

  // The last request, for the whole run of the app.
  static inline std::string SavedTableID;
  static inline bool Published = false;
  static inline std::optional<NeededToJoinTableDB> TableJoin;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // With guest, sits down at the practice table `record`; otherwise only shows the loading screen and
  // remembers the request.
  static void SetTableValueFromDB(const Tables &record, const std::string &tableID, bool fromStart,
                                  bool guest, bool published);
  // Shows the loading screen and repeats the last table request.
  virtual void ReTryingTable();
  // The admin's name: the first entry that starts with "admin#", without the marker; empty when none.
  static std::string Get_Admin_TableStatus(const std::vector<std::string> &connectedPlayers,
                                           const std::string &ownName);
};
