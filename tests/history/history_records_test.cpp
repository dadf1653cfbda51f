/*
 * Checks that compact history answers turn into shooter and roll distribution records. Decode
 * wraps column names and rows as the server sends them and expands them into ordinary JSON text,
 * which ParseRecord then reads into typed fields.
 */
#include <gtest/gtest.h>

#include <string>

#include "history/RollStats.h"
#include "history/ShooterStats.h"
#include "session/JsonParsing.h"
#include "session/WireJson.h"

namespace {

using velmora::wire::Json;
using velmora::wire::ParseRecord;

// The parent is the key under which the expanded rows are put, so it must be the list name the
// record type reads. A failed expansion is reported here and returns empty text, which lets the
// test run on.
std::string Decode(const char *parent, Json map, const char *v) {
  const auto text = JsonParsing::Program::ParseJson(parent, Json{{"m", std::move(map)}, {"v", v}});
  EXPECT_TRUE(text.has_value());
  return text.value_or("");
}

TEST(HistoryRecords, ShootersDecodeByTheirColumnNames) {
  const Json map = Json::array(
      {"all", "green_11", "green_7", "green_other", "shooter_number", "win_loss", "ActualPasses"});
  const auto stats = ParseRecord<ShooterStats>(Decode("shooters", map, "12|1|2|5|3|-37.5|0,4|0|0|1|2||"));
  ASSERT_TRUE(stats.has_value());
  ASSERT_EQ(stats->shooters.size(), 2u);
  EXPECT_EQ(stats->shooters[0].all, 12);
  EXPECT_EQ(stats->shooters[0].green_other, 5);
  EXPECT_EQ(stats->shooters[0].shooter_number, 3);
  EXPECT_FLOAT_EQ(stats->shooters[0].win_loss, -37.5f);
  EXPECT_EQ(stats->shooters[1].shooter_number, 2);
  EXPECT_FLOAT_EQ(stats->shooters[1].win_loss, 0); // its empty column keeps the default
  EXPECT_FLOAT_EQ(stats->shooters[1].ActualPasses, 0);
}

TEST(HistoryRecords, RollDistributionCellsDecodeUnderRolls) {
  // The count stands first here although it belongs to no die or puck: values find their fields by
  // the names in the map, so the order is free.
  const Json map = Json::array({"count", "puck_number", "dice_one", "dice_two"});
  const auto cells = ParseRecord<RollStats_Main>(Decode("rolls", map, "7|0|3|4,2|6|1|5"));
  ASSERT_TRUE(cells.has_value());
  ASSERT_EQ(cells->rolls.size(), 2u);
  EXPECT_EQ(cells->rolls[0].count, 7);
  EXPECT_FLOAT_EQ(cells->rolls[1].puck_number, 6);
  EXPECT_EQ(cells->rolls[1].dice_two, 5);
}

TEST(HistoryRecords, AShooterWithTextInANumberColumnIsUnreadable) {
  const Json map = Json::array({"all", "shooter_number"});
  // One unreadable number makes the whole record fail instead of being taken as 0. An empty list
  // is a valid record, as the next check shows.
  EXPECT_FALSE(ParseRecord<ShooterStats>(Decode("shooters", map, "x|3")).has_value());
  EXPECT_TRUE(ParseRecord<ShooterStats>(R"({"shooters": []})").value().shooters.empty());
}

} // namespace
