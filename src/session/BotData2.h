#pragma once
// The settings of a table's bot players, carried between the table settings and the server; the client
// itself reads only the three switches ic_enabled, m3_enabled and p68_enabled.

#include <optional>

#include "session/WireJson.h"

struct BotData2 {
  bool ic_on = false;
  int ic_5 = 0;
  int ic_68 = 0;
  int ic_f = 0;
  double m3_num = 0;
  int m3_flat = 0;
  double m3_xodds = 0;
  int ab10_box = 0;
  int ab10_lay = 0;
  int ab10_unit = 0;
  bool ab10_on = false;
  int p68_init = 0;
  bool p68_pp = false;
  int p68_8 = 0;
  int p68_6 = 0;
  bool p68_on = false;
  int lux_init = 0;
  int lux_num = 0;
  bool lux_on = false;
  int dpp_init = 0;
  int dpp_incr = 0;
  int dpp_num = 0;
  int dpp_h7 = 0;
  int dpp_h11 = 0;
  bool ic_enabled = false;
  bool lux_enabled = false;
  bool p68_enabled = false;
  bool ab10_enabled = false;
  bool m3_enabled = false;
};
VELMORA_WIRE_DECLARE(BotData2);

// A body shape for saving bot settings alone.
struct SentSaveBotData2 {
  std::optional<BotData2> bot_settings;
};
VELMORA_WIRE_DECLARE(SentSaveBotData2);
