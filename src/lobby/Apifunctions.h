#pragma once
// The lobby's table actions: deleting or leaving a table (with its confirmations and the REST call),
// joining a live table under its time rules, and adding a table to the player's list by its join code.

#include <functional>
#include <string>

#include "lobby/LobbyTime.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class ApiManager;
class InGame_Footer_PublisherLogo;
class SocketCallsManager;
namespace Velmora::Type {
struct TableJoinAck;
}
using Velmora::Type::TableJoinAck;
namespace platform {
class GameObject;
}
namespace platform::ui {
class Image;
}

class Apifunctions : public platform::Component {
public:
  static inline Apifunctions *Ins = nullptr;

  static constexpr const char *CloseTableText =
      "By closing this table, it will be removed from your list.       \nYou will no longer be able to play "
      "on this table.   \nDo you wish to continue?";
  static constexpr const char *NotDeletedText = "The Table wasnt deleted, try again!";
  static constexpr const char *AdminGoneText =
      "The table admin is no longer on the table.<br>The table may be closed.<br>You will know that the "
      "table is ready<br>when you see the red LIVE notice.";

  ApiManager *TApi = nullptr;
  SocketCallsManager *Tocket = nullptr;
  // The join's publisher loading screen, the admin's logo on it and where the logos come from.
  platform::GameObject *PublisherLoadingScreen = nullptr;
  platform::ui::Image *PublisherLogo = nullptr;
  InGame_Footer_PublisherLogo *SpecialLogos = nullptr;

  std::string _tableid;
  // The list index of the table to delete.
  int mainId = 0;
  bool IsDeletingATable = false;
  // The acknowledgement id of the add-table call waited for, and its time-out routine.
  std::string JoinTableTimeOut;
  platform::RoutineHandle JoinTableCouratine;
  std::string LiveTableID;
  std::string AdminName;
  // Seconds of real time the publisher's screen shows before a live table is added.
  float PublisherScreenSeconds = 5;

  void Awake() override { platform::ClaimInstance(Ins, this, platform::InstancePolicy::FirstWins); }
  void Start() override { IsDeletingATable = false; }

  // Delete or Leave on a Group row: the leave confirmation for a member, the close confirmation for
  // the admin of a table that is not "private".
  virtual void DeleteTable(const std::string &tableId, int id, bool isAdmin);
  // Deletes without asking; ignored while a delete runs.
  virtual void DirectlyDeleteTable(const std::string &tableId, int id, bool isAdmin);
  virtual void ConfirmDelete();
  platform::Routine DeleteGivenTable(std::string tableId, std::function<void()> Done);
  // Play on a Live row: `id` is the join code, `PublishedData` the local start time.
  virtual void JoinLiveTable(const std::string &id, lobby_time::LocalTime PublishedData, const std::string &Admin,
                             bool AdminOn);
  // Adds a table to the player's list by its join code; a timed routine on a host of the caller's.
  virtual platform::Routine AddTableinMyList(std::string id, bool Live, std::string Admin);

private:
  void ForgetAddTable();
  void AddTableFailed();
  void OnAddTableAck(const TableJoinAck &ack);
  // The add-table failure dialog shows for the call under way.
  bool failShown_ = false;
};
