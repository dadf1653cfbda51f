/*
 * Generates the JSON conversion of the table list reply and its rows. Reading descends from the
 * reply through each row into its nested table, and errors gather their path on the way back out:
 * a text in a table's bet_max is reported as "TableList.table.bet_max: expected 32-bit integer,
 * got string".
 */
#include "session/TableRoot.h"

#define FIELDS(F)                                                                                            \
  F(bankroll)                                                                                                \
  F(connected_players)                                                                                       \
  F(is_connected)                                                                                            \
  F(id) F(table_id) F(screen_name) F(table) F(is_admin) F(roll_number) F(rebuys_complete) F(total_players)   \
      F(published)
VELMORA_WIRE_RECORD(TableRoot1, FIELDS)
#undef FIELDS

#define FIELDS(F) F(success) F(TableList)
VELMORA_WIRE_RECORD(TableRoot, FIELDS)
#undef FIELDS
