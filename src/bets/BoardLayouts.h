#pragma once
// Every bet name of the two layouts and of the spots common to both, in the families the board
// recognises, so that a board can be built and checked spot by spot.

#include <string>
#include <vector>

namespace BoardLayouts {

// The line bets, the bars, the field and every number box of 4 to 10 with its come, don't-come,
// odds, place, buy and lay spots.
std::vector<std::string> TraditionalBetNames();
// The crapless layout has no don't side; its boxes run from 2 to 12.
std::vector<std::string> CraplessBetNames();
// The propositions, hardways, hops and town bets, which both layouts share.
std::vector<std::string> OtherBetNames();

} // namespace BoardLayouts
