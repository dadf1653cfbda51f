#pragma once
// The table-channel parser: recognises the table actions of an envelope and raises one event each.

#include <string>

#include "platform/core/Event.h"
#include "session/EventGenericMessageArgs.h"
#include "session/GenericMessage.h"

namespace Velmora::Events {

class Table {
public:
  using Handler = platform::Event<const Table &, const EventGenericMessageArgs &>;

  static inline const std::string SYNCCHANGED = "sync-id.changed";
  static inline const std::string TABLEJOINED = "table.joined";
  static inline const std::string TABLEADMINJOINED = "table.admin.joined";
  static inline const std::string TABLELEFT = "table.left";
  static inline const std::string TABLEADMINLEFT = "table.admin.left";
  static inline const std::string TABLESIGNOUT = "signed.out";
  static inline const std::string TABLESTATS = "table-stats";
  static inline const std::string MESSAGE = "message.table";
  static inline const std::string MESSAGE_Private = "message.private";
  static inline const std::string kick_out = "table.kicked";
  static inline const std::string TABLEUPDATED = "table.updated";

  // Actions are matched exactly, case and punctuation included; others are dropped silently.
  void ParseEvent(const std::string &channel, const Velmora::Type::GenericMessage &envelope);
  void ResetEvent();

  Handler TableJoined;
  Handler SyncChanged;
  Handler TableAdminJoined;
  Handler TableAdminLeft;
  Handler TableLeft;
  Handler TableSignOut;
  Handler TableStats;
  Handler table_kicked;
  Handler table_updated;
  Handler message;

  // The last envelope and channel parsed.
  Velmora::Type::GenericMessage payload;
  std::string channel;

private:
  void Raise(Handler &event);
};

} // namespace Velmora::Events
