#pragma once
// What the board fuzz targets share: a quiet engine and table scene on a manual clock with in-memory
// preferences, the hub with the header statistics, and the money check every step ends with.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Preferences.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/UIManager.h"

#include <array>

#include "bets/BetsStatus_Scriptable_Contracted.h"
#include "bets/BetsStatus_Scriptable_Dark.h"
#include "bets/BetsStatus_Scriptable_Odds.h"
#include "bets/BoardData.h"
#include "bets/ObjectDetails.h"

// What the boards of the fuzz targets are built of: a kind of bet's behaviour, the numbers of each
// layout's boxes, and a box's come and don't-come spots with their odds.
namespace fuzz_board {

using Behaviour = std::shared_ptr<BetsStatus_ScriptableObject>;
template <class T> Behaviour Make() { return std::make_shared<T>(); }

inline constexpr std::array<int, 6> kTraditional = {4, 5, 6, 8, 9, 10};
inline constexpr std::array<int, 10> kCrapless = {2, 3, 4, 5, 6, 8, 9, 10, 11, 12};

// `spot(name, behaviour)` makes one spot of the box; the bets and their odds point at each other.
template <class MakeSpot> void ComeSpots(BoardData *box, const std::string &n, MakeSpot spot) {
  auto *come = spot("COME " + n, Make<BetsStatus_Scriptable_Contracted_Come>());
  auto *comeOdds = spot("COME " + n + " ODDS", Make<BetsStatus_Scriptable_Odds>());
  auto *dc = spot("DC " + n, Make<BetsStatus_Scriptable_Dark_DC>());
  auto *dcOdds = spot("DC " + n + " ODDS", Make<BetsStatus_Scriptable_Odds>());
  for (auto [bet, odds] : {std::pair{come, comeOdds}, std::pair{dc, dcOdds}}) {
    bet->Odds = odds;
    odds->Odds = bet;
    odds->Status_Controller.IsOdd = true;
  }
  box->mineAllObj_Scripts[BoardData::Come] = come;
  box->mineAllObj_Scripts[BoardData::ComeOdds] = comeOdds;
  box->mineAllObj_Scripts[BoardData::DontCome] = dc;
  box->mineAllObj_Scripts[BoardData::DontComeOdds] = dcOdds;
}

} // namespace fuzz_board

struct FuzzTable {
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock};
  platform::Scene scene{engine};
  std::unique_ptr<platform::Preferences> prefs = platform::Preferences::InMemory();
  UIManager *hub = nullptr;
  InGame_PlayerStatistics *stats = nullptr;

  FuzzTable() {
    platform::PlayerPrefs::Use(prefs.get());
    platform::Debug::SetSink([](platform::LogLevel, const std::string &) {});
    hub = scene.CreateObject("hub")->AddComponent<UIManager>();
    stats = scene.CreateObject("stats")->AddComponent<InGame_PlayerStatistics>();
    hub->GameStatistic = stats;
  }

  // Aborts when the chips counted on the table are not `onTable`, the rack is not what the bankroll
  // leaves, or a spot was found holding less than nothing; `report` prints what else helps.
  void CheckTableMoney(long long onTable, bool negative, int step, const char *what,
                       const std::function<void()> &report = nullptr) const {
    const float rack = std::max(std::floor(stats->bankroll - static_cast<float>(stats->getBets())), 0.0f);
    if (stats->getBets() == onTable && stats->myRack == rack && !negative)
      return;
    std::fprintf(stderr, "step %d (%s): %d counted on the table, %lld on the spots; rack %g, expected %g%s\n",
                 step, what, stats->getBets(), onTable, stats->myRack, rack,
                 negative ? "; a spot holds less than nothing" : "");
    if (report)
      report();
    std::abort();
  }
};
