/*
 * Lists the fields that a standing bet and a resolved bet carry on the wire.
 */
#include "session/Bet.h"

namespace Velmora::Type {

#define FIELDS(F) F(type) F(amount) F(is_contract)
VELMORA_WIRE_RECORD(Bet, FIELDS)
#undef FIELDS

#define FIELDS(F) F(type) F(amount) F(bet_amount) F(result) F(is_contract)
VELMORA_WIRE_RECORD(BetsResult, FIELDS)
#undef FIELDS

} // namespace Velmora::Type
