/*
 * Matches an envelope's action against the table action names, raises the event for it with copies
 * of payload and channel, and then writes its line. The envelope is stored before matching, so
 * payload and channel also hold actions that match nothing.
 */
#include "session/EventsTable.h"

#include "session/IncomingEventLine.h"

namespace Velmora::Events {

void Table::ParseEvent(const std::string &channel_, const Velmora::Type::GenericMessage &envelope) {
  payload = envelope;
  channel = channel_;
  const std::string &a = payload.a;
  if (a.empty())
    return;
  if (a == SYNCCHANGED)
    Raise(SyncChanged);
  else if (a == TABLEJOINED)
    Raise(TableJoined);
  else if (a == TABLEADMINJOINED)
    Raise(TableAdminJoined);
  else if (a == TABLELEFT)
    Raise(TableLeft);
  else if (a == TABLEADMINLEFT) {
    // The admin leaving is also a player leaving; that handler runs first.
    Raise(TableLeft);
    Raise(TableAdminLeft);
  } else if (a == TABLESIGNOUT)
    Raise(TableSignOut);
  else if (a == TABLESTATS)
    Raise(TableStats);
  else if (a == MESSAGE || a == MESSAGE_Private)
    Raise(message);
  else if (a == kick_out)
    Raise(table_kicked);
  else if (a == TABLEUPDATED)
    Raise(table_updated);
  else
    return;
  // Reached after every recognised action, even one without listeners, because Raise returns early
  // on its own. An admin leaving raises two events but writes one line.
  WriteIncomingEventLine(channel, payload);
}

void Table::ResetEvent() {
  TableJoined.Clear();
  SyncChanged.Clear();
  TableAdminJoined.Clear();
  TableAdminLeft.Clear();
  TableLeft.Clear();
  TableSignOut.Clear();
  TableStats.Clear();
  table_kicked.Clear();
  table_updated.Clear();
  message.Clear();
}

void Table::Raise(Handler &event) {
  if (event.Count() == 0)
    return;
  event.Raise(*this, EventGenericMessageArgs{payload, channel});
}

} // namespace Velmora::Events
