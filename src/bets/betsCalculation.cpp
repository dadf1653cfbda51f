/*
 * Books settled bets into process-wide totals and hands the win panels what they need to offer a
 * follow-up bet. UpdateResult is the main path: it tries the come and don't-come odds offers, adds
 * to the totals, stores the result on the spot, opens win offers for a positive result and enters
 * the spot into the roll's list. CheckInPuckDPP stands apart and serves the line bets while the
 * puck is off. A panel's spot and amount fields are filled before its Active call.
 */
#include "bets/betsCalculation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "bets/BoardData.h"
#include "bets/ObjectDetails.h"
#include "bets/PayoutContext.h"
#include "round/DiceManager.h"
#include "table/UIManager.h"
#include "table/WinPanelController.h"

namespace betsUtilities {

// Numbers equally far from 7 are rolled equally often, so each pair shares one set. The set stays
// loaded for later readers until another number replaces it.
void betsCalculation::setFactorsValue(int number) {
  switch (number) {
  case 2:
  case 12:
    f1 = 5, f2 = 25, f3 = 2, f4 = 11, f5 = 1, f6 = 6;
    break;
  case 3:
  case 11:
    f1 = 5, f2 = 13, f3 = 4, f4 = 11, f5 = 1, f6 = 3;
    break;
  case 4:
  case 10:
    f1 = 5, f2 = 9, f3 = 5, f4 = 9, f5 = 1, f6 = 2;
    break;
  case 5:
  case 9:
    f1 = 5, f2 = 7, f3 = 5, f4 = 7, f5 = 2, f6 = 3;
    break;
  case 6:
  case 8:
    // For 6 and 8 a place stake of 6 wins 7, and the true odds are 5:6, because five dice
    // combinations make the number against six that make a 7.
    f1 = 6, f2 = 7, f3 = 6, f4 = 7, f5 = 5, f6 = 6;
    break;
  default:
    break;
  }
}

void betsCalculation::UpdateResult(float result, ObjectDetails *spot) {
  if (spot == nullptr)
    return;
  const WinPanelController *panels = WinPanelController::ins;
  const bool offers = panels != nullptr && panels->AllowWinBet;
  // Odds offers are tried whatever the result's sign; win offers below need a positive one.
  if (offers)
    GetbetsObjectDetail(spot);
  // Losses are summed as sizes: a result of -10 adds 10 to LosingAmount while the spot keeps -10.
  if (result < 0) {
    LosingAmount += -result;
    spot->BetResult = result;
  } else {
    // A push of 0 also lands here; it adds nothing and opens no win offer.
    WinningAmount += result;
    spot->BetResult = result;
    // The result must already be on the spot, because this overload reads the amount from there.
    if (result > 0 && offers)
      GetWinObjectDetail(spot);
  }
  EnterRollResult(spot);
}

void betsCalculation::EnterRollResult(ObjectDetails *spot) {
  if (spot == nullptr || DiceManager::ins == nullptr || spot->ChipTotal() <= 0)
    return;
  auto &list = DiceManager::ins->RollResults;
  // A spot booked twice in a roll keeps its single entry, though its BetResult is overwritten.
  if (std::find(list.begin(), list.end(), spot) == list.end())
    list.push_back(spot);
}

namespace {

// The rolls a traditional table settles on the bar itself, so no odds can follow them.
bool SettlesOnTheBar(int roll) {
  if (roll == 7)
    return true;
  // A 2 ends a bar bet on a traditional table, but on a crapless one it is a box number that can
  // carry odds.
  return !payout::CraplessTable() && (roll == 2 || roll == 3 || roll == 11 || roll == 12);
}

} // namespace

// An offer needs a stake on the bar, a roll that moves the bet to a box, the puck on and an odds
// spot at that box. Failing one of these, the panels keep their earlier values and nothing opens.
void betsCalculation::GetbetsObjectDetail(ObjectDetails *spot) {
  WinPanelController *panels = WinPanelController::ins;
  const UIManager *hub = UIManager::ins;
  if (spot == nullptr || panels == nullptr || hub == nullptr)
    return;
  const int roll = payout::Roll();
  if (payout::Stake(hub->ComeBar) > 0 && spot->BetName == "COME") {
    if (SettlesOnTheBar(roll))
      return;
    if (payout::PuckOn()) {
      if (ObjectDetails *odds = payout::SpotAt(payout::BoxOf(roll), BoardData::ComeOdds)) {
        panels->ComeObj = spot;
        panels->ComeValueint = spot->ChipTotal();
        panels->ComeoddsObj = odds;
        panels->ActiveComeOddsWinPanel();
      }
    }
  }
  if (payout::Stake(hub->DontComeBar) > 0 && spot->BetName == "DC" && !SettlesOnTheBar(roll) &&
      payout::PuckOn()) {
    if (ObjectDetails *odds = payout::SpotAt(payout::BoxOf(roll), BoardData::DontComeOdds)) {
      panels->DcObj = spot;
      panels->DcValueint = spot->ChipTotal();
      panels->DcOddsObj = odds;
      panels->ActiveDCOddsWinPanel();
    }
  }
}

namespace {

bool Contains(const std::string &name, const char *word) { return name.find(word) != std::string::npos; }

// Whether some hardway spot still has room below the table's hop limit.
bool HardwayHasRoom() {
  const UIManager *hub = UIManager::ins;
  if (hub == nullptr)
    return false;
  const int limit = payout::MaxHops();
  for (const ObjectDetails *hard : hub->TableHardWays2)
    if (hard != nullptr && hard->GetTotalChipValue() < limit)
      return true;
  return false;
}

// The name tests are independent, so a name holding two of the words opens two panels.
void WinOffers(ObjectDetails *spot, float result, bool serverResult) {
  WinPanelController *panels = WinPanelController::ins;
  if (spot == nullptr || panels == nullptr)
    return;
  // A server amount the panels cannot show as a whole number (not finite, or past int) offers nothing.
  const double floored = std::floor(static_cast<double>(result));
  // Casting a double outside int's range is undefined, so the check precedes the cast. Double
  // holds both int limits exactly; float would round the upper one up.
  if (!std::isfinite(floored) || floored < std::numeric_limits<int>::min() ||
      floored > std::numeric_limits<int>::max())
    return;
  // Rounded down: 12.75 is offered as 12.
  const int amount = static_cast<int>(floored);
  const std::string &name = spot->BetName;
  if (Contains(name, "PLACE")) {
    panels->PlacewinObj = spot;
    panels->winAmount = amount;
    panels->ActivePlaceWinPanel();
  }
  if (Contains(name, "BUY")) {
    panels->BuywinObj = spot;
    panels->buywinAmount = amount;
    panels->ActiveBuyWinPanel();
  }
  // A practice win opens this offer without the room check; a server result must pass it.
  if (Contains(name, "HARD") && (!serverResult || HardwayHasRoom())) {
    panels->HardwinObj = spot;
    panels->hardwinAmount = amount;
    panels->ActiveHardwaysWinPanel();
  }
  if (Contains(name, "HOP")) {
    panels->HopwinObj = spot;
    panels->hopwinAmount = amount;
    panels->ActiveHopWinPanel();
  }
}

} // namespace

void betsCalculation::GetWinObjectDetail(ObjectDetails *spot) {
  if (spot != nullptr)
    WinOffers(spot, spot->BetResult, false);
}

void betsCalculation::GetWinObjectDetail(ObjectDetails *spot, float result) { WinOffers(spot, result, true); }

void betsCalculation::CheckInPuckDPP(ObjectDetails *passLine, ObjectDetails *dontPass) {
  WinPanelController *panels = WinPanelController::ins;
  const UIManager *hub = UIManager::ins;
  if (panels == nullptr || hub == nullptr || payout::PuckOn())
    return;
  const int roll = payout::Roll();
  const bool crapless = payout::CraplessTable();
  if (passLine != nullptr && Contains(passLine->BetName, "PASSLINE") && passLine->GetTotalChipValue() > 0) {
    // On a crapless table only 7 is a natural; 11 becomes a point there, as do 2, 3 and 12.
    const bool natural = roll == 7 || (!crapless && roll == 11);
    const bool point = roll != 7 && (crapless ? roll >= 2 && roll <= 12 : roll >= 4 && roll <= 10);
    // A natural opens the win panel and a point opens the odds panel. Only the point case also
    // asks for a stake on the hub's own pass line bar.
    if (natural) {
      panels->PasslineObj = passLine;
      panels->ActivePasslineWinPanel();
    } else if (point && payout::Stake(hub->PassLineBar) > 0) {
      panels->PasslineObj = passLine;
      panels->ActivePasslineOddsWinPanel();
    }
  }
  if (dontPass != nullptr && Contains(dontPass->BetName, "DON'T PASS") && dontPass->GetTotalChipValue() > 0) {
    // The barred number pushes, so the opposite one wins: with 12 barred, 2 wins, and otherwise 12
    // does. A 3 wins either way.
    const int barWin = payout::BarTwelve() ? 2 : 12;
    if (roll == 3 || roll == barWin) {
      panels->DontPassObj = dontPass;
      panels->ActiveDontPassWinPanel();
    } else if (roll >= 4 && roll <= 10 && roll != 7 && payout::Stake(hub->DontPassLineBar) > 0) {
      panels->DontPassObj = dontPass;
      panels->ActiveDontPassOddsWinPanel();
    }
  }
}

platform::Routine betsCalculation::WaitForRealSeconds(float seconds) {
  co_await platform::WaitForSecondsRealtime(seconds);
}

} // namespace betsUtilities
