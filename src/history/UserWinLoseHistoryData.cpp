/*
 * Turns the answer's row strings into a line of running totals and a header of figures. Fill
 * parses every row first, then clears the chart, adds a label and a point for each usable row and
 * passes the extremes to OnReverseData, which writes the header and sets the axis. ShowLoading and
 * ShowNoRecords put the same widgets into their waiting and empty states through ZeroHeader, which
 * switches the data off until Fill switches it on again. Widgets and charts may be unset; each is
 * tested before use.
 */
#include "history/UserWinLoseHistoryData.h"

#include <charconv>
#include <cmath>

#include "platform/core/JsonDepth.h"
#include "platform/core/NumberFormat.h"
#include "platform/scene/Instance.h"
#include "platform/ui/LineChart.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "round/GameManager.h"

namespace {

// Strips spaces and tabs only. A trailing "\r" stays, so a result field that carries one is
// refused by ParseRow.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  return s;
}

void Write(platform::ui::Text *text, const std::string &value) {
  if (text != nullptr)
    text->text = value;
}

} // namespace

void UserWinLoseHistoryData::Awake() {
  platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins);
}

// thisChart takes precedence over chartData, and with neither set the result is null, which is why
// callers test it.
platform::ui::LineChart *UserWinLoseHistoryData::Chart() const {
  return thisChart != nullptr ? thisChart : chartData;
}

void UserWinLoseHistoryData::ResetThisChart() {
  if (auto *chart = Chart()) {
    chart->ClearLabels();
    chart->ClearPoints();
  }
}

void UserWinLoseHistoryData::SetDataforChart(const std::string &rollName, float winLossValue, float RollValue) {
  if (auto *chart = Chart()) {
    // The label carries the roll's own result while the point carries the running total: results 5
    // and then -3 give labels ending in 5 and -3 but points at 5 and 2. Both are added together so
    // that labels and points stay paired.
    chart->AddLabel(rollName + ": " + PlainNumber(RollValue));
    chart->AddPoint(winLossValue, true);
  }
}

void UserWinLoseHistoryData::UpateThisChart() {
  if (auto *chart = Chart())
    chart->Redraw();
}

void UserWinLoseHistoryData::OnReverseData(const std::string &player, float current, int rolls, float high,
                                           float low) {
  Write(playerName, platform::ui::EscapeRichText(player));
  const bool bubble = GameManager::ins != nullptr && GameManager::ins->Table_Type == Table_Type::Bubble;
  const char *format = bubble ? "N2" : "N0";
  // The "+" is fixed because Fill starts its maximum at 0, so a player who only lost gets a signed
  // zero here.
  Write(WinAmt, "+" + platform::FormatNumber(high, format));
  Write(LoseAmt, platform::FormatNumber(low, format));
  if (CurrentAmount != nullptr) {
    if (current < 0) {
      CurrentAmount->text = platform::FormatNumber(current, format);
      // The amount borrows the colour of the matching label, and the fixed colour serves only when
      // that label is unset.
      CurrentAmount->color = LoseAmt != nullptr ? LoseAmt->color : platform::ui::Color::red();
    } else if (current > 0) {
      CurrentAmount->text = "+" + platform::FormatNumber(current, format);
      CurrentAmount->color = WinAmt != nullptr ? WinAmt->color : platform::ui::Color::green();
    } else {
      // Zero lands here, and so does a NaN, which fails both comparisons.
      CurrentAmount->text = platform::FormatNumber(0.0f, format);
      CurrentAmount->color = platform::ui::Color::white();
    }
  }
  if (auto *chart = chartOptions != nullptr ? chartOptions : Chart()) {
    // The top is worked out first because the bottom of the axis depends on the headroom it adds.
    const float top = AxisMaximum(high);
    chart->SetAxis(AxisMinimum(low, top, high), top);
  }
  UpateThisChart();
  Write(HighestRoll, std::to_string(rolls));
}

// Hides the data but leaves the points in the chart; ShowLoading relies on Fill or ShowNoRecords
// to clear them later.
void UserWinLoseHistoryData::ZeroHeader(const std::string &player, const char *suffix) {
  for (platform::ui::Text *t : {WinAmt, LoseAmt, CurrentAmount, HighestRoll})
    Write(t, "0");
  if (CurrentAmount != nullptr)
    CurrentAmount->color = platform::ui::Color::white();
  Write(playerName, platform::ui::EscapeRichText(player) + suffix);
  if (auto *chart = Chart())
    chart->SetDataOn(false);
}

void UserWinLoseHistoryData::ShowLoading(const std::string &player) {
  ZeroHeader(player, " - Loading Records");
  UpateThisChart();
}

void UserWinLoseHistoryData::ShowNoRecords(const std::string &player) {
  ResetThisChart();
  UpateThisChart();
  ZeroHeader(player, " - No records found");
}

bool UserWinLoseHistoryData::Fill(const std::string &player, float winLoss, const std::vector<std::string> &rows) {
  // Parsing comes before the chart is touched. Bad rows are dropped without a message and do not
  // count in the roll total.
  std::vector<ChartRow> usable;
  for (const std::string &row : rows)
    if (auto parsed = ParseRow(row))
      usable.push_back(std::move(*parsed));
  if (usable.empty()) {
    ShowNoRecords(player);
    return false;
  }
  ResetThisChart();
  // Both extremes start at 0, so maxY is never below it and minY never above. Results 50, -80 and
  // 10 run through 50, -30 and -20, giving 50 and -30.
  maxY = minY = 0;
  float running = 0;
  for (const ChartRow &row : usable) {
    running += row.result;
    maxY = std::max(maxY, running);
    minY = std::min(minY, running);
    SetDataforChart("s" + row.shooter + "r" + row.roll, running, row.result);
  }
  // No closing point at 0: it would pull the line back after the last roll.
  OnReverseData(player, winLoss, static_cast<int>(usable.size()), maxY, minY);
  // ZeroHeader may have left the data off during the redraw in OnReverseData, so it is switched on
  // and drawn once more.
  if (auto *chart = Chart()) {
    chart->SetDataOn(true);
    chart->Redraw();
  }
  return true;
}

std::optional<ChartRow> UserWinLoseHistoryData::ParseRow(std::string_view row) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t comma = row.find(',', from);
    // Empty fields are kept as parts, so "a,,5" still has three; parts after the third are
    // ignored.
    parts.push_back(row.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
    if (comma == std::string_view::npos)
      break;
    from = comma + 1;
  }
  if (parts.size() < 3)
    return std::nullopt;
  const std::string_view number = Trim(parts[2]);
  float value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // from_chars stops at the first character it cannot use, so the end test refuses "12abc". It
  // also accepts "inf" and "nan", which the last test removes.
  if (number.empty() || error != std::errc{} || end != number.data() + number.size() || !std::isfinite(value))
    return std::nullopt;
  return ChartRow{std::string(Trim(parts[0])), std::string(Trim(parts[1])), value};
}

std::optional<mytablerolls> UserWinLoseHistoryData::ParseAnswer(std::string_view body) {
  const nlohmann::json doc = platform::ParseJsonBounded(body);
  // The order matters: on a const json, operator[] with a missing key is undefined, so contains is
  // asked first. An empty list still yields an answer, with no rows.
  if (!doc.is_object() || !doc.contains("data") || !doc["data"].is_array())
    return std::nullopt;
  mytablerolls answer;
  for (const auto &item : doc["data"])
    if (item.is_string())
      answer.data.push_back(item.get<std::string>());
  return answer;
}

float UserWinLoseHistoryData::AxisMaximum(float high) {
  if (high < 100)
    return 100;
  // Adds a tenth as headroom and counts in hundreds in one step: 250 gives 2.75, rounded up to 3,
  // so the axis ends at 300.
  const float scaled = high * 0.011f;
  return std::ceil(scaled) * 100;
}

float UserWinLoseHistoryData::AxisMinimum(float low, float axisMaximum, float high) {
  if (low > -100)
    return -100;
  // Repeats the headroom of the top below the lowest value, then rounds down to a hundred. With
  // low -120, high 30 and top 100 the headroom is 70, and -190 becomes -200.
  return std::floor((low - (axisMaximum - high)) / 100) * 100;
}

std::string UserWinLoseHistoryData::PlainNumber(float value) {
  char buf[32];
  const auto [end, error] = std::to_chars(buf, buf + sizeof buf, value);
  // to_chars writes no terminating zero, so the string is built from the start and end pointers.
  return error == std::errc{} ? std::string(buf, end) : "0";
}
