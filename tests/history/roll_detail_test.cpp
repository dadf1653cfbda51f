// The roll-detail fetcher: one player's record at one roll, asked by path and kept per roll.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RollsRig.h"
#include "history/InGame_DisplayHistory_RollData.h"

namespace {

using rolls_rig::RollsRig;

// Records every answer and counts the resets, so a test can tell an ask that was answered with
// nothing from one that was never answered.
struct Fetcher : RollsRig {
  InGame_DisplayHistory_RollData *data = nullptr;
  std::vector<std::optional<PlayersHistoryAPI>> answers;
  int resets = 0;

  Fetcher() {
    data = rig.ui->gameObject()->AddComponent<InGame_DisplayHistory_RollData>();
    data->TApi = rig.api;
    world.Frames(1);
  }
  // Builds the key as roll before shooter, "2/3" by default, under which the records of that roll
  // are kept.
  void Ask(const std::string &name, int roll = 2, int shooter = 3) {
    data->getHistoryData(std::to_string(roll) + "/" + std::to_string(shooter), roll, shooter, name,
                         [this](std::optional<PlayersHistoryAPI> r) { answers.push_back(std::move(r)); }, true,
                         [this] { ++resets; });
    world.Frames(2);
  }
  static std::string Record() {
    return R"({"roll_id":"R9","screen_name":"ann lee","bankroll_changes":25,"bankroll":1025,
               "bet_result":[{"bet_type":"PASSLINE","place_number":6,"bet_amount":10,"amount":10,"result":"W"}]})";
  }
};

TEST(RollDetailFetch, AsksShooterBeforeRollWithTheNameAsOneSegmentAndKeepsTheAnswer) {
  Fetcher f;
  f.Ask("ann lee/x");
  ASSERT_EQ(f.http.requests().size(), 1u);
  const std::string &url = f.http.last().url;
  const std::string path = "users/user-table-history/roll/T1/3/2/ann%20lee%2Fx";
  // Both sizes are unsigned, so a URL shorter than the path would make the subtraction below wrap
  // round to a huge offset.
  ASSERT_GE(url.size(), path.size());
  // A slash inside the name has to arrive as %2F; left as it is, it would split the name into two
  // path segments.
  EXPECT_EQ(url.substr(url.size() - path.size()), path);
  f.AnswerLast(FakeHttpClient::Ok(Fetcher::Record()));
  ASSERT_EQ(f.answers.size(), 1u);
  ASSERT_TRUE(f.answers[0].has_value());
  const PlayersHistoryAPI &r = *f.answers[0];
  EXPECT_EQ(r.screen_name, "ann lee");
  // The body carries neither number; both are filled in from the ask.
  EXPECT_EQ(r.rollNumServer, "2");
  EXPECT_EQ(r.shooterNumServer, "3");
  EXPECT_FLOAT_EQ(r.bankroll_changes, 25);
  ASSERT_TRUE(r.bankroll.has_value());
  EXPECT_DOUBLE_EQ(*r.bankroll, 1025);
  ASSERT_EQ(r.bet_result.size(), 1u);
  EXPECT_EQ(f.resets, 1);

  // Asked again: from the cache, no request.
  f.Ask("ann lee/x");
  EXPECT_EQ(f.http.requests().size(), 1u);
  ASSERT_EQ(f.answers.size(), 2u);
  EXPECT_TRUE(f.answers[1].has_value());
  EXPECT_EQ(f.resets, 2);
}

// A bad status, an unreadable body and a lost connection all give an empty answer, and the reset
// runs for each of them just as it does after a success.
TEST(RollDetailFetch, FailuresAnswerNoneAndAreAskedAgain) {
  for (const auto &failure : {FakeHttpClient::Status(500, "oops"), FakeHttpClient::Ok("not json"),
                              FakeHttpClient::Unreachable()}) {
    Fetcher f;
    f.Ask("bob");
    f.AnswerLast(failure);
    ASSERT_EQ(f.answers.size(), 1u);
    EXPECT_FALSE(f.answers[0].has_value());
    EXPECT_EQ(f.resets, 1);
    f.Ask("bob");
    EXPECT_EQ(f.http.requests().size(), 2u) << "a failure is not kept";
  }
}

TEST(RollDetailFetch, ANewAskStopsTheRunningOneAndTheLeaderboardIsKeptPerRoll) {
  Fetcher f;
  f.Ask("bob");
  // Replaces bob's ask for the same roll before it was answered, so the record that follows goes
  // to ann and nothing is stored for bob.
  f.Ask("ann");
  f.AnswerLast(FakeHttpClient::Ok(Fetcher::Record()));
  ASSERT_EQ(f.answers.size(), 1u) << "only the running ask hears back";
  EXPECT_FALSE(f.data->RollsData.at("2/3").players.contains("bob"));

  EXPECT_EQ(f.data->getLeaderboardData("9/9"), nullptr);
  Velmora::Type::Player p;
  p.screen_name = "ann";
  // Joins the entry that already holds ann's record; replacing the entry would lose that record
  // and cause another request.
  f.data->addLeaderboardData("2/3", {p});
  ASSERT_NE(f.data->getLeaderboardData("2/3"), nullptr);
  EXPECT_EQ(f.data->getLeaderboardData("2/3")->size(), 1u);
  EXPECT_TRUE(f.data->RollsData.at("2/3").players.contains("ann")) << "the roll's records stay";
}

} // namespace

#include "history/HistoryMoneyText.h"

namespace {

// Zero is "NIL" in either unit and has a sign value of its own. Otherwise the plus is written out,
// and whole units drop the cents: 25 gives "+25", while 12.5 in cents gives "+12.50".
TEST(RollDetailMoney, SignsNilAndUnits) {
  using history_money::Sign;
  struct Case {
    double value;
    bool whole;
    const char *text;
    Sign sign;
  };
  for (const Case &c : {Case{0, true, "NIL", Sign::Zero}, Case{0, false, "NIL", Sign::Zero},
                        Case{12.5, false, "+12.50", Sign::Positive}, Case{25, true, "+25", Sign::Positive},
                        Case{-150, true, "-150", Sign::Negative}, Case{400, true, "+400", Sign::Positive}}) {
    const auto m = history_money::Format(c.value, c.whole);
    EXPECT_EQ(m.text, c.text) << c.value;
    EXPECT_EQ(m.sign, c.sign) << c.value;
  }
}

} // namespace

#include "history/HistoryBetNames.h"

namespace {

// The number is cut from line and odds bets, so "PASS ODDS 8" lands on "PASS ODDS", but it stays
// on "PLACE 6", where it tells one spot from another. "DONT PASS" also gains its apostrophe,
// because the spot is looked up by that spelling.
TEST(RollDetailSpots, LineBetsWithTheirPointDrawOnTheOneSpot) {
  const std::pair<const char *, const char *> cases[] = {
      {"PASSLINE 6", "PASSLINE"},   {"PASSLINE", "PASSLINE"},     {"PASS ODDS 8", "PASS ODDS"},
      {"DONT PASS 4", "DON'T PASS"}, {"DP ODDS", "DP ODDS"},      {"DP ODDS 10", "DP ODDS"},
      {"PLACE 6", "PLACE 6"},        {"FIELD", "FIELD"}};
  for (const auto &[row, spot] : cases)
    EXPECT_EQ(history_bets::SpotName(row), spot) << row;
}

} // namespace
