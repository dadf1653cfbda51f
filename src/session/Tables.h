/*
 * Holds one table as plain data that is filled from JSON by key and written back with its
 * client-side fields included. Each scalar starts at a defined value, so a record built locally or
 * read from a partial reply has no indeterminate members.
 */
#pragma once
// The record of one table: its settings as the server keeps them, its state, and the few fields the
// client fills itself (bankroll, admin, join state).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/BotData2.h"
#include "session/TownBets.h"
#include "session/WireDate.h"
#include "session/WireJson.h"

// One wrong value rejects the whole record: a bet_min of 5.0 reads as 5, but 5.5 or "5" fails.
struct Tables {
  std::string name;
  std::string id;
  std::string type; // "private", "group" or "live"
  std::string table_status;
  std::string sync_id;
  std::string user_id;
  std::string join_code; // never written to a log
  std::optional<Velmora::Type::TownBets> town_bets;
  bool crapless_payout = false;
  float starting_bankroll = 0;
  bool rebuys_enabled = false;
  int rebuys_max = 0;
  int rebuys_amount = 0;
  // Absent and null differ here: a missing key keeps 0, while null empties the optional, so test
  // it before use.
  std::optional<int> rebuys_complete = 0;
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
  std::string roll_type; // "manual", "button" or "timer"
  bool crapless = false;
  bool payout_matrix_TO = false;
  bool town_bets_payout_low = false;
  bool payout_whole = false;
  bool vig_lay_before = false;
  bool vig_buy_before = false;
  bool bar_twelve = false;
  bool buy5and9 = false;
  bool town_bets_allowed = false;
  bool put_bets = false;
  bool player_compare = false;
  bool timer_pause = false;
  std::string bots;
  std::optional<BotData2> bot_settings;
  std::string no_of_players;
  // Until a date is read, this is written as "0001-01-01T00:00:00", without "Z".
  velmora::wire::Date start_date = velmora::wire::MinDate();
  velmora::wire::Date last_active_date = velmora::wire::MinDate();
  float current_bankroll = 0;
  bool isTableAdmin = false;
  int payout_schedule = 0;
  std::string AdminName;
  std::string AdminTableId;
  std::string screen_name;
  bool buylay_min = false;
  std::optional<double> shooter_number = 0;
  std::optional<double> roll_number = 0;
  int total_players = 0;
  // Travels as a whole number, unlike the two dates above, which travel as text.
  std::int64_t published_date = 0;
  bool published = false;
  std::string published_url;
  bool adminJoined = false;
  int puck_is_on = 0;
  std::vector<velmora::wire::Json> connected_players;
};
// Must stand in the record's own namespace, because the wire templates find the pair by
// argument-dependent lookup.
VELMORA_WIRE_DECLARE(Tables);
