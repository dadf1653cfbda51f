/*
 * Lists the fields of the roll history records for the wire macros.
 */
#include "history/RollHistory.h"

#define FIELDS(F) F(rolls)
VELMORA_WIRE_RECORD(RollHistory, FIELDS)
#undef FIELDS

#define FIELDS(F) F(roll_history) F(page_size) F(page_number)
VELMORA_WIRE_RECORD(RollHistoryTabs_B, FIELDS)
#undef FIELDS
