/*
 * Reads and writes the three hit lists; an absent one is written as null.
 */
#include "session/TownBets.h"

namespace Velmora::Type {

#define FIELDS(F) F(TOWNALL) F(UPTOWN) F(DOWNTOWN)
VELMORA_WIRE_RECORD(TownBets, FIELDS)
#undef FIELDS

} // namespace Velmora::Type
