/*
 * Puts real history components into the hub of a full table world and switches between them
 * through the side bar's own tab change. The constructor makes the network reachable, builds the
 * parts, links them to the hub and then gives it the table record and session token. A test shows
 * the tab before it reads Rows, and can compare the hub's shooter totals with what the tab holds.
 * The reachability backend is shared by the whole process, so the destructor takes it back.
 */
#pragma once
// The table world with the scene's own shooters tab, side bar, counters and roll distribution in the
// hub (the set-up's other neighbours stay recorders), a signed-in session, a reachable network and
// shooters built from their numbers.

#include <algorithm>
#include <string>
#include <vector>

#include "history/InGame_RollDistribution.h"
#include "history/ShooterTab_Core.h"
#include "platform/services/Reachability.h"
#include "platform/ui/UIObject.h"
#include "session/TSocketManager.h"
#include "table/GameMenu_VerticalBar.h"
#include "table/HeaderWorld.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/InGame_TableStats.h"
#include "table/TableWorld.h"

namespace shooters_world {

using table_world::TableWorld;

inline ShooterStats_New Shooter(int number, int all = 0, float winLoss = 0, int greenOther = 0, int green11 = 0) {
  ShooterStats_New s;
  s.shooter_number = number;
  s.all = all;
  s.win_loss = winLoss;
  s.green_other = greenOther;
  s.green_11 = green11;
  return s;
}

// Shooters numbered from `newest` down to `oldest`.
inline std::vector<ShooterStats_New> Shooters(int newest, int oldest) {
  // Both ends are included: Shooters(3, 1) gives 3, 2, 1, each with an "all" of 1. A newest number
  // below the oldest gives an empty list.
  std::vector<ShooterStats_New> list;
  for (int n = newest; n >= oldest; --n)
    list.push_back(Shooter(n, 1));
  return list;
}

inline std::vector<int> Numbers(const std::vector<ShooterStats_New> &list) {
  std::vector<int> numbers;
  for (const ShooterStats_New &s : list)
    numbers.push_back(s.shooter_number);
  return numbers;
}

struct ShootersWorld {
  TableWorld w;
  ShooterTab_Core *tab = nullptr;
  InGame_RollDistribution *distribution = nullptr;

  explicit ShootersWorld(bool crapless = false, bool payoutWhole = true) {
    platform::services::Reachability::SetBackend(
        [] { return platform::services::NetworkReachability::ReachableViaLocalAreaNetwork; });
    header_world::UseBuiltHeader(w);
    UIManager *hub = w.hub();
    tab = header_world::Built<ShooterTab_Core>(w, "Table");
    distribution = header_world::Built<InGame_RollDistribution>(w, "Table");
    hub->ShootersTab_Core = tab;
    hub->RollDistribution = distribution;
    // The two flags go into a copy of the standard record, which reaches the hub when it is
    // complete.
    Tables record = TableWorld::TableRecord();
    record.crapless = crapless;
    record.payout_whole = payoutWhole;
    hub->CurrentTableDetail = record;
    if (TSocketManager::ins != nullptr && TSocketManager::ins->PlayerDetailObj)
      TSocketManager::ins->PlayerDetailObj->token = "tok-shooters";
  }
  ~ShootersWorld() { platform::services::Reachability::SetBackend(nullptr); }

  void ShowTab() {
    // The list needs frames to build after the switch, so a test that reads Rows should come
    // through here.
    w.hub()->VerticalBar->ChangeSubTab(GameMenu_VerticalBar::SHOOTERINDEX, false);
    w.world.Frames(3);
  }
  void HideTab() {
    w.hub()->VerticalBar->ChangeSubTab(GameMenu_VerticalBar::ROLLINDEX, false);
    w.world.Frames(2);
  }

  // The rows on screen, top to bottom.
  std::vector<ShooterTab_UI_SetUp *> Rows() const {
    std::vector<ShooterTab_UI_SetUp *> rows;
    platform::GameObject *list = tab->LazyLoad._recyclableScrollRect->gameObject();
    for (platform::GameObject *child : list->FindChild("Content")->children())
      if (auto *row = child->GetComponent<ShooterTab_UI_SetUp>(); row != nullptr && child->activeInHierarchy())
        rows.push_back(row);
    // The order of the child objects need not be the order on screen in a list that reuses its
    // rows, so the rows are sorted by height. A larger y is higher up, hence the descending
    // comparison.
    std::sort(rows.begin(), rows.end(), [](auto *a, auto *b) {
      return platform::ui::RectOf(a->gameObject())->position().y >
             platform::ui::RectOf(b->gameObject())->position().y;
    });
    return rows;
  }
  float ShooterWin() const { return w.hub()->GameStatistic->shooterWin; }
  int ShooterCount() const { return w.hub()->GameTableStats->shooters; }
};

} // namespace shooters_world
