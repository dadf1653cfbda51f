// Restoring a joined table: the puck from the newest roll, the history tabs from the compact payloads,
// and the player's unresolved bets and town bets on their spots.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableWorld.h"
#include "bets/BettingRules.h"
#include "bets/BoardData.h"
#include "bets/betsCalculation.h"
#include "table/LineBetNames.h"

namespace {

using nlohmann::json;
using table_world::Answer;
using table_world::Columnar;
using table_world::TableWorld;

// Builds the answer a sitting-down receives, seats a player with it and checks what the puck, the
// history tabs and the bet spots hold afterwards. Rolls packs rows of text under a fixed column
// order, with the newest roll first. Only cuts the world's call log down to the history tabs, and
// ShownPuck reads the puck off the board itself. The answer has to be complete before SitPrivate
// is given its address, and the checks read the static managers and the hub after that call.
json Rolls(const std::vector<std::vector<std::string>> &rows) {
  return Columnar({"dice_one", "dice_two", "puck_number", "shooter_number", "roll_number"}, rows);
}

// The history tabs' calls of a sitting-down.
std::vector<std::string> Only(const TableWorld &w) {
  // Log order is kept, so a comparison with the result also checks the order of the calls. The dot
  // in each prefix keeps "rolls." from matching a "rollstats." line, so a line is added at most
  // once.
  std::vector<std::string> out;
  for (const auto &line : w.calls)
    for (const char *prefix : {"rolls.", "shooters.", "rollstats."})
      if (line.rfind(prefix, 0) == 0)
        out.push_back(line);
  return out;
}

// Gives 0 when no puck image is active. Otherwise the box's object name is turned into the number,
// so the boxes must keep plain numeric names: std::stoi throws on a name that does not start with
// a number.
int ShownPuck(const TableWorld &w) {
  int shown = 0;
  for (BoardData *box : w.hub()->TradPointObjs)
    if (box->Puckimg->gameObject()->activeSelf())
      shown = std::stoi(box->gameObject()->name());
  return shown;
}

// The puck value in a row is the one before the roll, and the puck to show is worked out from it
// and the dice. With the puck at 9, a 2-3 totals 5 and leaves 9. With the puck off, a 2-4 totals 6
// and puts it on 6.
TEST(RestorePuck, FollowsTheNewestRollOfTheHistory) {
  struct Case {
    const char *what;
    int die1, die2, puck;
    bool crapless;
    int expected;
  };
  const Case cases[] = {
      {"a seven takes the puck off", 3, 4, 6, false, 0},
      {"a roll of the point takes it off", 4, 4, 8, false, 0},
      {"a point number rolled with the puck off puts it on", 2, 4, 0, false, 6},
      {"a 3 is no point on a traditional table", 1, 2, 0, false, 0},
      {"a 3 is a point on a crapless table", 1, 2, 0, true, 3},
      {"another number leaves the point", 2, 3, 9, false, 9},
      {"a 7 rolled on the come-out leaves it off", 3, 4, 0, false, 0},
  };
  for (const Case &c : cases) {
    TableWorld w;
    // The case's roll stands first as roll 9, before the older roll 8. That older 6-6 came with
    // the puck off, so on the crapless table, where 12 is a point too, reading the wrong row would
    // not give the expected 3.
    const auto answer =
        Answer({{"success", true},
                {"roll_history",
                 Rolls({{std::to_string(c.die1), std::to_string(c.die2), std::to_string(c.puck), "1", "9"},
                        {"6", "6", "0", "1", "8"}})}});
    w.SitPrivate(TableWorld::TableRecord(), &answer, c.crapless);
    // The puck is held in several places that must agree: the calculation's value, the dice
    // manager's number, the rules toggle and the image on the board. A restore that updates just
    // some of them fails here.
    EXPECT_EQ(betsUtilities::betsCalculation::PuckValue, c.expected) << c.what;
    EXPECT_EQ(DiceManager::ins->PuckNumber, c.expected) << c.what;
    EXPECT_EQ(BettingRules::ins->puckToggle.isOn, c.expected != 0) << c.what;
    EXPECT_EQ(ShownPuck(w), c.expected) << c.what;
    EXPECT_EQ(w.hub()->RollsTab_Core_->Rolls.size(), 2u) << c.what;
  }
  EXPECT_EQ(GameTable_SetUI::PuckOfNewestRoll(0, 0, 0, false), 0) << "no dice is no roll";
}

TEST(RestoreHistory, AnEmptyOrUnreadableHistoryOpensEmptyTabsWithThePuckOff) {
  const json unreadable[] = {
      Rolls({}),
      json::object(),                                  // no record string
      {{"m", {"dice_one", "dice_two"}}, {"v", "x|y"}}, // text where the record has numbers
      {{"m", "dice_one"}, {"v", "3"}},                 // a map that is no list
      json(),                                          // no payload
  };
  // The same payload goes to the rolls, the shooters and the distribution at once, so each decoder
  // meets each bad shape. None may throw or leave a tab unopened, and the puck must end up off.
  for (const json &payload : unreadable) {
    TableWorld w;
    const auto answer = Answer({{"success", true},
                                {"roll_history", payload},
                                {"shooters", payload},
                                {"roll_distribution", payload}});
    w.SitPrivate(TableWorld::TableRecord(), &answer);
    // With no usable rolls the tabs get their empty start, Open and Null, instead of the Started
    // and Calculate calls that a readable history leads to.
    EXPECT_EQ(Only(w), (std::vector<std::string>{"rolls.Open", "shooters.Open", "rollstats.Null"}))
        << payload;
    EXPECT_TRUE(w.hub()->RollsTab_Core_->Rolls.empty());
    EXPECT_EQ(betsUtilities::betsCalculation::PuckValue, 0);
    EXPECT_FALSE(BettingRules::ins->puckToggle.isOn);
    w.world.ClearLog(); // an unreadable payload is logged as a warning
  }
}

TEST(RestoreHistory, TheTabsStartFromTheDecodedPayloads) {
  TableWorld w;
  // The shooters and distribution maps list their columns in another order than the rolls do. The
  // values are therefore found by column name: shooter number 3 comes from the second column of
  // its row.
  const auto answer =
      Answer({{"success", true},
              {"roll_history", Rolls({{"5", "6", "8", "3", "40"}, {"2", "2", "0", "3", "39"}})},
              {"shooters",
               Columnar({"all", "shooter_number", "win_loss"}, {{"12", "3", "-25"}, {"30", "2", "110"}})},
              {"roll_distribution",
               Columnar({"count", "puck_number", "dice_one", "dice_two"}, {{"4", "0", "1", "1"}})}});
  w.SitPrivate(TableWorld::TableRecord(), &answer);
  // Calculate gets the one distribution row and the puck after the newest roll: 5-6 totals 11,
  // which leaves the point at 8. The statistics come before the two lists here, while an empty
  // history opens them last.
  EXPECT_EQ(Only(w), (std::vector<std::string>{"rollstats.Calculate(1,8)", "rolls.Started(2)",
                                               "shooters.Started(2)"}));
  EXPECT_EQ(w.hub()->RollsTab_Core_->Rolls.front().roll_number, 40);
  EXPECT_EQ(w.hub()->ShootersTab_Core->Shooters_Tab.front().shooter_number, 3);
  EXPECT_EQ(ShownPuck(w), 8);
}

TEST(RestoreBets, UnresolvedBetsLandOnTheirSpotsInAnySpelling) {
  TableWorld w;
  // The 3-3 with the puck off sets the point to 6. The number inside a line bet's name need not
  // match it: "DONT PASS 8" still lands on the one don't pass spot.
  const auto answer = Answer({{"success", true},
                              {"roll_history", Rolls({{"3", "3", "0", "1", "1"}})},
                              {"unresolved_bets", json::array({
                                                      {{"type", "PASSLINE 6"}, {"amount", 25.9}},
                                                      {{"type", "PASS ODDS"}, {"amount", 50}},
                                                      {{"type", "DONT PASS 8"}, {"amount", 30}},
                                                      {{"type", "DP 8 ODDS"}, {"amount", 40}},
                                                      {{"type", "PLACE 9"}, {"amount", 0}},
                                                      {{"type", "PLACE 5"}, {"amount", -5}},
                                                      {{"type", "PLACE 4"}, {"amount", 15}},
                                                      {{"type", "NO SUCH BET"}, {"amount", 15}},
                                                  })}});
  w.SitPrivate(TableWorld::TableRecord(), &answer);
  // Amounts are cut to whole chips, not rounded, so 25.9 becomes 25.
  EXPECT_EQ(w.Spot("PASSLINE")->myChipValueWithoutVig, 25);
  EXPECT_EQ(w.Spot("PASS ODDS")->myChipValueWithoutVig, 50);
  EXPECT_EQ(w.Spot("DON'T PASS")->myChipValueWithoutVig, 30);
  EXPECT_EQ(w.Spot("DP ODDS")->myChipValueWithoutVig, 40);
  EXPECT_EQ(w.Spot("PLACE 4")->myChipValueWithoutVig, 15);
  EXPECT_EQ(w.Spot("PLACE 9")->myChipValueWithoutVig, 0) << "an amount of 0 is not placed";
  EXPECT_EQ(w.Spot("PLACE 5")->myChipValueWithoutVig, 0);
  // 25 + 50 + 30 + 40 + 15 = 160. The zero, the negative and the unknown bet add nothing, and the
  // unknown name does not stop the bets around it from being placed.
  EXPECT_EQ(w.hub()->GameStatistic->getBets(), 160);
}

TEST(RestoreBets, TheLineBetNamesComeToTheBoardsSpots) {
  struct Case {
    const char *from, *to;
  };
  // A line bet has one spot whatever the point, so its number is dropped and the don't spellings
  // are merged. Come and don't come odds keep their number, because it is part of the spot's name.
  const Case cases[] = {
      {"PASSLINE", "PASSLINE"},       {"PASSLINE 6", "PASSLINE"},     {"PASSLINE ODDS", "PASS ODDS"},
      {"PASS ODDS", "PASS ODDS"},     {"PASS 6 ODDS", "PASS ODDS"},   {"DONT PASS", "DON'T PASS"},
      {"DONT PASS 8", "DON'T PASS"},  {"DON'T PASS 4", "DON'T PASS"}, {"DP ODDS", "DP ODDS"},
      {"DP 8 ODDS", "DP ODDS"},       {"DONT PASS ODDS", "DP ODDS"},  {"DONT PASS 10 ODDS", "DP ODDS"},
      {"DON'T PASS ODDS", "DP ODDS"}, {"COME 6 ODDS", "COME 6 ODDS"}, {"DC 4 ODDS", "DC 4 ODDS"},
      {"PLACE 6", "PLACE 6"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(LineBetNames::BoardName(c.from), c.to) << c.from;
}

TEST(RestoreBets, ATownAllBetInTheRecordMakesTheRestoredTownBetsContracted) {
  for (bool townRunning : {true, false}) {
    TableWorld w;
    json table = {{"id", "T7"}};
    // The key is present both times and the TOWNALL bet below is the same, so the status can
    // depend only on whether the list in the table record holds numbers.
    table["town_bets"] = townRunning ? json{{"TOWNALL", {5, 9}}} : json{{"TOWNALL", json::array()}};
    const auto answer = Answer({{"success", true},
                                {"table", table},
                                {"unresolved_bets", json::array({{{"type", "UPTOWN"}, {"amount", 12.7}},
                                                                 {{"type", "TOWNALL"}, {"amount", 5}}})}});
    w.SitPrivate(TableWorld::TableRecord(), &answer);
    ObjectDetails *up = w.Spot("UPTOWN");
    EXPECT_EQ(up->myChipValueWithoutVig, 12);
    EXPECT_EQ(w.Spot("TOWNALL")->myChipValueWithoutVig, 5);
    EXPECT_EQ(up->Status_Controller.Get_Status() == Bet_Status::Contracted, townRunning);
  }
}

} // namespace
