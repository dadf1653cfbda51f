/*
 * Generates the JSON reader and writer of a roll, with each listed member name serving as its key.
 */
#include "session/TableRoll.h"

namespace Velmora::Type {

#define FIELDS(F)                                                                                            \
  F(dice_one) F(dice_two) F(puck_number) F(shooter_number) F(roll_number) F(bankroll_change) F(color)
VELMORA_WIRE_RECORD(TableRoll, FIELDS)
#undef FIELDS

} // namespace Velmora::Type
