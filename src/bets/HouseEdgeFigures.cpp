#include "bets/HouseEdgeFigures.h"

#include <cctype>
#include <string>

#include "bets/BetNames.h"
#include "bets/PayoutContext.h"
#include "bets/PropositionRules.h"
#include "session/Tables.h"

namespace HouseEdge {

int Ways(int total) {
  if (total < 2 || total > 12)
    return 0;
  return total <= 7 ? total - 1 : 13 - total;
}

double OverTheDice(const std::function<double(int, int)> &result) {
  double sum = 0;
  for (int d1 = 1; d1 <= 6; ++d1)
    for (int d2 = 1; d2 <= 6; ++d2)
      sum += result(d1, d2);
  return sum;
}

double BeforePoint(bool rightSide, bool crapless, int barNumber) {
  // Over the come-out's totals: its result (+1 a win, -1 a loss, 0 a push) or its point, which then
  // wins for the right side with chance w / (w + 6) after 36 / (w + 6) rolls on average.
  double result = 0; // per decision, right side
  double push = 0;
  double rolls = 1;
  for (int n = 2; n <= 12; ++n) {
    const double chance = Ways(n) / 36.0;
    const bool natural = n == 7 || (!crapless && n == 11);
    const bool craps = !crapless && (n == 2 || n == 3 || n == 12);
    if (natural) {
      result += chance;
    } else if (craps) {
      result -= chance;
      if (n == barNumber)
        push += chance;
    } else {
      const double w = Ways(n);
      result += chance * (w - 6) / (w + 6);
      rolls += chance * 36 / (w + 6);
    }
  }
  // The wrong side is the right side's opposite, except on the bar number, which neither wins nor
  // loses for it.
  const double perDecision = rightSide ? result : -result - push;
  return 36 * perDecision / rolls;
}

std::optional<double> PropositionNet(std::string_view name, float b) {
  using Rule = float (*)(float, int, int);
  Rule rule = nullptr;
  if (name == "FIELD")
    rule = &Field_Calculations::Result;
  else if (name == "ANY SEVEN")
    rule = &AnySeven_Calculations::Result;
  else if (name == "ANY CRAPS")
    rule = &AnyCraps_Calculations::Result;
  else if (name == "C&E")
    rule = &CE_Calculations::Result;
  else if (name == "3 WAY CRAPS")
    rule = &ThreeWayCraps_Calculations::Result;
  if (rule != nullptr)
    return OverTheDice([&](int d1, int d2) { return static_cast<double>(rule(b, d1, d2)); });

  std::optional<HornKind> kind;
  if (name == "HORN BET")
    kind = HornKind::Horn;
  else if (name == "HORN HIGH 2")
    kind = HornKind::High2;
  else if (name == "HORN HIGH 3")
    kind = HornKind::High3;
  else if (name == "HORN HIGH 11")
    kind = HornKind::High11;
  else if (name == "HORN HIGH 12")
    kind = HornKind::High12;
  else if (name == "WORLD BET")
    kind = HornKind::World;
  if (!kind)
    return std::nullopt;
  return OverTheDice(
      [&](int d1, int d2) { return static_cast<double>(Horn_Calculations::Result(*kind, b, d1, d2)); });
}

int BarNumber() { return payout::BarTwelve() ? 12 : 2; }

} // namespace HouseEdge

namespace {

// The number a spot's name ends on or holds ("PLACE 6", "COME 4 ODDS"); 0 when there is none.
int NumberIn(std::string_view name) {
  int number = 0;
  bool found = false;
  for (const char c : name) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      number = number * 10 + (c - '0');
      found = true;
    } else if (found) {
      break;
    }
  }
  return number;
}

} // namespace

std::vector<double> HouseFactors(std::string_view name) {
  using HouseEdge::Ways;
  if (BetNames::IsOddsName(name) && !BetNames::Has(name, "PASS ODDS"))
    return {}; // come, don't-come and don't-pass odds follow their payout rule
  if (name == "PASS ODDS")
    return {1, 2, 3, 4, 5}; // the ways of the points 2/12, 3/11, 4/10, 5/9, 6/8
  if (name == "PASSLINE")
    return {0, 1, 2, 3, 4, 5}; // the come-out's figure comes from the layout
  if (name == "DON'T PASS")
    return {0, 3, 4, 5}; // the come-out's, then the ways of 4/10, 5/9, 6/8
  if (BetNames::IsPlace(name) || BetNames::IsBuy(name) || BetNames::IsLay(name) ||
      BetNames::IsComeNumber(name) || BetNames::IsDontComeNumber(name))
    return {static_cast<double>(Ways(NumberIn(name)))};
  if (BetNames::IsHard(name)) {
    // It loses to the seven and to the number rolled the easy way.
    const int total = 2 * NumberIn(name); // the first face of "HARD 2-2"
    return {static_cast<double>(6 + Ways(total) - 1)};
  }
  if (BetNames::IsHop(name)) {
    const auto dash = name.find('-');
    const bool hard = dash != std::string_view::npos && dash > 0 && dash + 1 < name.size() &&
                      name[dash - 1] == name[dash + 1];
    // The losing rolls, the winning rolls, and whether the hop is a pair.
    return hard ? std::vector<double>{35, 1, 1} : std::vector<double>{34, 2, 0};
  }
  return {};
}
