/*
 * Builds a table UI in which the rolls tab, the table statistics and the roll data component are
 * real, while three neighbours note their calls as short strings that a test compares in order.
 * The rig's constructor hangs them all on one table object, links them through the UI and then
 * runs a frame. From there a test presets history with Hold, or lets the tab ask the fake client
 * and serves a page with AnswerLast. Roll and PageBody make the input; Keys and Asked turn the
 * held rolls and the last request into easily compared values.
 */
#pragma once
// The rolls tab on the server link's test scene, with the table statistics it feeds and recording
// combo counters, roll distribution and shooters tab; REST answers come from a FakeHttpClient.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/FakeHttpClient.h"
#include "../support/ServerLinkRig.h"
#include "../support/TestWorld.h"
#include "history/InGame_RollDistribution.h"
#include "history/RollHistory.h"
#include "history/RollsTab_Core.h"
#include "history/ShooterTab_Core.h"
#include "history/TabRollData.h"
#include "table/InGame_ComboBets.h"
#include "table/InGame_TableStats.h"

namespace rolls_rig {

using Velmora::Type::TableRoll;

struct RecordingCombo : InGame_ComboBets {
  std::vector<std::string> calls;
  // The base method is not called, so no real counter moves. A call without refresh is marked:
  // number 6, count 2 and refresh false is noted as "add 6x2 quiet".
  void AddRollNumber(int number, int count, bool refresh) override {
    calls.push_back("add " + std::to_string(number) + "x" + std::to_string(count) + (refresh ? "" : " quiet"));
  }
  void ResetCalculations() override { calls.push_back("reset"); }
  void UpdateCalculationAfterMultiple(float rolls) override {
    calls.push_back("after " + std::to_string(static_cast<int>(rolls)));
  }
};

struct RecordingDistribution : InGame_RollDistribution {
  std::vector<std::string> calls;
  void AddValue(int number, bool puckOn) override {
    calls.push_back("value " + std::to_string(number) + (puckOn ? " on" : " off"));
  }
  void AddMultipleValues(int number, int amount, bool puckOn) override {
    calls.push_back("values " + std::to_string(number) + "x" + std::to_string(amount) + (puckOn ? " on" : " off"));
    // Since the base method does not run, the recorder keeps the running maximum itself. It never
    // falls: amount 2 after amount 4 leaves it at 4 or higher.
    maxSlider = std::max(maxSlider, static_cast<float>(amount));
  }
  void UpdateSlidersLookPrediciton(float newMax) override {
    calls.push_back("predict " + std::to_string(static_cast<int>(newMax)));
  }
};

struct RecordingShooters : ShooterTab_Core {
  std::vector<std::string> calls;
  void Add_Shooter(ShooterStats_New s) override {
    // Here the real method runs first, so the tab really takes the shooter in; the note comes
    // second. Result and passes are cut to whole numbers in it, so -37.5 reads "wl -37".
    ShooterTab_Core::Add_Shooter(s);
    calls.push_back("shooter " + std::to_string(s.shooter_number) + " all " + std::to_string(s.all) + " wl " +
                    std::to_string(static_cast<int>(s.win_loss)) + " passes " +
                    std::to_string(static_cast<int>(s.ActualPasses)));
  }
  // The roll is noted but not passed on to the real tab, so its last shooter stays as Add_Shooter
  // left it.
  void AddRoll_LastShooter(const TableRoll &roll, bool pass) override {
    calls.push_back("roll s" + std::to_string(roll.shooter_number) + (pass ? " pass" : ""));
  }
};

inline TableRoll Roll(int shooter, int roll, int d1 = 2, int d2 = 3, int puck = 0, double change = 0,
                      std::string color = "W") {
  TableRoll r;
  r.shooter_number = shooter;
  r.roll_number = roll;
  r.dice_one = d1;
  r.dice_two = d2;
  r.puck_number = puck;
  r.bankroll_change = change;
  r.color = std::move(color);
  return r;
}

// A roll-history page as the server answers it: its rolls as a compact payload.
inline std::string PageBody(const std::vector<TableRoll> &rolls, int page = 0) {
  std::string v;
  for (const TableRoll &r : rolls) {
    if (!v.empty())
      v += ",";
    // The columns must stay in the order of the names under "m" below, since a row carries no
    // names of its own. Roll(2, 3) becomes "2|3|0|2|3|0|W"; the bankroll change loses its cents.
    v += std::to_string(r.dice_one) + "|" + std::to_string(r.dice_two) + "|" + std::to_string(r.puck_number) +
         "|" + std::to_string(r.shooter_number) + "|" + std::to_string(r.roll_number) + "|" +
         std::to_string(static_cast<int>(r.bankroll_change)) + "|" + r.color;
  }
  const nlohmann::json body{
      {"roll_history",
       {{"m", {"dice_one", "dice_two", "puck_number", "shooter_number", "roll_number", "bankroll_change", "color"}},
        {"v", v}}},
      {"page_size", 50},
      {"page_number", page}};
  return body.dump();
}

inline std::string Keys(const std::deque<TableRoll> &rolls) {
  std::string keys;
  for (const TableRoll &r : rolls)
    keys += (keys.empty() ? "s" : " s") + std::to_string(r.shooter_number) + "r" + std::to_string(r.roll_number);
  return keys;
}

// The world is declared before the rig because the rig is built from it, and it is destroyed after
// it. The raw pointers refer to components of the table object and own nothing.
struct RollsRig {
  TestWorld world;
  FakeHttpClient http;
  ServerLinkRig rig{world};
  InGame_TableStats *stats = nullptr;
  RecordingCombo *combo = nullptr;
  RecordingDistribution *distribution = nullptr;
  RecordingShooters *shooters = nullptr;
  RollsTab_Core *rolls = nullptr;
  TabRollData *tabData = nullptr;

  RollsRig() {
    rig.manager->PlayerDetailObj = ServerLinkRig::Session("SESSION1");
    platform::GameObject *table = rig.ui->gameObject();
    stats = rig.ui->GameTableStats = table->AddComponent<InGame_TableStats>();
    combo = table->AddComponent<RecordingCombo>();
    rig.ui->GameComboBets = combo;
    distribution = table->AddComponent<RecordingDistribution>();
    rig.ui->RollDistribution = distribution;
    shooters = table->AddComponent<RecordingShooters>();
    rig.ui->ShootersTab_Core = shooters;
    rolls = table->AddComponent<RollsTab_Core>();
    rolls->TApi = rig.api;
    rig.ui->RollsTab_Core_ = rolls;
    tabData = table->AddComponent<TabRollData>();
    // The frame comes after the wiring, so code that runs in it finds the neighbours set above.
    world.Frames(1);
  }

  // Presets the tab without a request. The current shooter is read from the front, so his roll
  // must come first; an empty list gives shooter 0. The total is stored as given, whatever the
  // number of rolls held.
  void Hold(std::vector<TableRoll> held, int total) {
    rolls->Rolls_Tab.assign(held.begin(), held.end());
    rolls->Current_Shooter = held.empty() ? 0 : held.front().shooter_number;
    rolls->AdditionalPages = total;
  }
  // Answers the newest request and lets the answer arrive.
  void AnswerLast(platform::net::HttpResponse response) {
    http.Answer(http.requests().back().id, std::move(response));
    world.Frames(3);
  }
  static std::string PagePath(int page) {
    return "tables/table/T1/roll_history/" + std::to_string(page) + "?compress=1&header=true";
  }
  bool Asked(int page) const {
    const std::string &url = http.last().url;
    const std::string path = PagePath(page);
    // Just the end of the address is compared, which leaves the server base out. The length test
    // must come first, or the unsigned subtraction would wrap for a short address.
    return url.size() >= path.size() && url.compare(url.size() - path.size(), path.size(), path) == 0;
  }
};

} // namespace rolls_rig
