// The board's bet names: every name of both layouts and of the common spots is one the codec sends
// as a real bet type and one the family rules place in exactly the family it belongs to.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BetBoardFixture.h"
#include "bets/BetNames.h"
#include "bets/BetsStatus_ScriptableObject.h"
#include "bets/BoardLayouts.h"
#include "session/WireJson.h"

namespace {

// The one family a name belongs to by the words it contains, as the limits and payouts tell them.
std::string Family(const std::string &name) {
  using namespace BetNames;
  std::vector<std::string> families;
  if (IsComeBar(name))
    families.push_back("come bar");
  if (IsDontComeBar(name))
    families.push_back("don't-come bar");
  if (IsComeNumber(name))
    families.push_back("come number");
  if (IsComeOdds(name))
    families.push_back("come odds");
  if (IsDontComeNumber(name))
    families.push_back("don't-come number");
  if (IsDontComeOdds(name))
    families.push_back("don't-come odds");
  if (IsPlace(name))
    families.push_back("place");
  if (IsBuy(name))
    families.push_back("buy");
  if (IsLay(name))
    families.push_back("lay");
  if (IsHard(name))
    families.push_back("hard");
  if (IsHop(name))
    families.push_back("hop");
  if (IsHorn(name) || IsWorld(name))
    families.push_back("horn");
  if (IsTown(name))
    families.push_back("town");
  if (families.empty())
    return "exact";
  return families.size() == 1 ? families.front() : "ambiguous";
}

class BoardLayoutsTest : public BetBoardTest {};

// A spot of each name, sent in "my-bets" while a point is on, goes out as a bet type the server knows.
TEST_F(BoardLayoutsTest, EveryNameIsARealBetOfOneFamily) {
  SetPuck(6);
  for (const auto &layout : {BoardLayouts::TraditionalBetNames(), BoardLayouts::CraplessBetNames(),
                             BoardLayouts::OtherBetNames()}) {
    std::set<std::string> seen;
    for (const auto &name : layout) {
      EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
      EXPECT_NE(Family(name), "ambiguous") << name;
      const Board_ID id = name == "PASSLINE"     ? Board_ID::Passline
                          : name == "DON'T PASS" ? Board_ID::DP
                                                 : Board_ID::Six;
      auto *spot = Spot(SpotOf("", name, id, std::make_shared<BetsStatus_ScriptableObject>()));
      spot->myChipValueWithoutVig = 10;
      dice->MyBets.bets.clear();
      spot->SaveBet();
      spot->myChipValueWithoutVig = 0;
      ASSERT_EQ(dice->MyBets.bets.size(), 1u) << name;
      EXPECT_NE(velmora::wire::WriteValue(dice->MyBets.bets.front())["type"], "None") << name;
    }
  }
  EXPECT_EQ(BoardLayouts::TraditionalBetNames().size(), 7u + 6 * 7);
  EXPECT_EQ(BoardLayouts::CraplessBetNames().size(), 4u + 10 * 5);
  EXPECT_EQ(Family("DC 6 ODDS"), "don't-come odds");
  EXPECT_EQ(Family("COME"), "come bar");
  EXPECT_EQ(Family("HORN HIGH 12"), "horn");
}

} // namespace
