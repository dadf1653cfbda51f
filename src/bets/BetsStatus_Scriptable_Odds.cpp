/*
 * Opens, locks and limits the odds spots, and works out their expected net over 36 rolls. The bet
 * an odds spot belongs to sets its status, and the redraw acts on it: ON shows the caption and
 * accepts taps, while LOCKED stops taps and takes down the chips. The general drawing then trims
 * the odds to the maximum for their bet. The figures depend on the number the odds stand on: the
 * puck's for line bets, the spot's box for come bets.
 */
#include "bets/BetsStatus_Scriptable_Odds.h"

#include "bets/BetNames.h"
#include "bets/Bet_Status_Controller.h"
#include "bets/ComeOdds_Calculations.h"
#include "bets/HouseEdgeFigures.h"
#include "bets/LineBetRules.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "bets/PasslineOdds_Calculations.h"
#include "bets/betsCalculation.h"
#include "platform/scene/GameObject.h"

void BetsStatus_Scriptable_Odds::Change_UI(Bet_Status_Controller &holder) {
  if (holder.Bet_Status == Bet_Status::ON)
    Set_ON_Status(holder);
  else if (holder.Bet_Status == Bet_Status::LOCKED)
    Set_Locked(holder);
  // The cap is checked on every redraw, whatever the status, so odds that have grown too large for
  // their bet are cut back.
  CapOdds(holder);
}

void BetsStatus_Scriptable_Odds::Set_ON_Status(Bet_Status_Controller &holder) {
  if (holder.OBJ_Detail != nullptr && holder.OBJ_Detail->for_to_text != nullptr)
    holder.OBJ_Detail->for_to_text->SetActive(true);
  SetInteractive(holder, true);
}

void BetsStatus_Scriptable_Odds::Set_Locked(Bet_Status_Controller &holder) {
  SetInteractive(holder, false);
  ObjectDetails *spot = holder.OBJ_Detail;
  if (spot == nullptr)
    return;
  if (spot->for_to_text != nullptr)
    spot->for_to_text->SetActive(false);
  // Odds cannot stand without their bet, so locking also takes their chips down; an empty spot
  // skips the call.
  if (spot->myChipValueWithoutVig > 0)
    MinMax::PutBetDown(spot, false);
}

void BetsStatus_Scriptable_Odds::CapOdds(Bet_Status_Controller &holder) {
  ObjectDetails *spot = holder.OBJ_Detail;
  if (spot == nullptr || spot->Odds == nullptr || spot->myChipValueWithoutVig <= 0)
    return;
  const int maximum = MinMax::Get_MaximumBasedOnObjHost(spot, spot->Odds);
  // With 100 chips and a maximum of 60 the spot is set to 60; chips at or under the maximum stay
  // untouched.
  if (maximum < spot->myChipValueWithoutVig)
    MinMax::DirectlySetChipToIt(spot, maximum, Bet_Modifier_From::Game);
}

void BetsStatus_Scriptable_Odds_PuckToggle::Change_UI(Bet_Status_Controller &holder) {
  switch (holder.Bet_Status) {
  case Bet_Status::ON:
    Set_ON_Status(holder);
    // The label comes on top of the usual ON state and shows only while the puck is off.
    PuckOnLabel(holder, LabelON);
    break;
  case Bet_Status::OFF:
    OffLabel(holder, LabelOFF);
    break;
  case Bet_Status::LOCKED:
    Set_Locked(holder);
    ShowLabel(holder, false);
    break;
  default:
    break;
  }
}

void BetsStatus_Scriptable_Odds_PuckToggle::Get_Bet_Server(Bet_Status_Controller &holder, bool /*puckOn*/) {
  holder.Set_BetStatus(Bet_Status::ON);
}

HouseFactor BetsStatus_Scriptable_PasslineOdds::Get_HouseFactor(Bet_Status_Controller &holder) {
  const float t = Total(holder);
  const int point = PuckNumber();
  const int pair = PointPair(point);
  // Odds have no come-out factor, so the pair is the index itself: point 6 is pair 4 and reads
  // factor 4.
  const double f = pair >= 0 ? Factor(holder, pair) : 0;
  return {t, f * PasslineOdds_Calculations::Get_WinValue(t, point) - 6.0 * t};
}

HouseFactor BetsStatus_Scriptable_Odds::Get_HouseFactor(Bet_Status_Controller &holder) {
  const float t = Total(holder);
  if (holder.OBJ_Detail == nullptr)
    return {t, 0};
  const std::string &name = holder.OBJ_Detail->BetName;
  const bool onPoint = name == "PASS ODDS" || name == "DP ODDS";
  const bool rightSide = BetNames::IsComeOdds(name) || name == "PASS ODDS";
  const bool wrongSide = BetNames::IsDontComeOdds(name) || name == "DP ODDS";
  // A name on neither side has no known winning number, so the spot's first factor stands in.
  if (!rightSide && !wrongSide)
    return BetsStatus_ScriptableObject::Get_HouseFactor(holder);
  // The line bets' odds stand on the point; the come and don't-come odds on their own box.
  const int number = onPoint ? PuckNumber() : static_cast<int>(holder.OBJ_Detail->BoardID);
  const int ways = HouseEdge::Ways(number);
  // With no point on, line odds have no ways to roll and nothing to decide, so the figure is 0.
  if (ways == 0 || number == 7 || t <= 0)
    return {t, 0};
  // The odds calculations below take only the amount, so the number must be set before either is
  // called.
  betsUtilities::betsCalculation::setFactorsValue(number);
  // On a 4, with 3 ways, odds of 10 that win 20 give 3 * 20 - 6 * 10 = 0, so there is no house
  // edge.
  if (rightSide)
    return {t, ways * static_cast<double>(ComeOdds_Calculations::CalculationOddsCome(t)) - 6.0 * t};
  // Here the sevens win: 20 chips against a 4 that win 10 give 6 * 10 - 3 * 20 = 0.
  return {t, 6 * static_cast<double>(DontComeOdds_Calculations::CDontComeOdds(t)) -
                 ways * static_cast<double>(t)};
}
