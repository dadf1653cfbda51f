#include <gtest/gtest.h>

#include <string>

#include "RankRig.h"
#include "history/AllMangerOn.h"
#include "history/PlayerAIManager.h"
#include "history/RankManager.h"

namespace {

using namespace rank_rig;

// The rank rig as a practice table: a starting bankroll of 1,000 and the local scorer on the hub.
struct PracticeRig : RankRig {
  AllMangerOn *scoring = nullptr;
  PlayerAIManager *scorer = nullptr;

  explicit PracticeRig(bool spawn) {
    rig.game->userStatus = UserStatus::Guest;
    controller.ControllerStatus = UserStatus::Guest;
    rig.ui->CurrentTableDetail->starting_bankroll = 1000;
    stats->SetBankroll(1000);
    // Built as the scene builder builds it: the scene value is in place when the hub wakes.
    platform::Scene::Construction construction(world.scene());
    platform::GameObject *object = world.scene().CreateObject("Scoring");
    scorer = object->AddComponent<PlayerAIManager>();
    object->AddComponent<RankManager>();
    scoring = object->AddComponent<AllMangerOn>();
    scoring->SpawnPlayer = spawn;
  }
};

TEST(PracticeScoring, WithSpawnOffNoEntryIsMadeAndRollsScoreNobody) {
  PracticeRig r(false);
  r.scoring->SetSpawn();
  r.stats->SetBankroll(1200);
  r.scoring->SetRollEvent(7);
  EXPECT_TRUE(r.rank->rankTab.empty());
  EXPECT_TRUE(r.net->nets.empty());
}

TEST(PracticeScoring, TheUserShowsNoResultAfterLoadingAndHisNetAfterEachRoll) {
  PracticeRig r(true);
  r.scoring->SetRollEvent(7);
  EXPECT_TRUE(r.rank->rankTab.empty()) << "a roll before the table loaded reaches nobody";

  r.scoring->SetSpawn();
  EXPECT_EQ(Order(r.rank->rankTab), "ann -");
  EXPECT_TRUE(r.rank->IsPlayerOnline("ann"));
  EXPECT_EQ(r.net->nets, std::vector<float>{0});

  r.stats->SetBankroll(1120);
  r.scoring->SetRollEvent(11);
  EXPECT_EQ(Order(r.rank->rankTab), "ann 120");
  EXPECT_EQ(r.net->nets.back(), 120);
  r.stats->SetBankroll(960);
  r.scoring->SetRollEvent(2);
  EXPECT_EQ(Order(r.rank->rankTab), "ann -40");
  EXPECT_EQ(r.net->nets.back(), -40);
}

TEST(PracticeScoring, ARollThatLeavesTheBankrollStillReSortsTheRanking) {
  PracticeRig r(true);
  r.scoring->SetSpawn();
  r.stats->SetBankroll(1050);
  r.scoring->SetRollEvent(6);
  // Another entry ahead of the user, out of order, as a copy of an older ranking may leave it.
  Player bot;
  bot.screen_name = "bot";
  bot.win_loss = 10;
  r.rank->rankTab.insert(r.rank->rankTab.begin(), bot);
  r.scoring->SetRollEvent(8);
  EXPECT_EQ(Order(r.rank->rankTab), "ann 50, bot 10");
}

} // namespace
