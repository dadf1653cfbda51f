/*
 * Puts players in ranking order and keeps one entry per screen name; RanksBefore decides the order
 * for the sort.
 */
#include "history/RankingOrder.h"

#include <algorithm>
#include <unordered_set>

namespace history {

bool RanksBefore(const Velmora::Type::Player &a, const Velmora::Type::Player &b) {
  // Two entries without a result are equal, neither before the other, as std::stable_sort
  // requires.
  if (a.win_loss.has_value() != b.win_loss.has_value()) return a.win_loss.has_value();
  if (!a.win_loss.has_value()) return false;
  return *a.win_loss > *b.win_loss;
}

void SortRanking(std::vector<Velmora::Type::Player> &players) {
  std::stable_sort(players.begin(), players.end(), RanksBefore);
}

std::vector<Velmora::Type::Player> RemoveDuplicates(const std::vector<Velmora::Type::Player> &players) {
  std::vector<Velmora::Type::Player> kept;
  std::unordered_set<std::string> seen;
  // The insert reports false for a name already seen, so that entry is skipped.
  for (const auto &p : players)
    if (seen.insert(p.screen_name).second) kept.push_back(p);
  return kept;
}

void SortAndRemoveDuplicates(std::vector<Velmora::Type::Player> &players) {
  SortRanking(players);
  players = RemoveDuplicates(players);
}

} // namespace history
