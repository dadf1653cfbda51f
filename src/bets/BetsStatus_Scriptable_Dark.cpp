/*
 * Turns don't bets Dark once they stand and keeps their odds open only while they hold a stake.
 * Drawing can itself change the status, which draws again through the holder. Don't pass overrides
 * the two conditions so that the puck alone decides, and sets its odds again after each drawing.
 * In the figures the six sevens win and the factor weighs the losses.
 */
#include "bets/BetsStatus_Scriptable_Dark.h"

#include "bets/Bet_Status_Controller.h"
#include "bets/HouseEdgeFigures.h"
#include "bets/PayoutContext.h"

void BetsStatus_Scriptable_Dark::Change_UI(Bet_Status_Controller &holder) {
  // Setting Dark calls this function again, but the second pass finds the status no longer ON and
  // stops, so the nesting ends there.
  if (holder.Bet_Status == Bet_Status::ON && (Only_Dark() || PuckOn() || Puck_OFF_Dark()))
    holder.Set_BetStatus(Bet_Status::Dark);
}

void BetsStatus_Scriptable_Dark::Modified_Bet(Bet_Status_Controller &holder, Bet_Modifier_From /*source*/) {
  SetOddsStatus(holder, HasStake(holder) ? Bet_Status::ON : Bet_Status::LOCKED);
}

void BetsStatus_Scriptable_Dark::Bet_Removed(Bet_Status_Controller &holder) {
  holder.Set_BetStatus(Bet_Status::Dark);
  SetOddsStatus(holder, Bet_Status::LOCKED);
}

void BetsStatus_Scriptable_Dark::Get_Bet_Server(Bet_Status_Controller &holder, bool /*puckOn*/) {
  if (holder.Bet_Status != Bet_Status::Dark)
    holder.Set_BetStatus(Bet_Status::Dark);
}

HouseFactor BetsStatus_Scriptable_Dark_DC::Get_HouseFactor(Bet_Status_Controller &holder) {
  const double t = Total(holder);
  // A factor of 3 on 10 chips gives 6 * 10 - 3 * 10 = 30 in the player's favour, as the come-out
  // risk is past.
  return {Total(holder), 6 * t - Factor(holder, 0) * t};
}

void BetsStatus_Scriptable_Dark_DontPassline::Change_UI(Bet_Status_Controller &holder) {
  BetsStatus_Scriptable_Dark::Change_UI(holder);
  // This must follow the base drawing, which may have just made the bet Dark.
  Modified_Bet(holder, Bet_Modifier_From::Game);
}

void BetsStatus_Scriptable_Dark_DontPassline::Modified_Bet(Bet_Status_Controller &holder,
                                                           Bet_Modifier_From /*source*/) {
  SetOddsStatus(holder, PuckOn() && HasStake(holder) ? Bet_Status::ON : Bet_Status::LOCKED);
}

void BetsStatus_Scriptable_Dark_DontPassline::Bet_Removed(Bet_Status_Controller &holder) {
  SetOddsStatus(holder, Bet_Status::LOCKED);
  // A removed bet cannot be placed again while a point is on, so the empty spot is locked until
  // the come-out.
  holder.Set_BetStatus(PuckOn() ? Bet_Status::LOCKED : Bet_Status::ON);
}

void BetsStatus_Scriptable_Dark_DontPassline::Get_Bet_Server(Bet_Status_Controller &holder, bool puckOn) {
  if (!puckOn)
    holder.Set_BetStatus(Bet_Status::ON);
  else if (holder.Bet_Status != Bet_Status::Dark)
    holder.Set_BetStatus(Bet_Status::Dark);
}

HouseFactor BetsStatus_Scriptable_Dark_DontPassline::Get_HouseFactor(Bet_Status_Controller &holder) {
  const double t = Total(holder);
  const int point = PuckNumber();
  if (point == 0)
    return {Total(holder),
            t * HouseEdge::BeforePoint(false, payout::CraplessTable(), HouseEdge::BarNumber())};
  // The come-out's factor, then those of 4 and 10, 5 and 9, 6 and 8.
  const int pair = PointPair(point);
  // Factor 0 belongs to the come-out, so the pairs shift down by one: 4 is pair 2 and reads factor
  // 1, while 8 is pair 4 and reads factor 3.
  const double f = pair >= 2 ? Factor(holder, pair - 1) : 0;
  return {Total(holder), 6 * t - f * t};
}
