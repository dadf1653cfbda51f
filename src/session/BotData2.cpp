/*
 * Gives the bot settings, and the save body that wraps them, their JSON form through one field
 * list each.
 */
#include "session/BotData2.h"

// A member added to the struct needs an entry here too, or it is not carried. CreateTables nests
// this record under bot_settings, so its body changes with this list.
#define FIELDS(F)                                                                                            \
  F(ic_on)                                                                                                   \
  F(ic_5)                                                                                                    \
  F(ic_68)                                                                                                   \
  F(ic_f) F(m3_num) F(m3_flat) F(m3_xodds) F(ab10_box) F(ab10_lay) F(ab10_unit) F(ab10_on) F(p68_init)       \
      F(p68_pp) F(p68_8) F(p68_6) F(p68_on) F(lux_init) F(lux_num) F(lux_on) F(dpp_init) F(dpp_incr)         \
          F(dpp_num) F(dpp_h7) F(dpp_h11) F(ic_enabled) F(lux_enabled) F(p68_enabled) F(ab10_enabled)        \
              F(m3_enabled)
VELMORA_WIRE_RECORD(BotData2, FIELDS)
#undef FIELDS

#define FIELDS(F) F(bot_settings)
VELMORA_WIRE_RECORD(SentSaveBotData2, FIELDS)
#undef FIELDS
