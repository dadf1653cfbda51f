/*
 * Puts one table's rules into words on the sheet's text rows and then shows the sheet as a modal.
 * SeeRulesClicked does it in one pass: it fits the background, writes the rows through Write,
 * hides the modal queue and schedules ShowModal by name 0.3 seconds later. The helpers above it
 * turn numbers and flags into wording. Rows that are not wired up are skipped.
 */
#include "bets/TableRulesValue.h"

#include <algorithm>
#include <string>

#include "platform/core/NumberFormat.h"
#include "session/Tables.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/ModalQueueBehaviour.h"

namespace {

// One name registers the handler, cancels it and schedules it, so all three uses must match.
constexpr const char *kShowModal = "ShowModal";

// A negative setting shows as 0.
template <platform::FormattableNumber T> std::string Count(T value) {
  return platform::FormatGrouped(std::max(value, T{0}));
}

void Write(platform::ui::Text *row, const std::string &text) {
  if (row != nullptr)
    row->text = text;
}

// Three equal multiples collapse into one: 3, 3, 3 reads "3X", while 3, 4, 5 reads "3-4-5X".
std::string OddsText(const Tables &t) {
  if (t.x_odds_410 == t.x_odds_59 && t.x_odds_59 == t.xOdds68)
    return Count(t.x_odds_410) + "X";
  return Count(t.x_odds_410) + "-" + Count(t.x_odds_59) + "-" + Count(t.xOdds68) + "X";
}

// A FOR price includes the returned stake and a TO price does not, so 30 TO 1 and 31 FOR 1 pay the
// same.
std::string TownPayout(const Tables &t) {
  if (t.town_bets_payout_low)
    return t.payout_matrix_TO ? "30-150-30 TO 1" : "31-151-31 FOR 1";
  return t.payout_matrix_TO ? "34-174-34 TO 1" : "35-175-35 FOR 1";
}

// The match is exact and case-sensitive; an unknown type leaves the row blank.
std::string RollText(const std::string &rollType) {
  if (rollType == "manual")
    return "Manual roll";
  if (rollType == "button")
    return "RNG button";
  if (rollType == "timer")
    return "Timer roll";
  return "";
}

} // namespace

TableRulesValue::TableRulesValue() {
  DefineInvokable(kShowModal, [this] { ShowModal(); });
}

void TableRulesValue::SeeRulesClicked(const Tables &t, bool small) {
  if (const auto *reference = small ? Rules_SmallerBackgroundToSize : Rules_BiggerBackgroundToSize;
      reference != nullptr && Rules_BackgroundToResize != nullptr) {
    Rules_BackgroundToResize->set_anchorMin(reference->anchorMin());
    Rules_BackgroundToResize->set_anchorMax(reference->anchorMax());
    Rules_BackgroundToResize->set_anchoredPosition(reference->anchoredPosition());
  }
  Write(BankRollTxt, Count(t.starting_bankroll));
  Write(MinBetvalue, Count(t.bet_min));
  Write(MaxBetValue, Count(t.bet_max));
  Write(MaxHopValue, Count(t.max_hops));
  Write(OddsValue, OddsText(t));
  // A per-number multiple can exceed the general limit: max_odds 2 with 3-4-5 odds shows 5.
  const int maxOdds = std::max({t.max_odds, t.x_odds_410, t.x_odds_59, t.xOdds68});
  Write(MaxOddsValue, platform::FormatN0(std::max(maxOdds, 0)));
  Write(PayOnbuyValue, t.vig_buy_before ? "Before roll" : "On win");
  Write(PayonLayValue, t.vig_lay_before ? "Before roll" : "On win");
  Write(HopsValue, Count(t.easy_way) + "/" + Count(t.hard_way) + (t.payout_matrix_TO ? " TO 1" : " FOR 1"));
  Write(Field2PayValue, t.field_amount_two == 2 ? "Double" : "Triple");
  Write(Field12payValue, t.field_amount_twelve == 2 ? "Double" : "Triple");
  Write(BonusBetValue, t.town_bets_allowed ? "Town Bets Bonus" : "No Town Bets");
  Write(TownBetPayValue, t.town_bets_allowed ? TownPayout(t) : "-");
  // The crapless flag changes this row only while payout_whole is set.
  Write(TableTypeValue,
        t.payout_whole ? (t.crapless ? "Crapless Craps" : "Traditional Craps") : "Bubble Craps");
  Write(DCbarvalue, t.crapless ? "" : t.bar_twelve ? "BAR 12 for DP & DC" : "BAR 2 for DP & DC");
  Write(PutValue, t.put_bets ? "Allow PUT bets" : "No PUT bets");
  Write(BuyValue, t.buy5and9 ? "Allow BUY bets on 5 & 9" : "No BUY bets on 5 & 9");
  Write(RollsVAlue1, RollText(t.roll_type));

  if (ModalQueueBehaviour::ModalQueue != nullptr)
    ModalQueueBehaviour::ModalQueue->Hide();
  // A second click within the delay replaces the pending call, so the sheet is shown once, timed
  // from the last click.
  CancelInvoke(kShowModal);
  Invoke(kShowModal, 0.3);
}

// Runs after the delay, so the container is looked up again here.
void TableRulesValue::ShowModal() {
  if (ModalContainerBehaviour::ins != nullptr)
    ModalContainerBehaviour::ins->modal_TableFullRules.Show();
}
