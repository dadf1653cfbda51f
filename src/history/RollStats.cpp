/*
 * Lists the fields of the roll distribution records for the wire macros.
 */
#include "history/RollStats.h"

#define FIELDS(F) F(count) F(puck_number) F(dice_one) F(dice_two)
VELMORA_WIRE_RECORD(DiceRollStats, FIELDS)
#undef FIELDS

#define FIELDS(F) F(rolls)
VELMORA_WIRE_RECORD(RollStats_Main, FIELDS)
#undef FIELDS
