// Leaving a table and what a reload leaves of a round: nothing of the old scene acts afterwards.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RoundWorld.h"

namespace {

using round_world::RecordingBroadcast;
using round_world::RoundWorld;
using json = nlohmann::json;

// Leaving a table shows up as exactly one more scene load, so the tests compare this count before
// and after instead of inspecting the scene.
int Loads(RoundWorld &w) { return w.world->scene().LoadCount(); }

TEST(LeaveTable, EachKindOfTableIsLeftOnTheSendAttemptsReport) {
  struct Case {
    const char *name;
    std::optional<UserStatus> kind; // none: in the menu
    bool internet;
    bool sendsLeave;
    bool leaves;
  };
  const Case cases[] = {
      {"menu", std::nullopt, true, false, false},
      {"practice table", UserStatus::Guest, true, false, true},
      {"private table", UserStatus::Admin_Private, true, true, true},
      {"group table", UserStatus::Admin_Group, true, true, true},
      {"member", UserStatus::User_Group, true, true, true},
      {"offline", UserStatus::Admin_Private, false, false, true},
  };
  for (const auto &c : cases) {
    RoundWorld w;
    if (c.kind)
      w.Enter(*c.kind);
    w.reach = c.internet ? platform::services::NetworkReachability::ReachableViaLocalAreaNetwork
                         : platform::services::NetworkReachability::NotReachable;
    // Both baselines are read after the optional Enter, so whatever entering the table sent or
    // loaded is not taken for an effect of leaving.
    const std::size_t before = w.Sent().size();
    const int loads = Loads(w);
    w.parts.hub->SetbacktoMenu(true);
    w.world->Frame();
    const auto sent = w.Sent();
    // The size check comes first: it keeps back() off an empty list and keeps an older command
    // from counting as the leave.
    const bool leaveSent = sent.size() > before && sent.back() == "leave-table";
    EXPECT_EQ(leaveSent, c.sendsLeave) << c.name;
    if (leaveSent) {
      EXPECT_EQ(w.SentWithPayloads().back()["args"], json::array({"T1"})) << c.name;
      // Not waited for: its answer, when it comes, reaches nobody.
      EXPECT_FALSE(w.Answer("leave-table", true)) << c.name;
    }
    // Only the menu row keeps the count. The practice and offline rows send nothing and still load
    // once, so the reload does not depend on a command having gone out.
    EXPECT_EQ(Loads(w), loads + (c.leaves ? 1 : 0)) << c.name;
  }
}

TEST(LeaveTable, StopsTheLiveVideoTheDeviceWatchesOrBroadcasts) {
  for (bool watching : {false, true}) {
    RoundWorld w;
    auto *live = w.world->scene().CreateObject("Live")->AddComponent<RecordingBroadcast>();
    live->calls = &w.calls;
    live->IsWatching = watching;
    w.Enter(UserStatus::Admin_Group);
    // Entering the table may record calls too; clearing here leaves only what LeaveTable itself
    // causes.
    w.calls.clear();
    w.parts.game->LeaveTable();
    // The whole list is compared, so a watching device must stop exactly once, and with IsWatching
    // false nothing at all may be recorded.
    EXPECT_EQ(w.calls, watching ? round_world::Calls{"live.Stop"} : round_world::Calls{});
  }
}

TEST(SceneReload, NothingOfTheOldSceneActsAfterwards) {
  RoundWorld w;
  ASSERT_TRUE(w.OpenBetting());
  ASSERT_TRUE(w.ToTheRoll());
  // The roll task has to be running here, otherwise the check after the reload that it is no
  // longer on task would prove nothing.
  ASSERT_TRUE(w.objects->ownerTasks.diceRoll.OnTask());

  const int loads = Loads(w);
  w.parts.game->LeaveTable();
  w.world->Frame();
  ASSERT_EQ(Loads(w), loads + 1);
  // Read only after the reload frame, so it is the manager of the new scene; the next check
  // confirms that it is also the one behind GameManager::ins.
  GameManager *now = w.parts.game;
  EXPECT_EQ(GameManager::ins, now);
  EXPECT_EQ(now->CurrentController, nullptr);
  // The configuration objects live on, their runs ended.
  EXPECT_EQ(now->ControllerAdminGroup, &w.objects->owner);
  EXPECT_EQ(w.objects->owner.currentState, nullptr);
  EXPECT_FALSE(w.objects->ownerTasks.diceRoll.OnTask());
  // With the callback emptied, a late end of the old run has nobody left to report to.
  EXPECT_FALSE(w.objects->ownerTasks.diceRoll.OnTaskDone);

  // The old round's result, its late answers and its time-outs change nothing.
  const std::size_t sent = w.Sent().size();
  w.PushRoundResult(RoundWorld::RoundResultData(70));
  EXPECT_FALSE(w.Answer("roll-dice", true));
  // 130 s outlasts the roll's whole waiting time, whose last stage comes 106 s after sending, so a
  // surviving time-out would have fired by now.
  w.world->RunFor(130);
  EXPECT_EQ(w.Sent().size(), sent);
  // The pushed result carried 70; a value of 0 shows that it never reached the new manager.
  EXPECT_EQ(now->CurrentRoundResult->payload.d->bankroll_change, 0);
  EXPECT_EQ(w.Banner(), "");

  // The rejoined table starts a round of its own on the same objects.
  w.Enter(UserStatus::Admin_Private);
  EXPECT_EQ(w.State(), GameState::PlaceYourBet);
  EXPECT_EQ(w.Sent().back(), "place-your-bets");
  ASSERT_TRUE(w.Answer("place-your-bets", true));
  EXPECT_TRUE(w.Until([&] { return w.BettingOpen(); }, 5));
}

TEST(SceneReload, EveryEndStopsTheRunsRoutinesWhateverRequireManagerSays) {
  RoundWorld w;
  // Switched off before the round starts, so the test covers a run that does not ask for a
  // manager; its routines must end all the same.
  w.objects->ownerTasks.myBets.RequireManager = false;
  ASSERT_TRUE(w.OpenBetting());
  ASSERT_TRUE(w.SendBets());
  ASSERT_TRUE(w.objects->ownerTasks.myBets.IsOnBetsShow);
  w.parts.game->ExitGame();
  EXPECT_EQ(w.parts.game->RunningRoutineCount(), 0u);
  EXPECT_FALSE(w.objects->ownerTasks.myBets.OnTask());
  EXPECT_FALSE(w.objects->ownerTasks.myBets.IsOnBetsShow);
  // Two more seconds give any leftover routine the time to send something or to switch the state;
  // the last command must still be my-bets.
  w.world->RunFor(2);
  EXPECT_EQ(w.objects->owner.currentState, nullptr);
  EXPECT_EQ(w.Sent().back(), "my-bets");
}

} // namespace
