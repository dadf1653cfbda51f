/*
 * Checks how a player's rows become chart points, axis bounds and texts, without a server or the
 * game's scene. ChartDialog builds just the objects that the chart data component writes to; a
 * test then calls Fill or OnReverseData and reads the model and texts back. The static helpers for
 * the axis, the answer and the private table result are checked by themselves with tables of
 * cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/PrivateNet.h"
#include "history/UserWinLoseHistoryData.h"
#include "platform/ui/LineChart.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "support/TestWorld.h"

namespace {

using platform::ui::Color;
using platform::ui::Text;

struct ChartDialog {
  TestWorld world;
  UserWinLoseHistoryData *data = nullptr;
  platform::ui::LineChart *chart = nullptr;

  ChartDialog() {
    platform::GameObject *root = platform::ui::CreateUIObject("Chart", nullptr);
    data = root->AddComponent<UserWinLoseHistoryData>();
    chart = platform::ui::CreateUIObject("Line", root)->AddComponent<platform::ui::LineChart>();
    // One line chart stands in all three fields, so whichever of them the component writes
    // through, the test reads the same model.
    data->thisChart = data->chartData = data->chartOptions = chart;
    // The list holds the addresses of the fields, so that the loop can fill the fields themselves
    // and not copies of them.
    Text **texts[] = {&data->playerName, &data->WinAmt, &data->LoseAmt, &data->CurrentAmount, &data->HighestRoll};
    int i = 0;
    for (Text **t : texts)
      *t = platform::ui::CreateUIObject("T" + std::to_string(i++), root)->AddComponent<Text>();
    // These two colours are the ones the sign test expects to find on the current amount.
    data->WinAmt->color = Color::green();
    data->LoseAmt->color = Color::red();
  }
  std::vector<float> Values() const {
    std::vector<float> v;
    for (const auto &p : chart->model().points)
      v.push_back(p.value);
    return v;
  }
};

TEST(BankrollChart, RowsRunUpWithoutAClosingPointAndSetTheAxis) {
  ChartDialog d;
  EXPECT_EQ(UserWinLoseHistoryData::ins, d.data);
  ASSERT_TRUE(d.data->Fill("Ann", 200, {"1,1,50", "1,2,-150", "2,1,300"}));
  // The points add up the third column: 50, -100, 200. The highest and lowest of them become the
  // win and lose texts below, while the labels keep each roll's own result.
  EXPECT_EQ(d.Values(), (std::vector<float>{50, -100, 200})) << "no closing point back at 0";
  EXPECT_EQ(d.chart->model().labels, (std::vector<std::string>{"s1r1: 50", "s1r2: -150", "s2r1: 300"}));
  EXPECT_FLOAT_EQ(d.chart->model().axisMax, 300);
  EXPECT_FLOAT_EQ(d.chart->model().axisMin, -200);
  EXPECT_TRUE(d.chart->model().dataOn);
  EXPECT_EQ(d.data->WinAmt->text, "+200");
  EXPECT_EQ(d.data->LoseAmt->text, "-100");
  EXPECT_EQ(d.data->HighestRoll->text, "3");
  EXPECT_EQ(d.data->playerName->text, "Ann");
  EXPECT_GT(d.chart->redraws(), 0);

  // A later answer replaces the points.
  ASSERT_TRUE(d.data->Fill("Ann", 5, {"3,1,5"}));
  EXPECT_EQ(d.Values(), (std::vector<float>{5}));
}

TEST(BankrollChart, UnusableRowsAreSkippedAndNoneLeftShowsNoRecords) {
  ChartDialog d;
  // In turn: too few columns, text, an empty number, infinity, trailing letters and an empty row.
  // Blanks around a number are accepted, so the last row gives 25.
  ASSERT_TRUE(d.data->Fill("Ann", 0, {"1,2", "1,2,abc", "1,2,", "1,2,inf", "1,2,5x", "", "3,4, 25 "}));
  EXPECT_EQ(d.Values(), (std::vector<float>{25}));
  EXPECT_EQ(d.data->HighestRoll->text, "1") << "the roll count is of the rows drawn";

  EXPECT_FALSE(d.data->Fill("A<b>n", -40, {"1,2", "x,y,z"}));
  EXPECT_TRUE(d.Values().empty());
  EXPECT_FALSE(d.chart->model().dataOn);
  // The label reads rich text, so a name with tags is expected in its escaped form.
  EXPECT_EQ(d.data->playerName->text, platform::ui::EscapeRichText("A<b>n") + " - No records found");
  for (Text *t : {d.data->WinAmt, d.data->LoseAmt, d.data->CurrentAmount, d.data->HighestRoll})
    EXPECT_EQ(t->text, "0");
  // Red and blue both at full strength rule out the green and the red, so the zero is shown in a
  // neutral colour even though -40 was passed in.
  EXPECT_EQ(d.data->CurrentAmount->color.r, 1);
  EXPECT_EQ(d.data->CurrentAmount->color.b, 1);

  d.data->ShowLoading("Ann");
  EXPECT_EQ(d.data->playerName->text, "Ann - Loading Records");
}

TEST(BankrollChart, AxisBoundsRoundOutward) {
  struct Case {
    // A maximum that lies on a hundred moves to the next one: 99.9 gives 100, but 100 gives 200.
    // The minimum does the same downward, yet also depends on the top: -350 under a top of 100
    // gives -500, not -400.
    float maxY, minY, axisMax, axisMin;
  } cases[] = {{200, -100, 300, -200}, {99.9f, 0, 100, -100}, {100, 0, 200, -100},
               {1000, 0, 1100, -100},  {0, -20, 100, -100},   {0, -350, 100, -500}};
  for (const Case &c : cases) {
    const float top = UserWinLoseHistoryData::AxisMaximum(c.maxY);
    EXPECT_FLOAT_EQ(top, c.axisMax) << c.maxY;
    // The minimum takes the finished top as input, so the maximum has to be worked out first.
    EXPECT_FLOAT_EQ(UserWinLoseHistoryData::AxisMinimum(c.minY, top, c.maxY), c.axisMin) << c.maxY << " " << c.minY;
  }
}

TEST(BankrollChart, CurrentAmountTakesTheColourOfItsSign) {
  ChartDialog d;
  struct Case {
    float current;
    const char *text;
    // Zero is the third case, with neither a sign nor one of the two signal colours.
    Color colour;
  } cases[] = {{-75, "-75", Color::red()}, {40, "+40", Color::green()}, {0, "0", Color::white()}};
  for (const Case &c : cases) {
    d.data->OnReverseData("Ann", c.current, 2, 50, -10);
    EXPECT_EQ(d.data->CurrentAmount->text, c.text);
    EXPECT_EQ(d.data->CurrentAmount->color.r, c.colour.r) << c.text;
    EXPECT_EQ(d.data->CurrentAmount->color.g, c.colour.g) << c.text;
  }
}

TEST(BankrollChart, AnswersWithoutADataListAreRefused) {
  EXPECT_FALSE(UserWinLoseHistoryData::ParseAnswer("not json"));
  EXPECT_FALSE(UserWinLoseHistoryData::ParseAnswer("{\"data\": 5}"));
  EXPECT_FALSE(UserWinLoseHistoryData::ParseAnswer("[]"));
  // Entries that are not strings are dropped one by one; they do not spoil the answer as a whole.
  const auto answer = UserWinLoseHistoryData::ParseAnswer(R"({"data": [1, "1,1,5", null]})");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->data, (std::vector<std::string>{"1,1,5"}));
}

} // namespace

namespace {

TEST(PrivateNet, RebuysAddTheTablesRebuySizeNotAnotherStartingBankroll) {
  Tables table;
  table.starting_bankroll = 1000;
  table.rebuys_amount = 500;
  struct Case {
    float bankroll;
    int rebuys;
    // The net is the bankroll less the start and the rebuys: 2400 - 1000 - 1 x 500 = 900. A
    // negative rebuy count is taken as none, so 1000 with -1 gives 0 and not 500.
    float net;
  } cases[] = {{2400, 1, 900}, {2400, 0, 1400}, {300, 2, -1700}, {1000, -1, 0}};
  for (const Case &c : cases)
    EXPECT_FLOAT_EQ(PrivateNetAtRoll(c.bankroll, table, c.rebuys), c.net) << c.bankroll << " " << c.rebuys;
}

} // namespace
