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
