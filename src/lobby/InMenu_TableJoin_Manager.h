#pragma once
// The menu's one entry into a server table. So far the least form start-up, the socket manager and
// the menu's link state call: a join is recorded and refused unless the menu is online, and ending
// one warns as the lobby does; the lobby completes it with the server-side join.

#include <string>

#include "platform/scene/Component.h"
#include "session/Acks.h"
#include "session/Tables.h"

class InMenu_TableJoin_Manager : public platform::Component {
public:
  static constexpr const char *WarningTitle = "Oops!";
  static constexpr const char *TableNotFoundText =
      "It looks like this table no longer exists.  The Admin may have deleted it. \nPlease reload the table "
      "list and try again.";
  static constexpr const char *UserOfflineText =
      "It looks like you are offline.Please check your connection settings and try again";
  static constexpr const char *NoSocketText =
      "Something went wrong when trying to get you on this table.Please "
      "try again.  \nIf the problem persists, try rebooting Velmora.";

  // A join is under way; further joins are ignored.
  bool JoiningTable = false;
  std::string CurrentJoinTableID;
  int JoinRetries = 0;
  bool RetryingJoin = false;

  // Joins a server table; Fast shows no loading screens (a rejoin after a reconnect).
  virtual void JoinOnlineTable(const std::string &TableID, bool Fast, bool Live,
                               const std::string &AdminName);
  // Starts a practice table of the lobby's Guest list.
  virtual void JoinOfflineTable(const std::string &TableID, const Tables &table);
  // Applies an acknowledgement of "join-table" or "add-table".
  virtual void ReceiveJoinTable(const Velmora::Type::TableJoinAck &Payload);
  // Ends any join; a fast one also hides the start-up loading panel it left up.
  virtual void ResetAll();
  // ResetAll, and when a join was under way the no-socket warning with `Socket`, else the offline
  // warning with `Internet`.
  virtual void ResetAllFromServer(bool Socket, bool Internet);

private:
  static void Warn(const char *text);
  bool fast_ = false;
};
