// Drives the town logic with any server progress record (decoded from any JSON text) and any sequence
// of wins, restores, take-downs and the player's taps on the three town spots, and checks after every
// step that the chips counted on the table are exactly those of the spots not yet won.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzTable.h"
#include "bets/BetSpotView.h"
#include "bets/BetsStatus_Scriptable_Town.h"
#include "bets/BettingRules.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "bets/townBets.h"
#include "platform/core/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIObject.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "session/Tables.h"
#include "session/TownBets.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/InGame_TableBonusBet.h"
#include "table/UIManager.h"

namespace {

using Velmora::Type::TownBets;

// Holds the whole table: three spots, the rules, the bonus icons and the town logic. The scene,
// engine, hub and stats it uses are inherited from FuzzTable. It is costly to build, so one Board
// serves every input, and Reset must undo whatever a run changed.
struct Board : FuzzTable {
  BettingRules *rules = nullptr;
  townBets *logic = nullptr;
  std::vector<ObjectDetails *> spots;

  Board() {
    scene.CreateObject("dice")->AddComponent<DiceManager>();
    rules = scene.CreateObject("rules")->AddComponent<BettingRules>();
    scene.CreateObject("game")->AddComponent<GameManager>();
    auto *bonus = scene.CreateObject("bonus")->AddComponent<InGame_TableBonusBet>();
    // Every dice total from 2 to 12 except 7 gets its own icon.
    for (int number : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12}) {
      InGame_TableBonusBet_TownIcon icon;
      icon.icon_ID = number;
      icon._circle = platform::ui::CreateUIObject(scene, "icon" + std::to_string(number))
                         ->AddComponent<platform::ui::Image>();
      bonus->townIcons.push_back(icon);
    }
    hub->GameBonusBet = bonus;
    logic = scene.CreateObject("town")->AddComponent<townBets>();
    Tables table;
    // A single tap in the loop places 0 to 120, so one tap can fall under this minimum of 5, but
    // only several together can pass 500.
    table.bet_min = 5;
    table.bet_max = 500;
    hub->CurrentTableDetail = table;
    auto *board = platform::ui::CreateUIObject(scene, "board");
    auto town = std::make_shared<BetsStatus_Scriptable_Town>();
    // The order matters: the hub pointers below and the index drawn for each step both rely on
    // spots 0, 1 and 2 being all, up and down.
    for (const char *name : {"TOWNALL", "UPTOWN", "DOWNTOWN"}) {
      BetSpotSetup setup;
      setup.objectName = setup.betName = name;
      setup.behaviour = town;
      spots.push_back(MakeBetSpot(board, setup));
    }
    hub->townAll = spots[0];
    hub->upTown = spots[1];
    hub->downTown = spots[2];
    engine.Frame(); // the spots start
  }

  // Every input starts from empty, bettable spots and an empty table.
  void Reset(float bankroll) {
    // The status goes back to ON first because the last input may have left a spot in another
    // state. The chips then come off by adding the negative of what lies there: a spot holding 25
    // is passed -25.
    for (auto *spot : spots) {
      spot->Status_Controller.Set_BetStatus(Bet_Status::ON);
      spot->VigValue = 0;
      spot->AddMyChipsValue(-spot->myChipValueWithoutVig, Bet_Modifier_From::Game);
    }
    stats->ModifyBets(-stats->getBets());
    // Set last, so the input's bankroll stands whatever the calls above did to the stats.
    stats->SetBankroll(bankroll);
  }

  // Adds up the spots that are not in WIN and hands the sum to CheckTableMoney as the amount to
  // expect. With 5 on TOWNALL and 10 on an UPTOWN that has won, the sum is 5.
  void Check(int step) const {
    int onTable = 0;
    for (const auto *spot : spots)
      if (spot->Status_Controller.Get_Status() != Bet_Status::WIN)
        onTable += spot->GetTotalChipValue();
    CheckTableMoney(onTable, false, step, "the spots not yet won");
  }
};

// Draws 3 to 5 give a small amount, so half of the choices stay near real bets while the rest
// reach the limits of int, where arithmetic is most likely to overflow.
int AnyAmount(FuzzedDataProvider &in) {
  switch (in.ConsumeIntegralInRange(0, 5)) {
  case 0:
    return std::numeric_limits<int>::min();
  case 1:
    return std::numeric_limits<int>::max();
  case 2:
    return in.ConsumeIntegral<int>();
  default:
    return in.ConsumeIntegralInRange(-20, 150);
  }
}

// No list and an empty list are different inputs, and both can come out of here.
std::optional<std::vector<int>> AnyList(FuzzedDataProvider &in) {
  if (in.ConsumeBool())
    return std::nullopt;
  // The parentheses pick the count-and-value constructor: draws of 3 and 6 give {6, 6, 6}, so a
  // list longer than one always holds duplicates.
  return std::vector<int>(in.ConsumeIntegralInRange<std::size_t>(0, 14), in.ConsumeIntegralInRange(0, 12));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  // Static, so the scene is built on the first input only and keeps its state between calls.
  static Board board;
  FuzzedDataProvider in(data, size);
  // Stays empty when the text does not parse; the cases below pass it on either way, so the logic
  // also meets a missing record.
  const std::optional<TownBets> sent =
      velmora::wire::ParseRecord<TownBets>(in.ConsumeRandomLengthString(512));
  board.Reset(static_cast<float>(in.ConsumeIntegralInRange(0, 2000)));
  townBets &logic = *board.logic;
  // Each step uses up input, and the cap of 64 bounds the time of one run. Once the bytes run out
  // in the middle of a step, the provider returns the lowest value of each range.
  for (int step = 0; in.remaining_bytes() > 0 && step < 64; ++step) {
    ObjectDetails *spot = board.spots[in.ConsumeIntegralInRange<std::size_t>(0, 2)];
    switch (in.ConsumeIntegralInRange(0, 10)) {
    case 0:
      logic.SetAllTown();
      break;
    case 1:
      logic.SetUpTown();
      break;
    case 2:
      logic.SetDownTOwn();
      break;
    case 3:
      logic.SetUpTown(in.ConsumeBool() ? spot : nullptr, AnyAmount(in), in.ConsumeBool());
      break;
    case 4:
      logic.checkEveryWin(sent);
      break;
    case 5: {
      TownBets made;
      made.TOWNALL = AnyList(in);
      made.UPTOWN = AnyList(in);
      made.DOWNTOWN = AnyList(in);
      logic.checkEveryWin(made);
      // The same record goes through both calls, so wins and restored bets are drawn from matching
      // lists.
      logic.TownBetsSetIt(made);
      break;
    }
    case 6:
      logic.TownBetsSetIt(sent);
      break;
    case 7:
      logic.LoseBetUpTown(in.ConsumeBool() ? spot : nullptr);
      break;
    case 8:
      logic.LoseAllTown();
      break;
    case 9: {
      // The player's tap, adding or taking chips off.
      board.rules->RemoveBets.isOn = in.ConsumeBool();
      MinMax::PlaceBet(board.rules, spot, in.ConsumeIntegralInRange(0, 120), Bet_Modifier_From::User, false,
                       false);
      // Reset does not touch this switch, so it is put back here or later steps and inputs would
      // start in removal mode.
      board.rules->RemoveBets.isOn = false;
      break;
    }
    default:
      // A new bankroll from the server.
      board.stats->SetBankroll(static_cast<float>(in.ConsumeIntegralInRange(-100, 3000)));
      break;
    }
    // Checking after each step, not just at the end, ties a mismatch to the action that caused it.
    board.Check(step);
  }
  return 0;
}
