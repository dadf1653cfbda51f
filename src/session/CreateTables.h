#pragma once
// The body of the create and update requests of a table, written with every field; absent bot settings
// are written as an object of defaults.

#include <cstdint>
#include <optional>
#include <string>

#include "session/BotData2.h"
#include "session/Tables.h"
#include "session/WireJson.h"

struct CreateTables {
  CreateTables() = default;
  // Copies every field of the same name; the bankroll is cut toward zero to whole units.
  explicit CreateTables(const Tables &table);

  std::string name;
  std::string type;
  int starting_bankroll = 0;
  int timer = 0;
  int bet_max = 0;
  int bet_min = 0;
  int max_hops = 0;
  int x_odds_410 = 0;
  int x_odds_59 = 0;
  int xOdds68 = 0;
  int max_odds = 0;
  int easy_way = 0;
  int hard_way = 0;
  int field_amount_two = 0;
  int field_amount_twelve = 0;
  std::string roll_type;
  bool crapless = false;
  bool payout_matrix_TO = false;
  bool town_bets_payout_low = false;
  bool crapless_payout = false;
  bool payout_whole = false;
  bool vig_lay_before = false;
  bool vig_buy_before = false;
  bool bar_twelve = false;
  bool buy5and9 = false;
  bool town_bets_allowed = false;
  bool rebuys_enabled = false;
  int rebuys_max = 0;
  int rebuys_amount = 0;
  bool put_bets = false;
  bool player_compare = false;
  bool timer_pause = false;
  std::string bots = "C";
  bool buylay_min = false;
  std::optional<BotData2> bot_settings;
  bool published = false;
  std::string published_url;
  std::int64_t published_date = 0;
};
VELMORA_WIRE_DECLARE(CreateTables);
