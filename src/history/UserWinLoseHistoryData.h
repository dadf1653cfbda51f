#pragma once
// The bankroll chart of the CHART dialog: one player's running result over the table's rolls, with
// the highest and lowest running values, his current win/loss and the roll count in the header.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Geometry.h"

namespace platform::ui {
class LineChart;
class Text;
} // namespace platform::ui

// The server's answer: one "shooter,roll,result" string per roll of the player at the table.
struct mytablerolls {
  std::vector<std::string> data;
};

// One usable answer row.
struct ChartRow {
  std::string shooter;
  std::string roll;
  float result = 0;
};

class UserWinLoseHistoryData : public platform::Component {
public:
  static inline UserWinLoseHistoryData *ins = nullptr;

  // The chart holds the labels and points (chartData) and the axis (chartOptions) itself.
  platform::ui::LineChart *chartData = nullptr;
  platform::ui::LineChart *chartOptions = nullptr;
  platform::ui::LineChart *thisChart = nullptr;
  float maxY = 0;
  float minY = 0;
  platform::ui::Text *playerName = nullptr;
  platform::ui::Text *WinAmt = nullptr;
  platform::ui::Text *LoseAmt = nullptr;
  platform::ui::Text *CurrentAmount = nullptr;
  platform::ui::Text *HighestRoll = nullptr;

  void Awake() override;

  void ResetThisChart();
  void SetDataforChart(const std::string &rollName, float winLossValue, float RollValue);
  void UpateThisChart();
  void OnReverseData(const std::string &player, float CurrentAmount, int HighestRoll, float maxY, float minY);

  // The header and chart while the answer is awaited, and when there is none.
  void ShowLoading(const std::string &player);
  void ShowNoRecords(const std::string &player);
  // Fills the chart from the rows; false (and "No records found") when none is usable.
  bool Fill(const std::string &player, float winLoss, const std::vector<std::string> &rows);

  // A row split at ","; none when it has fewer than three parts or the result is not a number.
  static std::optional<ChartRow> ParseRow(std::string_view row);
  // The answer's strings; none when the body is not an object with a "data" list.
  static std::optional<mytablerolls> ParseAnswer(std::string_view body);
  static float AxisMaximum(float maxY);
  static float AxisMinimum(float minY, float axisMaximum, float maxY);
  // The shortest text that reads back as the number.
  static std::string PlainNumber(float value);

private:
  void ZeroHeader(const std::string &player, const char *suffix);
  platform::ui::LineChart *Chart() const;
};
