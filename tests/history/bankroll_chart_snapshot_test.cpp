/*
 * Draws the chart dialog with a long made-up history and writes it as a picture in two sizes. The
 * test checks that the run crosses zero and that the files are written; it compares no pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "history/UserWinLoseHistoryData.h"
#include "platform/ui/LineChart.h"
#include "table/TableWorld.h"
#include "ui/ModalContainerBehaviour.h"

using table_world::TableWorld;

namespace {

// Sixty rolls of eleven shooters that climb, fall below zero and end a little up.
std::vector<std::string> SixtyRolls() {
  std::vector<std::string> rows;
  int shooter = 1, roll = 1;
  for (int i = 0; i < 60; ++i) {
    // A slow wave of height 90 is shifted down by 18, and every third roll starts a small step of
    // 0, 12, 24. The first row is therefore "1,1,-18".
    const int result = static_cast<int>(std::lround(std::sin(i / 6.0) * 90 - 18 + (i % 3) * 12));
    rows.push_back(std::to_string(shooter) + "," + std::to_string(roll) + "," + std::to_string(result));
    // The limit changes with i, so shooters get turns of unequal length. At i = 0 it is 1, and the
    // first shooter leaves after a single roll.
    if (++roll > 1 + (i * 7) % 8) {
      ++shooter;
      roll = 1;
    }
  }
  return rows;
}

TEST(BankrollChartSnapshot, SixtyRollsCrossingZero) {
  TableWorld w;
  w.SitPrivate(TableWorld::TableRecord(), nullptr);
  UserWinLoseHistoryData *chart = UserWinLoseHistoryData::ins;
  ASSERT_NE(chart, nullptr) << "the CHART window holds the chart";
  ModalContainerBehaviour::ins->modal_SHOWCHART.Show();
  ASSERT_TRUE(chart->Fill("Ann <Lucky> Lee", 145, SixtyRolls()));
  EXPECT_LT(chart->minY, 0);
  EXPECT_GT(chart->maxY, 0);
  // The dialog was only just shown, so it gets time to settle before the frames are drawn.
  w.world.RunFor(1.5);
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
    auto frame = w.Draw(width, height);
    const std::string path = "chart_dialog_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    ASSERT_TRUE(frame->WritePng(path)) << path;
  }
}

} // namespace
