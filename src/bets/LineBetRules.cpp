/*
 * Settles the line, come and don't-come bets for the current roll. Each rule reads the stake on
 * its spot, books nothing when there is none, and otherwise sends a signed win, a loss or a zero
 * to betsCalculation::UpdateResult. The pass and don't-pass rules also tell the spot's status
 * controller whether a point stands after the roll. A come or don't-come bet that is not decided
 * on the bar is handed to UIManager to travel to its box, where the rules for the numbers settle
 * it on later rolls.
 */
#include "bets/LineBetRules.h"

#include "bets/BoardData.h"
#include "bets/ObjectDetails.h"
#include "bets/OddsPayout.h"
#include "bets/PayoutContext.h"
#include "bets/betsCalculation.h"
#include "table/UIManager.h"
#include "table/WinPanelController.h"

using betsUtilities::betsCalculation;

namespace {

ObjectDetails *HubSpot(ObjectDetails *UIManager::*member) {
  return UIManager::ins != nullptr ? UIManager::ins->*member : nullptr;
}

void Book(float result, ObjectDetails *spot) { betsCalculation::UpdateResult(result, spot); }

void SetStatus(ObjectDetails *spot, bool puckOn) { spot->Status_Controller.Get_Bet_Server(puckOn); }

// The bar number a don't bet wins on; the other of 2 and 12 is barred (a push).
int BarWin() { return payout::BarTwelve() ? 2 : 12; }

} // namespace

void Passline_Calculations::Passline_calculation() {
  ObjectDetails *bar = HubSpot(&UIManager::PassLineBar);
  const float b = static_cast<float>(payout::Stake(bar));
  if (b <= 0)
    return;
  const int n = payout::Roll();
  const int point = betsCalculation::PuckValue;
  // Must come before the puck-on branch, which would book a made point as zero: with the point at
  // 6, a 6 wins the stake here.
  if (point != 0 && n == point) {
    Book(b, bar);
    SetStatus(bar, false);
    return;
  }
  if (payout::PuckOn()) {
    if (n == 7) {
      Book(-b, bar);
      SetStatus(bar, false);
    } else {
      Book(0, bar);
      SetStatus(bar, true);
    }
    return;
  }
  // On the come-out of a crapless table only the seven decides. A 2, 3, 11 or 12 becomes a point
  // like any other number, so the bet stays and the status goes on.
  if (payout::CraplessTable()) {
    if (n == 7) {
      Book(b, bar);
    } else {
      Book(0, bar);
      SetStatus(bar, true);
    }
    return;
  }
  if (n == 2 || n == 3 || n == 12) {
    Book(-b, bar);
    SetStatus(bar, false);
  } else if (n == 7 || n == 11) {
    Book(b, bar);
    SetStatus(bar, false);
  } else {
    // What is left here is 4, 5, 6, 8, 9 and 10, the numbers that become the point.
    Book(0, bar);
    SetStatus(bar, true);
  }
}

void DontPass_Calculations::DontPass_Calculation() {
  ObjectDetails *bar = HubSpot(&UIManager::DontPassLineBar);
  const float b = static_cast<float>(payout::Stake(bar));
  if (b <= 0)
    return;
  const int n = payout::Roll();
  const int point = betsCalculation::PuckValue;
  if (point != 0) {
    if (n == 7 || n == point) {
      // The mirror of the pass line: the seven wins and the point loses, both at even money.
      Book(n == 7 ? b : -b, bar);
      SetStatus(bar, false);
    } else {
      Book(0, bar);
      SetStatus(bar, true);
    }
    return;
  }
  if (n == 7 || n == 11) {
    Book(-b, bar);
    SetStatus(bar, false);
  } else if (n == 3 || n == BarWin()) {
    Book(b, bar);
    SetStatus(bar, false);
  } else {
    Book(0, bar);
    // The barred number ends up here too but sets no point. With 12 barred, a 12 books zero and
    // leaves the status off, while a 5 books zero and turns it on.
    SetStatus(bar, n >= 4 && n <= 10);
  }
}

void DontPassOdds_Calculations::DontPassOdds_Calculation() {
  ObjectDetails *odds = HubSpot(&UIManager::DontPasslineOdds);
  const int b = payout::Stake(odds);
  if (b <= 0 || !payout::PuckOn())
    return;
  const int n = payout::Roll();
  const int point = betsCalculation::PuckValue;
  if (n == 7) {
    // The factors belong to the point, not to the seven just rolled. With f5 at 5 and f6 at 6, a
    // stake of 20 divides to 3 in whole numbers and wins 15.
    betsCalculation::setFactorsValue(point);
    if (payout::ExactTable())
      Book(payout::WrongSideOdds(static_cast<float>(b)), odds);
    else // whole-number division: the remainder wins nothing
      Book(betsCalculation::f6 > 0 ? static_cast<float>(b / betsCalculation::f6 * betsCalculation::f5) : 0,
           odds);
  } else if (n == point) {
    Book(static_cast<float>(-b), odds);
  } else {
    Book(0, odds);
  }
}

void Come_calculations::Come_calculation() {
  ObjectDetails *bar = HubSpot(&UIManager::ComeBar);
  const int b = payout::Stake(bar);
  if (b <= 0)
    return;
  const int n = payout::Roll();
  // At a crapless table 2, 3, 11 and 12 decide nothing on the bar; they go on to the box lookup
  // with the other numbers.
  if (payout::CraplessTable()) {
    if (n == 7) {
      Book(static_cast<float>(b), bar);
      return;
    }
  } else if (n == 2 || n == 3 || n == 12) {
    Book(static_cast<float>(-b), bar);
    return;
  } else if (n == 7 || n == 11) {
    Book(static_cast<float>(b), bar);
    return;
  }
  const int position = payout::BoxPositionOf(n);
  if (position < 0)
    return; // no box for the number on this layout: the bet stays on the bar
  if (WinPanelController::ins != nullptr)
    WinPanelController::ins->ComeValueint = b;
  // The move itself wins and loses nothing, so the bar books zero while the whole stake is handed
  // over to travel.
  UIManager::ins->TravelComeBets(position, static_cast<float>(b));
  Book(0, bar);
}

void ComeX_Calculations::ComeX_Calculation() {
  const int n = payout::Roll();
  payout::ForEachBox([n](BoardData &box, int number) {
    ObjectDetails *come = payout::SpotAt(&box, BoardData::Come);
    const int b = payout::Stake(come);
    if (b <= 0)
      return;
    // Even money either way: 10 on the six books -10 on a seven, 10 on a six and 0 on an eight,
    // which leaves the bet standing.
    Book(n == 7 ? static_cast<float>(-b) : n == number ? static_cast<float>(b) : 0, come);
  });
}

void DontCome_Calculations::DontCome_Calculation() {
  ObjectDetails *bar = HubSpot(&UIManager::DontComeBar);
  const int b = payout::Stake(bar);
  if (b <= 0)
    return;
  const int n = payout::Roll();
  // BarWin answers 2 when twelve is barred and 12 otherwise. The barred number matches neither
  // this test nor the next and goes on to the box lookup.
  if (n == 3 || n == BarWin()) {
    Book(static_cast<float>(b), bar);
    return;
  }
  if (n == 7 || n == 11) {
    Book(static_cast<float>(-b), bar);
    return;
  }
  const int position = payout::BoxPositionOf(n);
  if (position < 0)
    return; // the barred number has no box: the bet stays on the bar
  if (WinPanelController::ins != nullptr)
    WinPanelController::ins->DcValueint = b;
  UIManager::ins->TravelDontCome(position, b);
  Book(0, bar);
}

void DontComeX_Calculations::DontComeX_Calculation() {
  const int n = payout::Roll();
  payout::ForEachBox([n](BoardData &box, int number) {
    ObjectDetails *dontCome = payout::SpotAt(&box, BoardData::DontCome);
    const int b = payout::Stake(dontCome);
    if (b <= 0)
      return;
    // The come bet's signs reversed: the seven wins the stake and the box's own number loses it.
    Book(n == 7 ? static_cast<float>(b) : n == number ? static_cast<float>(-b) : 0, dontCome);
  });
}

void DontComeOdds_Calculations::DontComeOdds_Calculation() {
  const int n = payout::Roll();
  payout::ForEachBox([n](BoardData &box, int number) {
    // Each box needs its own factors loaded, because CDontComeOdds is given only the stake and
    // cannot tell which number it pays for.
    betsCalculation::setFactorsValue(number);
    ObjectDetails *odds = payout::SpotAt(&box, BoardData::DontComeOdds);
    const int b = payout::Stake(odds);
    if (b <= 0)
      return;
    // Tested before the roll, so odds that are off neither win on a seven nor lose on their
    // number.
    if (odds->Status_Controller.Is_OFF())
      Book(0, odds);
    else if (n == 7)
      Book(CDontComeOdds(static_cast<float>(b)), odds);
    else if (n == number)
      Book(static_cast<float>(-b), odds);
    else
      Book(0, odds);
  });
}

float DontComeOdds_Calculations::CDontComeOdds(float stake) { return payout::WrongSideOdds(stake); }
