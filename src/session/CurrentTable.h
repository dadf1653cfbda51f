#pragma once
// The table the player is at, as the server link asks about it: the table screen's current record,
// with an empty id (or no record) meaning no table.

#include <string>

#include "session/Tables.h"

namespace velmora::session {

// The current table record, or null outside a table scene or before a join.
Tables *CurrentTableRecord();
// The id of the table being played; empty when the player is at no table.
std::string CurrentTableId();
// Whether an event for `table_id` concerns the table being played.
bool IsAtCurrentTable(const std::string &table_id);

} // namespace velmora::session
