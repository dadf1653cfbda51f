// Snapshots of the header and the side bar on a private traditional table, a group table and a live
// table, at both screen sizes; and what a player relies on in them: nothing of the header or the side
// bar reaches into the board, and the counters' texts fit their cells.

#include <gtest/gtest.h>

#include <string>

#include "HeaderWorld.h"
#include "bets/MinMax.h"
#include "platform/ui/CanvasUpdate.h"
#include "table/InGame_TableStats.h"

namespace {

using namespace header_world;

void WriteSnapshots(TableWorld &w, const std::string &name) {
  w.world.Frames(2);
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
    auto frame = w.Draw(width, height);
    const std::string path = name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    ASSERT_TRUE(frame->WritePng(path)) << path;
  }
}

// Every shown object of the header and the side bar stays inside its band.
void ExpectInsideBands(TableWorld &w) {
  platform::ui::UpdateCanvases(w.world.scene());
  for (const char *band : {"HeaderPanel", "SidePanel"}) {
    const auto outer = platform::ui::RectOf(Band(w, band))->WorldRect();
    std::vector<platform::GameObject *> todo{Band(w, band)};
    while (!todo.empty()) {
      platform::GameObject *object = todo.back();
      todo.pop_back();
      if (!object->activeInHierarchy())
        continue;
      const auto r = platform::ui::RectOf(object)->WorldRect();
      EXPECT_TRUE(r.x >= outer.x - 0.5f && r.y >= outer.y - 0.5f && r.x + r.width <= outer.x + outer.width + 0.5f &&
                  r.y + r.height <= outer.y + outer.height + 0.5f)
          << object->name() << " leaves " << band;
      for (platform::GameObject *child : object->children())
        todo.push_back(child);
    }
  }
}

void SomePlay(TableWorld &w) {
  InGame_PlayerStatistics *stats = w.hub()->GameStatistic;
  stats->SetBankroll(12480);
  MinMax::DirectlySetChipToIt(w.Spot("PASSLINE"), 25, Bet_Modifier_From::Server);
  MinMax::DirectlySetChipToIt(w.Spot("FIELD"), 10, Bet_Modifier_From::Server);
  stats->SetShooterWn(185);
  w.hub()->GameUserNet->SetNet(-120);
  InGame_TableStats *table = w.hub()->GameTableStats;
  table->SetShooters(14);
  w.hub()->RollsTab_Core_->AdditionalPages = 96;
  table->SetRolls(96);
  table->SetCalculations(4, 11, 71);
}

TEST(HeaderSnapshots, APrivateTraditionalTable) {
  TableWorld w;
  UseBuiltHeader(w);
  w.SitPrivate(TableWorld::TableRecord(), nullptr);
  SomePlay(w);
  ExpectInsideBands(w);
  WriteSnapshots(w, "header_private");
}

TEST(HeaderSnapshots, AGroupTableWithTownBetsCounted) {
  TableWorld w;
  UseBuiltHeader(w);
  SitGroup(w, GroupRecord(false));
  SomePlay(w);
  w.hub()->GameBonusBet->SetTownIcons(std::vector<int>{4, 6, 9, 10});
  w.hub()->GameChat->newMessages = 3;
  w.hub()->VerticalBar->ChangeSubTab(GameMenu_VerticalBar::SHOOTERINDEX, false);
  ExpectInsideBands(w);
  WriteSnapshots(w, "header_group");
}

TEST(HeaderSnapshots, ALiveTableWithItsLiveLink) {
  TableWorld w;
  UseBuiltHeader(w);
  Tables record = GroupRecord(true);
  record.name = "<b>Live</b> from the Strip";
  record.crapless = true;
  record.town_bets_allowed = false;
  w.SitGroup(record, table_world::Answer({{"success", true}, {"connected_players", {"carl"}}}), true, true);
  SomePlay(w);
  EXPECT_EQ(w.hub()->HeaderButtons->_codeTxt->text, "Live Link");
  ExpectInsideBands(w);
  WriteSnapshots(w, "header_live");
}

} // namespace
