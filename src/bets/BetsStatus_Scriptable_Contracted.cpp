/*
 * Moves a bet between open, contracted and locked, and keeps its odds spot in step. Chip changes
 * and removals set the odds' status through the odds' own holder, while amounts from the server
 * set the bet's. The pass line adds the puck to these decisions and checks its odds again on every
 * redraw. The figures weigh the winning rolls against the six sevens.
 */
#include "bets/BetsStatus_Scriptable_Contracted.h"

#include "bets/Bet_Status_Controller.h"
#include "bets/HouseEdgeFigures.h"
#include "bets/ObjectDetails.h"
#include "bets/PayoutContext.h"

void BetsStatus_Scriptable_Contracted::Change_UI(Bet_Status_Controller &holder) {
  switch (holder.Bet_Status) {
  case Bet_Status::ON:
    ShowLabel(holder, false);
    SetInteractive(holder, true);
    break;
  case Bet_Status::Contracted:
    ShowLabel(holder, true);
    SecondText(holder);
    SetInteractive(holder, true);
    break;
  case Bet_Status::LOCKED:
    ShowLabel(holder, false);
    SetInteractive(holder, false);
    break;
  // OFF and Dark are not drawn here, so the label and the tap setting stay as they were.
  default:
    break;
  }
}

void BetsStatus_Scriptable_Contracted::Modified_Bet(Bet_Status_Controller &holder,
                                                    Bet_Modifier_From /*source*/) {
  SetOddsStatus(holder, HasStake(holder) ? Bet_Status::ON : Bet_Status::LOCKED);
}

void BetsStatus_Scriptable_Contracted::Bet_Removed(Bet_Status_Controller &holder) {
  const bool putBets = holder.OBJ_Detail != nullptr && holder.OBJ_Detail->IsPutBets;
  // With its chips gone, the spot stays open only where put bets are allowed; otherwise it takes
  // no taps.
  holder.Set_BetStatus(putBets ? Bet_Status::ON : Bet_Status::LOCKED);
  SetOddsStatus(holder, Bet_Status::LOCKED);
}

void BetsStatus_Scriptable_Contracted::Get_Bet_Server(Bet_Status_Controller &holder, bool /*puckOn*/) {
  // The check spares a redraw when the status already fits.
  if (holder.Bet_Status != Bet_Status::Contracted)
    holder.Set_BetStatus(Bet_Status::Contracted);
}

HouseFactor BetsStatus_Scriptable_Contracted_Come::Get_HouseFactor(Bet_Status_Controller &holder) {
  const double t = Total(holder);
  // A factor of 5 on 10 chips gives 5 * 10 - 6 * 10 = -10.
  return {Total(holder), Factor(holder, 0) * t - 6 * t};
}

void BetsStatus_Scriptable_Contracted_Passline::Change_UI(Bet_Status_Controller &holder) {
  BetsStatus_Scriptable_Contracted::Change_UI(holder);
  // The odds are set after the line itself is drawn, so a redraw is enough to open or lock them
  // when the puck changes.
  Modified_Bet(holder, Bet_Modifier_From::Game);
}

void BetsStatus_Scriptable_Contracted_Passline::Modified_Bet(Bet_Status_Controller &holder,
                                                             Bet_Modifier_From /*source*/) {
  SetOddsStatus(holder, PuckOn() && HasStake(holder) ? Bet_Status::ON : Bet_Status::LOCKED);
}

void BetsStatus_Scriptable_Contracted_Passline::Bet_Removed(Bet_Status_Controller &holder) {
  SetOddsStatus(holder, Bet_Status::LOCKED);
  // Setting the status redraws the line, which judges the odds again. They stay locked only if the
  // stake is already 0 or the puck is off, so clear the chips before this call.
  holder.Set_BetStatus(Bet_Status::ON);
}

void BetsStatus_Scriptable_Contracted_Passline::Get_Bet_Server(Bet_Status_Controller &holder, bool puckOn) {
  if (!puckOn)
    holder.Set_BetStatus(Bet_Status::ON);
  else if (holder.Bet_Status != Bet_Status::Contracted)
    holder.Set_BetStatus(Bet_Status::Contracted);
}

HouseFactor BetsStatus_Scriptable_Contracted_Passline::Get_HouseFactor(Bet_Status_Controller &holder) {
  const double t = Total(holder);
  const int point = PuckNumber();
  // Without a point the bet can still win or lose on the come-out, so the stored factors do not
  // apply.
  if (point == 0)
    return {Total(holder), t * HouseEdge::BeforePoint(true, payout::CraplessTable(), HouseEdge::BarNumber())};
  const int pair = PointPair(point);
  // Point 8 is pair 12 - 8 = 4 and so reads factor 5; the factors on the spot must keep this
  // order.
  const double f = pair >= 0 ? Factor(holder, 1 + pair) : 0; // the come-out's factor comes first
  return {Total(holder), f * t - 6 * t};
}
