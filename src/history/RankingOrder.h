#pragma once
// The one order every list of ranked players uses (the rank tab, the leaderboard panel and the
// roll-detail history), so a list always shows the same way wherever it is drawn.

#include <string>
#include <vector>

#include "session/Leaderboard.h"

namespace history {

// True when a ranks before b: an entry with a result before one without, larger results first.
bool RanksBefore(const Velmora::Type::Player &a, const Velmora::Type::Player &b);

// Sorts stably by that order, so entries that compare equal keep the order they came in and one page
// never shows two ways.
void SortRanking(std::vector<Velmora::Type::Player> &players);

// Keeps the first entry of each screen name, in order.
std::vector<Velmora::Type::Player> RemoveDuplicates(const std::vector<Velmora::Type::Player> &players);

// Sorts, then drops later duplicates, so the best-ranked entry of a name survives.
void SortAndRemoveDuplicates(std::vector<Velmora::Type::Player> &players);

} // namespace history
