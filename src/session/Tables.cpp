/*
 * Generates from_json and to_json for the table record from a single field list, so reading and
 * writing cannot drift apart. Nested town bets and bot settings go through their own converters,
 * and dates through their ISO text.
 */
#include "session/Tables.h"

// Each name is both the C++ member and the JSON key, letter for letter, so renaming a member such
// as xOdds68 changes the wire format. A member left out here would compile, but would be neither
// read nor written. The order decides the order of the written keys.
#define FIELDS(F)                                                                                            \
  F(name)                                                                                                    \
  F(id)                                                                                                      \
  F(type)                                                                                                    \
  F(table_status) F(sync_id) F(user_id) F(join_code) F(town_bets) F(crapless_payout) F(starting_bankroll)    \
      F(rebuys_enabled) F(rebuys_max) F(rebuys_amount) F(rebuys_complete) F(timer) F(bet_max) F(bet_min)     \
          F(max_hops) F(x_odds_410) F(x_odds_59) F(xOdds68) F(max_odds) F(easy_way) F(hard_way)              \
              F(field_amount_two) F(field_amount_twelve) F(roll_type) F(crapless) F(payout_matrix_TO)        \
                  F(town_bets_payout_low) F(payout_whole) F(vig_lay_before) F(vig_buy_before) F(bar_twelve)  \
                      F(buy5and9) F(town_bets_allowed) F(put_bets) F(player_compare) F(timer_pause) F(bots)  \
                          F(bot_settings) F(no_of_players) F(start_date) F(last_active_date)                 \
                              F(current_bankroll) F(isTableAdmin) F(payout_schedule) F(AdminName)            \
                                  F(AdminTableId) F(screen_name) F(buylay_min) F(shooter_number)             \
                                      F(roll_number) F(total_players) F(published_date) F(published)         \
                                          F(published_url) F(adminJoined) F(puck_is_on) F(connected_players)
// The written record includes join_code, so the JSON text of a whole table must stay out of logs
// too.
VELMORA_WIRE_RECORD(Tables, FIELDS)
#undef FIELDS
