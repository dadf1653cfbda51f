#include "history/ShooterStats.h"

#define FIELDS(F) F(all) F(green_11) F(green_7) F(green_other) F(shooter_number) F(win_loss) F(ActualPasses)
VELMORA_WIRE_RECORD(ShooterStats_New, FIELDS)
#undef FIELDS

#define FIELDS(F) F(shooters)
VELMORA_WIRE_RECORD(ShooterStats, FIELDS)
#undef FIELDS
