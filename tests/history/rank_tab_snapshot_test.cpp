// The rank tab as the app builds it, at a group table with eight players: dice for the first six
// places, blank dice past them and for players without a result, the user's row, the presence dots
// and the strip under the list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../table/HeaderWorld.h"
#include "history/RankTab_Core.h"
#include "history/RankTab_UI_SetUp.h"
#include "platform/ui/CanvasUpdate.h"
#include "round/GameManager.h"

namespace {

using namespace header_world;
using Velmora::Type::Player;

Player Entry(const std::string &name, std::optional<float> result, bool connected, bool bot = false) {
  Player p;
  p.screen_name = name;
  p.win_loss = result;
  p.is_connected = connected;
  p.is_bot = bot;
  return p;
}

TEST(RankTabSnapshots, EightPlayersAtAGroupTable) {
  TableWorld w;
  UseBuiltHeader(w);
  RankTab_Core *rank = Built<RankTab_Core>(w, "Table");
  w.hub()->RankTab_Core_ = rank;
  SitGroup(w, GroupRecord(false));
  const std::string me = GameManager::ins->Get_UserScreenName();
  rank->rankTab = {Entry("carl", 1250, true),       Entry("dee", 420, true),   Entry(me, 120, true),
                   Entry("<b>eve</b>", 35, false),  Entry("fritz", 0, true),   Entry("gwen", -40, true),
                   Entry("hank", -310, false),      Entry("ivy", std::nullopt, true)};
  rank->TotalPlayers = 9;
  rank->ChangeActivePlayers(6);
  w.hub()->VerticalBar->ChangeSubTab(GameMenu_VerticalBar::RANKINDEX, false);
  w.world.Frames(3);
  rank->lazyLoad.Refresh_List(true, false);
  w.world.RunFor(0.3);

  std::vector<RankTab_UI_SetUp *> rows;
  for (int i = 0; i < rank->GetTotalRows(); ++i)
    if (auto *row = dynamic_cast<RankTab_UI_SetUp *>(rank->lazyLoad.Get_CellByDataID(i)))
      rows.push_back(row);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0]->_iconImage->sprite, "dice_red_1");
  EXPECT_EQ(rows[0]->_balance->text, "+1,250"); // the table pays whole units
  EXPECT_EQ(rows[6]->_icon->text, "7");
  EXPECT_EQ(rows[7]->_balance->text, "-");
  EXPECT_EQ(rank->LPT_PlayersOnline->text, "6 out of 9\n Players Active");

  // Every row's texts stay inside the side panel.
  platform::ui::UpdateCanvases(w.world.scene());
  const auto side = platform::ui::RectOf(Band(w, "SidePanel"))->WorldRect();
  for (RankTab_UI_SetUp *row : rows) {
    const auto r = platform::ui::RectOf(row->_balance->gameObject())->WorldRect();
    EXPECT_LE(r.x + r.width, side.x + side.width) << row->_balance->text;
    EXPECT_LE(row->_balance->preferredWidth(), r.width + 0.5f) << row->_balance->text;
  }
  auto frame = w.Draw(1920, 1080);
  ASSERT_TRUE(frame->WritePng("rank_tab.png"));
}

} // namespace
