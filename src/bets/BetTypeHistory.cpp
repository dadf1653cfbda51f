/*
 * Lists the history row's fields once for the wire-record macro.
 */
#include "bets/BetTypeHistory.h"

#define FIELDS(F) F(type) F(result) F(is_contracted) F(amount) F(bet_amount)
VELMORA_WIRE_RECORD(BetTypeHistory, FIELDS)
#undef FIELDS
