#include "history/RollHistory.h"

#define FIELDS(F) F(rolls)
VELMORA_WIRE_RECORD(RollHistory, FIELDS)
#undef FIELDS
