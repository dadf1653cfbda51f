// The printed layouts through the event system: every spot takes the clicks over its printed area
// (no tap area hides another), a left click puts the chosen chip on it and a right click takes it off,
// on both layouts and on the open hop board; and the snapshots of the table screen.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "TableWorld.h"
#include "bets/BettingRules.h"
#include "bets/BoardData.h"
#include "bets/MinMax.h"
#include "bets/UIMFBet.h"
#include "bets/betsCalculation.h"
#include "platform/ui/CanvasUpdate.h"
#include "platform/ui/Raycaster.h"

namespace {

using table_world::TableWorld;

// The spot a click at that canvas point reaches: the first bet spot from the hit graphic upwards.
ObjectDetails *SpotUnder(TableWorld &w, platform::ui::Vector2 at) {
  platform::ui::UpdateCanvases(w.world.scene());
  const auto hit = platform::ui::RaycastTop(w.world.scene(), {at.x, 1080 - at.y});
  for (platform::GameObject *o = hit ? hit->gameObject : nullptr; o != nullptr; o = o->parent())
    if (auto *spot = o->GetComponent<ObjectDetails>())
      return spot;
  return nullptr;
}

std::vector<ObjectDetails *> ShownSpots(TableWorld &w) {
  std::vector<ObjectDetails *> shown;
  for (ObjectDetails *spot : w.dice()->objs) {
    const auto *rect = platform::ui::RectOf(spot->gameObject());
    if (spot->gameObject()->activeInHierarchy() && rect->WorldRect().width > 1)
      shown.push_back(spot);
  }
  return shown;
}

std::map<ObjectDetails *, int> Stakes(TableWorld &w) {
  std::map<ObjectDetails *, int> stakes;
  for (ObjectDetails *spot : w.dice()->objs)
    stakes[spot] = spot->myChipValueWithoutVig;
  return stakes;
}

// Clicks the middle of every shown spot; each click may change its own spot only, and the way the
// button asks (up for the left, down for the right). Gives the spots that changed; how much the chip
// moves is the bet board's (a buy's minimum, the 6-and-8 units, a proposition's parts).
std::vector<std::string> ClickEverySpot(TableWorld &w, int button) {
  std::vector<std::string> changed;
  for (ObjectDetails *spot : ShownSpots(w)) {
    const auto before = Stakes(w);
    w.Click(TableWorld::Middle(spot), button);
    w.world.RunFor(0.3);
    for (const auto &[other, stake] : Stakes(w)) {
      if (other == spot) {
        if (stake != before.at(other)) {
          EXPECT_EQ(stake > before.at(other), button == 1) << spot->BetName;
          changed.push_back(spot->BetName);
        }
      } else if (other != spot->Odds) { // odds follow the bet they belong to
        EXPECT_EQ(stake, before.at(other)) << "a click on " << spot->BetName << " changed " << other->BetName;
      }
    }
  }
  return changed;
}

bool Has(const std::vector<std::string> &names, const std::string &name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(LayoutClicks, EveryPrintedSpotTakesItsOwnClicksOnBothLayouts) {
  for (bool crapless : {false, true}) {
    TableWorld w;
    w.SitPrivate(TableWorld::TableRecord(), nullptr, crapless);
    const auto shown = ShownSpots(w);
    // Every box spot, the line spots, 18 in the centre and the 3 town bets.
    EXPECT_EQ(shown.size(), crapless ? 50u + 4u + 21u : 42u + 7u + 21u);
    for (ObjectDetails *spot : shown)
      EXPECT_EQ(SpotUnder(w, TableWorld::Middle(spot)), spot)
          << spot->BetName << (crapless ? " crapless" : "");

    BettingRules::ChipsValue = 5;
    const auto placed = ClickEverySpot(w, 1);
    for (const char *name : {"PASSLINE", "COME", "FIELD", "ANY SEVEN", "ANY CRAPS", "C&E", "3 WAY CRAPS",
                             "HORN BET", "HORN HIGH 2", "WORLD BET", "HARD 3-3", "HOP 1-1", "HOP 5-6",
                             "UPTOWN", "TOWNALL", "PLACE 4", "PLACE 10", "BUY 4", "LAY 10"})
      EXPECT_TRUE(Has(placed, name)) << name << (crapless ? " crapless" : "");
    if (crapless) {
      EXPECT_TRUE(Has(placed, "PLACE 2"));
      EXPECT_TRUE(Has(placed, "LAY 12"));
    } else {
      EXPECT_TRUE(Has(placed, "DON'T PASS"));
      EXPECT_TRUE(Has(placed, "DC"));
      EXPECT_FALSE(Has(placed, "DC 6")) << "a don't-come number is dark: nothing is added to it";
    }
    // A right click takes the chip off again wherever the rules let it come down.
    const auto removed = ClickEverySpot(w, 3);
    for (const char *name : {"FIELD", "PLACE 4", "HARD 3-3", "HOP 1-1", "LAY 10", "ANY SEVEN"})
      EXPECT_TRUE(Has(removed, name)) << name;
    EXPECT_EQ(w.Spot("FIELD")->myChipValueWithoutVig, 0);
  }
}

TEST(LayoutClicks, TheOpenHopBoardTakesTheClicksOfItsHops) {
  TableWorld w;
  w.SitPrivate(TableWorld::TableRecord(), nullptr);
  UIMFBet::ins->OpenHopBetsClick();
  w.world.Frame();
  std::vector<ObjectDetails *> hops;
  for (ObjectDetails *spot : w.hub()->HopBetsObjs)
    if (spot->BoardID == Board_ID::HopTab)
      hops.push_back(spot);
  ASSERT_EQ(hops.size(), 17u) << "the hops by total 4 to 10; 2, 3, 11 and 12 are on the layout";
  ASSERT_EQ(w.hub()->HopBetsObjs.size(), 21u);
  BettingRules::ChipsValue = 25;
  for (ObjectDetails *spot : hops) {
    EXPECT_EQ(SpotUnder(w, TableWorld::Middle(spot)), spot) << spot->BetName;
    w.Click(TableWorld::Middle(spot));
    EXPECT_EQ(spot->myChipValueWithoutVig, 25) << spot->BetName;
  }
  EXPECT_EQ(w.hub()->HopsBoard_BetsValue, 17 * 25);
  EXPECT_EQ(w.hub()->txt_OpenHopBetsHalf->text, "HOPS & PROPS  425");
  // Between its cells the open board keeps clicks off the layout beneath.
  const ObjectDetails *under = SpotUnder(w, {400, 1080 - 84 - 700});
  EXPECT_EQ(under, nullptr);
  w.Click(TableWorld::Middle(hops.front()), 3);
  EXPECT_EQ(hops.front()->myChipValueWithoutVig, 0);
}

// Chips on every spot of the layout in use, in every value band, as a table in full swing looks.
void ChipsEverywhere(TableWorld &w) {
  w.hub()->GameStatistic->SetBankroll(100000);
  const int amounts[] = {5, 10, 25, 60, 100, 250, 500, 1000, 15, 35};
  int i = 0;
  for (ObjectDetails *spot : w.dice()->objs) {
    if (spot->BoardID == Board_ID::HopTab || !spot->gameObject()->activeInHierarchy())
      continue;
    MinMax::DirectlySetChipToIt(spot, amounts[i++ % 10], Bet_Modifier_From::Server);
  }
}

void WriteSnapshot(TableWorld &w, const std::string &name) {
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
    auto frame = w.Draw(width, height);
    const std::string path = name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    ASSERT_TRUE(frame->WritePng(path)) << path;
    // The felt is green and the printed lines are light.
    const std::uint32_t felt = frame->PixelAt(width * 1000 / 1920, height * 905 / 1080);
    EXPECT_GT((felt >> 8) & 0xFF, (felt >> 16) & 0xFF) << path;
  }
}

TEST(LayoutSnapshots, ATraditionalBarTwelveTableInFullSwing) {
  TableWorld w;
  Tables record = TableWorld::TableRecord();
  record.bar_twelve = true;
  w.SitPrivate(record, nullptr);
  BettingRules::ins->SetPuckToggle(6, true, true);
  w.Settle();
  ChipsEverywhere(w);
  w.world.Frame();
  EXPECT_EQ(betsUtilities::betsCalculation::PuckValue, 6);
  WriteSnapshot(w, "table_traditional");
}

TEST(LayoutSnapshots, ACraplessTableInFullSwing) {
  TableWorld w;
  Tables record = TableWorld::TableRecord();
  record.crapless = true;
  record.crapless_payout = true;
  w.SitPrivate(record, nullptr, true);
  BettingRules::ins->SetPuckToggle(3, true, true);
  w.Settle();
  ChipsEverywhere(w);
  w.world.Frame();
  EXPECT_EQ(betsUtilities::betsCalculation::PuckValue, 3);
  WriteSnapshot(w, "table_crapless");
}

TEST(LayoutSnapshots, TheOpenHopBoardWithItsStake) {
  TableWorld w;
  w.SitPrivate(TableWorld::TableRecord(), nullptr);
  UIMFBet::ins->OpenHopBetsClick();
  w.hub()->GameStatistic->SetBankroll(100000);
  int i = 0;
  for (ObjectDetails *spot : w.hub()->HopBetsObjs)
    if (spot->BoardID == Board_ID::HopTab && i++ % 2 == 0)
      MinMax::DirectlySetChipToIt(spot, i % 3 == 0 ? 25 : 5, Bet_Modifier_From::Server);
  w.world.Frame();
  WriteSnapshot(w, "table_hop_board");
}

} // namespace
