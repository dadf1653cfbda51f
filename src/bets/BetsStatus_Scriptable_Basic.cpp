#include "bets/BetsStatus_Scriptable_Basic.h"

#include "bets/Bet_Status_Controller.h"
#include "bets/HouseEdgeFigures.h"
#include "session/CurrentTable.h"

void BetsStatus_Scriptable_Basic::Change_UI(Bet_Status_Controller &holder) {
  if (holder.Bet_Status == Bet_Status::ON || holder.Bet_Status == Bet_Status::OFF)
    FirstText(holder);
}

// The bars are line bets before their point: their figures count the rolls until they decide.
HouseFactor BetsStatus_Basic_Come::Get_HouseFactor(Bet_Status_Controller &holder) {
  const double t = Total(holder);
  return {Total(holder),
          t * HouseEdge::BeforePoint(true, HouseEdge::CraplessTable(), HouseEdge::BarNumber())};
}

HouseFactor BetsStatus_Basic_DC::Get_HouseFactor(Bet_Status_Controller &holder) {
  const double t = Total(holder);
  return {Total(holder),
          t * HouseEdge::BeforePoint(false, HouseEdge::CraplessTable(), HouseEdge::BarNumber())};
}

HouseFactor BetsStatus_Basic_Field::Get_HouseFactor(Bet_Status_Controller &holder) {
  const Tables *table = velmora::session::CurrentTableRecord();
  const int doubles =
      table == nullptr ? 0 : (table->field_amount_two == 2) + (table->field_amount_twelve == 2);
  const double x = Factor(holder, doubles == 2 ? 0 : doubles == 1 ? 1 : 2);
  const double t = Total(holder);
  return {Total(holder), x * t - 20 * t};
}

HouseFactor BetsStatus_Basic_Hop::Get_HouseFactor(Bet_Status_Controller &holder) {
  const float stake = Stake(holder);
  const bool hard = Factor(holder, 2) == 1;
  float win = 0;
  if (const Tables *table = velmora::session::CurrentTableRecord(); table != nullptr && stake > 0) {
    // Payouts quoted "for one" include the stake.
    const int quotedFor = table->payout_matrix_TO ? 0 : 1;
    win = stake * static_cast<float>((hard ? table->hard_way : table->easy_way) - quotedFor);
  }
  const double t = Total(holder);
  return {Total(holder), Factor(holder, 1) * win - Factor(holder, 0) * t};
}

HouseFactor BetsStatus_Basic_Horn::Get_HouseFactor(Bet_Status_Controller &holder) {
  const double t = Total(holder);
  return {Total(holder), Factor(holder, 1) * t - Factor(holder, 0) * t};
}

HouseFactor BetsStatus_Basic_TwoM::Get_HouseFactor(Bet_Status_Controller &holder) {
  const double t = Total(holder);
  return {Total(holder), Factor(holder, 1) * t - Factor(holder, 0) * t};
}

HouseFactor BetsStatus_Basic_SpecialHorn::Get_HouseFactor(Bet_Status_Controller &holder) {
  const Tables *table = velmora::session::CurrentTableRecord();
  int h = 0;
  if (table != nullptr)
    h = table->payout_matrix_TO ? table->hard_way : table->hard_way - 1;
  const double y = Factor(holder, h == 31 ? 3 : h == 30 ? 2 : 1);
  const double b = Stake(holder);
  return {Stake(holder), y * b - Factor(holder, 0) * b};
}
