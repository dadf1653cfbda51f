#pragma once
// The house-edge figures of the bets, and the house factors their spots carry.
//
// Basis: a bet's net is 36 x its expected result per roll while it is in action, in chips, for the bet
// as it stands now (stake, puck, the table's options), from the payout rules' own results. A bet whose
// chances are the same every roll (one-roll bets, bets on a number, line bets with their point, odds)
// nets the sum over the 36 dice outcomes of what its rule books, a roll that decides nothing counting
// 0. A line bet before its point (pass line and don't pass on a come-out, the come and don't-come bars)
// nets 36 x its expected result per decision / the expected rolls to that decision. The panel's
// Net / (Total x 36) x 100 is then the house edge per roll, in percent.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace HouseEdge {

// The ways two dice make a total; 0 outside 2..12.
int Ways(int total);

// The sum of a result over the 36 outcomes of two dice.
double OverTheDice(const std::function<double(int die1, int die2)> &result);

// The net of one chip on a line bet before its point: the right side (pass line, come) or the wrong
// side (don't pass, don't come, pushing on the bar number), on a traditional or a crapless layout.
double BeforePoint(bool rightSide, bool crapless, int barNumber);

// The one-roll bets and the horn family by bet name: the sum of their rule's results over the dice for a
// stake b; nothing for a name that is none of them.
std::optional<double> PropositionNet(std::string_view betName, float b);

// The current table's barred number (the bet figures are the same for 2 and 12 barred).
int BarNumber();

} // namespace HouseEdge

// The house factors a spot of that bet carries, in the order its behaviour reads them; empty for bets
// whose figures come from their payout rule alone.
std::vector<double> HouseFactors(std::string_view betName);
