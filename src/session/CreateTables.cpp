/*
 * Builds the body of a table's create or update request from a table record and gives it its JSON
 * form. The constructor copies the settings and cuts the bankroll to an int. One field list then
 * feeds both the reader macro and a separate to_json, which replaces absent bot settings with
 * defaults once the list is written.
 */
#include "session/CreateTables.h"

#include <cmath>
#include <limits>

namespace {

// Cut toward zero; a bankroll beyond the range of int is held at its end rather than wrapped.
int TruncateToInt(float value) {
  // Every ordered comparison with NaN is false, so it would slip past both range checks below and
  // reach a cast that is undefined for it.
  if (std::isnan(value))
    return 0;
  // Widening to double keeps the limits exact, since a float cannot hold 2147483647 and rounds it
  // to 2147483648. A value of 1500.75 becomes 1500, -2.5 becomes -2, and 3e9 is held at
  // 2147483647.
  const double cut = std::trunc(static_cast<double>(value));
  if (cut <= std::numeric_limits<int>::min())
    return std::numeric_limits<int>::min();
  if (cut >= std::numeric_limits<int>::max())
    return std::numeric_limits<int>::max();
  return static_cast<int>(cut);
}

} // namespace

// A setting that is in the field list but left out here would still be sent, with the struct's
// default instead of the table's value.
CreateTables::CreateTables(const Tables &t)
    : name(t.name), type(t.type), starting_bankroll(TruncateToInt(t.starting_bankroll)), timer(t.timer),
      bet_max(t.bet_max), bet_min(t.bet_min), max_hops(t.max_hops), x_odds_410(t.x_odds_410),
      x_odds_59(t.x_odds_59), xOdds68(t.xOdds68), max_odds(t.max_odds), easy_way(t.easy_way),
      hard_way(t.hard_way), field_amount_two(t.field_amount_two), field_amount_twelve(t.field_amount_twelve),
      roll_type(t.roll_type), crapless(t.crapless), payout_matrix_TO(t.payout_matrix_TO),
      town_bets_payout_low(t.town_bets_payout_low), crapless_payout(t.crapless_payout),
      payout_whole(t.payout_whole), vig_lay_before(t.vig_lay_before), vig_buy_before(t.vig_buy_before),
      bar_twelve(t.bar_twelve), buy5and9(t.buy5and9), town_bets_allowed(t.town_bets_allowed),
      rebuys_enabled(t.rebuys_enabled), rebuys_max(t.rebuys_max), rebuys_amount(t.rebuys_amount),
      put_bets(t.put_bets), player_compare(t.player_compare), timer_pause(t.timer_pause), bots(t.bots),
      buylay_min(t.buylay_min), bot_settings(t.bot_settings), published(t.published),
      published_url(t.published_url), published_date(t.published_date) {}

// Shared by the reader and to_json so that both use the same keys, which is why it is undefined
// only after to_json.
#define FIELDS(F)                                                                                            \
  F(name)                                                                                                    \
  F(type)                                                                                                    \
  F(starting_bankroll)                                                                                       \
  F(timer)                                                                                                   \
  F(bet_max) F(bet_min) F(max_hops) F(x_odds_410) F(x_odds_59) F(xOdds68) F(max_odds) F(easy_way)            \
      F(hard_way) F(field_amount_two) F(field_amount_twelve) F(roll_type) F(crapless) F(payout_matrix_TO)    \
          F(town_bets_payout_low) F(crapless_payout) F(payout_whole) F(vig_lay_before) F(vig_buy_before)     \
              F(bar_twelve) F(buy5and9) F(town_bets_allowed) F(rebuys_enabled) F(rebuys_max)                 \
                  F(rebuys_amount) F(put_bets) F(player_compare) F(timer_pause) F(bots) F(buylay_min)        \
                      F(bot_settings) F(published) F(published_url) F(published_date)
VELMORA_WIRE_READER(CreateTables, FIELDS)

// The body always carries the bot settings as an object; a table without any sends the defaults.
void to_json(velmora::wire::OrderedJson &j, const CreateTables &r) {
  j = velmora::wire::OrderedJson::object();
  // The defaults go in after the list, so they replace whatever it wrote for absent bot settings.
  FIELDS(VELMORA_WIRE_WRITE_FIELD)
  if (!r.bot_settings)
    j["bot_settings"] = velmora::wire::WriteValue(BotData2{});
}
#undef FIELDS
