// The practice table's local ranking as the app plays it: the user's row shows no result once the
// table has loaded and his bankroll less the starting bankroll after the first roll, in the rank tab
// and the header's net.

#include <gtest/gtest.h>

#include <string>

#include "../round/PracticeWorld.h"
#include "history/AllMangerOn.h"
#include "history/RankTab_Core.h"
#include "history/RankTab_UI_SetUp.h"
#include "table/GameMenu_VerticalBar.h"
#include "table/InGame_UserNet.h"
#include "table/UIManager.h"

namespace {

using practice_world::PracticeWorld;

// The world records the rank tab and the scoring hub; these put the scene's own back.
RankTab_Core *UseSceneRanking(PracticeWorld &w) {
  platform::GameObject *table = w.world->scene().Find("Table");
  auto *rank = table->GetComponent<RankTab_Core>();
  w.hub()->RankTab_Core_ = rank;
  platform::ClaimInstance(AllMangerOn::ins, table->GetComponent<AllMangerOn>(), platform::InstancePolicy::LastWins);
  return rank;
}

RankTab_UI_SetUp *Row(RankTab_Core *rank, int i) {
  return dynamic_cast<RankTab_UI_SetUp *>(rank->lazyLoad.Get_CellByDataID(i));
}

TEST(PracticeRanking, TheUsersRowShowsNoResultAfterLoadingAndHisNetAfterTheFirstRoll) {
  PracticeWorld w("Bubble");
  RankTab_Core *rank = UseSceneRanking(w);
  ASSERT_TRUE(w.UntilBettingOpen());
  const std::string me = w.game()->Get_UserScreenName();
  ASSERT_EQ(rank->rankTab.size(), 1u);
  EXPECT_EQ(rank->rankTab[0].screen_name, me);
  EXPECT_FALSE(rank->rankTab[0].win_loss.has_value());

  // The side bar hides the rank tab's button at a practice table; the tab itself still shows.
  w.hub()->VerticalBar->ChangeSubTab(GameMenu_VerticalBar::RANKINDEX, false);
  w.world->RunFor(0.3);
  ASSERT_NE(Row(rank, 0), nullptr);
  EXPECT_EQ(Row(rank, 0)->_balance->text, "-");
  EXPECT_EQ(Row(rank, 0)->_iconImage->sprite, "dice_red_blank");

  w.PickChip(ChipType::c25);
  w.Click(w.Middle("PASSLINE"));
  const float start = w.hub()->CurrentTableDetail->starting_bankroll;
  w.Roll(3, 4);
  w.PressRollButton();
  ASSERT_TRUE(w.UntilState(GameState::RoundResult));
  ASSERT_TRUE(w.UntilBettingOpen());
  const float net = w.Bankroll() - start;
  EXPECT_EQ(net, 25);
  ASSERT_TRUE(rank->rankTab[0].win_loss.has_value());
  EXPECT_EQ(*rank->rankTab[0].win_loss, net);
  EXPECT_EQ(w.hub()->GameUserNet->net, net);
  w.world->RunFor(0.3);
  EXPECT_EQ(Row(rank, 0)->_balance->text, "+25.00");
  EXPECT_EQ(Row(rank, 0)->_iconImage->sprite, "dice_red_1");
  ASSERT_EQ(w.dice()->LastLeaderboard.size(), 1u);
  w.Snapshot("rank_tab_practice.png");
}

} // namespace
