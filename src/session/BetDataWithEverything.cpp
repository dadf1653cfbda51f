/*
 * Lists the fields of the server's bet record once for the macro that makes its JSON conversion.
 */
#include "session/BetDataWithEverything.h"

namespace Velmora::Type {

#define FIELDS(F)                                                                                            \
  F(result) F(bet_type) F(amount) F(bet_amount) F(place_number) F(place_number2) F(is_contracted)
VELMORA_WIRE_RECORD(BetDataWithEverything, FIELDS)
#undef FIELDS

} // namespace Velmora::Type
