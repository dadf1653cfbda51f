/*
 * Checks how ranking rows are sorted by result and stripped of repeated names, with rows written
 * as name plus result.
 */
#include <gtest/gtest.h>

#include <optional>

#include "history/RankingOrder.h"

namespace {

using Velmora::Type::Player;

Player P(const std::string &name, std::optional<float> wl) {
  Player p;
  p.screen_name = name;
  p.win_loss = wl;
  return p;
}

std::string Names(const std::vector<Player> &ps) {
  std::string s;
  for (const auto &p : ps) s += p.screen_name + (p.win_loss ? std::to_string(int(*p.win_loss)) : "-") + " ";
  return s;
}

TEST(RankingOrder, ResultsDescendThenEntriesWithoutOneAndTheBestOfANameSurvives) {
  struct Case {
    std::vector<Player> in;
    std::string want;
  } cases[] = {
      {{P("a", 10), P("b", std::nullopt), P("c", 30), P("a", 5)}, "c30 a10 b- "},
      {{P("a", 5), P("a", 10)}, "a10 "},
      // Equal entries keep their arrival order, so one page always shows the same way.
      {{P("x", std::nullopt), P("y", 0), P("z", std::nullopt), P("w", 0)}, "y0 w0 x- z- "},
      {{P("n", -40), P("m", 120), P("k", 0)}, "m120 k0 n-40 "},
      {{}, ""},
  };
  for (auto &c : cases) {
    // Sorting has to come before the removal: a 5 followed by a 10 leaves a10, whereas removing
    // first would have kept the 5.
    history::SortAndRemoveDuplicates(c.in);
    EXPECT_EQ(Names(c.in), c.want);
  }
}

TEST(RankingOrder, RemoveDuplicatesAloneKeepsTheFirstOfEachNameInOrder) {
  // No sort happens here, so b without a result outlives the later b 99.
  auto kept = history::RemoveDuplicates({P("b", std::nullopt), P("a", 10), P("b", 99)});
  EXPECT_EQ(Names(kept), "b- a10 ");
}

} // namespace
