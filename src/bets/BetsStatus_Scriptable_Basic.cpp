/*
 * Draws the simple bets and works out their expected net over 36 rolls. Each figure pairs the
 * chips at risk with wins less losses, taken from a payout rule where one fits and otherwise from
 * the factors set on the spot. The bars use the figure for a line bet before its point, with the
 * table's crapless setting and bar number. Nothing here changes a spot's chips or status.
 */
#include "bets/BetsStatus_Scriptable_Basic.h"

#include <string_view>

#include "bets/Bet_Status_Controller.h"
#include "bets/HouseEdgeFigures.h"
#include "bets/ObjectDetails.h"
#include "bets/PayoutContext.h"
#include "bets/PropositionRules.h"

void BetsStatus_Scriptable_Basic::Change_UI(Bet_Status_Controller &holder) {
  // ON and OFF share the first text; in any other status the label is left as it was.
  if (holder.Bet_Status == Bet_Status::ON || holder.Bet_Status == Bet_Status::OFF)
    FirstText(holder);
}

// The bars are line bets before their point: their figures count the rolls until they decide.
HouseFactor BetsStatus_Basic_Come::Get_HouseFactor(Bet_Status_Controller &holder) {
  const double t = Total(holder);
  return {Total(holder), t * HouseEdge::BeforePoint(true, payout::CraplessTable(), HouseEdge::BarNumber())};
}

HouseFactor BetsStatus_Basic_DC::Get_HouseFactor(Bet_Status_Controller &holder) {
  const double t = Total(holder);
  return {Total(holder), t * HouseEdge::BeforePoint(false, payout::CraplessTable(), HouseEdge::BarNumber())};
}

namespace {

std::string_view NameOf(const Bet_Status_Controller &holder) {
  return holder.OBJ_Detail != nullptr ? std::string_view(holder.OBJ_Detail->BetName) : std::string_view();
}

// A proposition follows its payout rule over the dice; a spot named otherwise keeps its two factors.
double PropositionOrFactors(Bet_Status_Controller &holder, float b, double f1, double f0) {
  // The rule answers with an empty optional for a name it does not know. The factors then decide:
  // 5 chips with factors 15 and 21 give 15 * 5 - 21 * 5 = -30.
  if (const auto net = HouseEdge::PropositionNet(NameOf(holder), b))
    return *net;
  return f1 * b - f0 * b;
}

} // namespace

HouseFactor BetsStatus_Scriptable_Basic::Get_HouseFactor(Bet_Status_Controller &holder) {
  const float t = Total(holder);
  if (const auto net = HouseEdge::PropositionNet(NameOf(holder), t))
    return {t, *net};
  return BetsStatus_ScriptableObject::Get_HouseFactor(holder);
}

HouseFactor BetsStatus_Basic_Field::Get_HouseFactor(Bet_Status_Controller &holder) {
  const float t = Total(holder);
  return {t, HouseEdge::OverTheDice([&](int d1, int d2) { return Field_Calculations::Result(t, d1, d2); })};
}

HouseFactor BetsStatus_Basic_Hop::Get_HouseFactor(Bet_Status_Controller &holder) {
  const float t = Total(holder);
  // The third factor picks the kind of hop: exactly 1 passes 1, while anything else, a missing
  // factor included, passes 0.
  const double win = Hop_Calculations::Get_WinValue(Stake(holder), Factor(holder, 2) == 1 ? 1 : 0);
  // The win is worked out on the stake, but a loss costs the total, so a commission counts as
  // lost.
  return {t, Factor(holder, 1) * win - Factor(holder, 0) * t};
}

HouseFactor BetsStatus_Basic_Horn::Get_HouseFactor(Bet_Status_Controller &holder) {
  const float t = Total(holder);
  return {t, PropositionOrFactors(holder, t, Factor(holder, 1), Factor(holder, 0))};
}

HouseFactor BetsStatus_Basic_TwoM::Get_HouseFactor(Bet_Status_Controller &holder) {
  const float t = Total(holder);
  return {t, PropositionOrFactors(holder, t, Factor(holder, 1), Factor(holder, 0))};
}

// Its payouts follow the table's hop payouts, so its figure does too, through the rule.
HouseFactor BetsStatus_Basic_SpecialHorn::Get_HouseFactor(Bet_Status_Controller &holder) {
  // This kind reports the stake without commission as its chips too, where its siblings report the
  // total.
  const float b = Stake(holder);
  return {b, PropositionOrFactors(holder, b, Factor(holder, 1), Factor(holder, 0))};
}
