// Drives the board commands with any table limits, bankroll, chip value and last round's bets as the
// history answer brings them (any bet name, any amount), then any sequence of group bets, take-all-down,
// repeat, double and undo presses on a board of either layout. After every step the chips counted on the
// table are the spots' totals, the rack is what is left, no stake is negative, and an undo pressed right
// after a command leaves the board exactly as it was before the command.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FuzzTable.h"
#include "bets/BRStaticBetBNR.h"
#include "bets/BetSpotView.h"
#include "bets/BetsStatus_Scriptable_Basic.h"
#include "bets/BetsStatus_Scriptable_Basic_Puck.h"
#include "bets/BetsStatus_Scriptable_Odds.h"
#include "bets/BettingRules.h"
#include "bets/DoubleObjectDetailHolder.h"
#include "bets/InGame_BetsController.h"
#include "bets/MainBetsRules.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "bets/UIMFBet.h"
#include "bets/UndoLastMove.h"
#include "bets/betsCalculation.h"
#include "history/PlayersHistoryAPI.h"
#include "platform/core/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "session/Tables.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/InGame_TableRules.h"
#include "table/UIManager.h"

namespace {

using Behaviour = std::shared_ptr<BetsStatus_ScriptableObject>;
template <class T> Behaviour Make() { return std::make_shared<T>(); }

// Everything a command may change, money included.
struct State {
  // Only spots with a stake have an entry here and in the statuses, and only those with a
  // commission in the map between. A spot that returns to zero therefore compares equal to one
  // never used.
  std::map<std::string, int> stakes;
  std::map<std::string, float> commissions;
  std::map<std::string, Bet_Status> statuses;
  float rack = 0;
  int onTable = 0;
  // Compares every member exactly, floats included, so an undo has to restore the commissions and
  // the rack to the same value, not merely a close one.
  bool operator==(const State &) const = default;
};

// Looks up a status for every stake with at(), which relies on Now() filling the two maps
// together.
void Print(const char *what, const State &s) {
  std::fprintf(stderr, "%s: rack %g, on table %d:", what, s.rack, s.onTable);
  for (const auto &[name, stake] : s.stakes)
    std::fprintf(stderr, " %s=%d(%d)", name.c_str(), stake, static_cast<int>(s.statuses.at(name)));
  for (const auto &[name, vig] : s.commissions)
    std::fprintf(stderr, " vig(%s)=%g", name.c_str(), vig);
  std::fprintf(stderr, "\n");
}

// One board serves every input. The constructor makes the objects and spots once, Reset() empties
// them and applies an input's table, and Now() and Check() read the outcome.
struct Board : FuzzTable {
  InGame_TableRules *rulesBar = nullptr;
  DiceManager *dice = nullptr;
  BettingRules *rules = nullptr;
  GameManager *game = nullptr;
  UndoLastMove *undo = nullptr;
  UIMFBet *commands = nullptr;
  MainBetsRules *index = nullptr;
  platform::GameObject *board = nullptr;
  // Filled side by side by Named(), one name for each spot. Reset() and the checks walk the spots,
  // while AnyHistory() draws bet names from the other list.
  std::vector<ObjectDetails *> spots;
  std::vector<std::string> names;
  // Index 0 holds the boxes 4, 5, 6, 8, 9 and 10, and index 1 holds all ten. Reset() hands one of
  // them to the betting rules.
  std::array<std::vector<DoubleObjectDetailHolder>, 2> layouts;

  // Every spot has to be made here: one missing from the lists would be neither emptied between
  // inputs nor counted by Check(), and one missing from the index could not be looked up there by
  // name.
  ObjectDetails *Named(const std::string &name, Board_ID id, Behaviour behaviour) {
    BetSpotSetup setup;
    setup.objectName = setup.betName = name;
    setup.boardId = id;
    setup.behaviour = std::move(behaviour);
    auto *spot = MakeBetSpot(board, setup);
    spots.push_back(spot);
    names.push_back(name);
    index->OtherBets[name] = spot;
    return spot;
  }

  // Sets both directions, so that either spot leads to the other, and marks the odds side as such.
  static void Link(ObjectDetails *bet, ObjectDetails *odds) {
    bet->Odds = odds;
    odds->Odds = bet;
    odds->Status_Controller.IsOdd = true;
  }

  // The objects are wired to the hub and to each other before the single frame at the end, because
  // that frame runs their start code.
  Board() {
    rulesBar = scene.CreateObject("rulesBar")->AddComponent<InGame_TableRules>();
    hub->GameTableRules = rulesBar;
    dice = scene.CreateObject("dice")->AddComponent<DiceManager>();
    rules = scene.CreateObject("rules")->AddComponent<BettingRules>();
    game = scene.CreateObject("game")->AddComponent<GameManager>();
    game->BetsController = scene.CreateObject("gate")->AddComponent<InGame_BetsController>();
    undo = scene.CreateObject("undo")->AddComponent<UndoLastMove>();
    commands = scene.CreateObject("commands")->AddComponent<UIMFBet>();
    index = scene.CreateObject("index")->AddComponent<MainBetsRules>();
    dice->mainBets = index;
    auto text = [&](const char *name) {
      return platform::ui::CreateUIObject(scene, name)->AddComponent<platform::ui::Text>();
    };
    hub->RepeatBtnTxt = text("repeatLabel");
    hub->txt_OpenHopBetsHalf = text("hopLabel");
    hub->NoHistoryTxtObj = platform::ui::CreateUIObject(scene, "noHistory");
    hub->InteractionUI = platform::ui::CreateUIObject(scene, "hint");
    hub->HopBetScreen = platform::ui::CreateUIObject(scene, "hopPanel");
    board = platform::ui::CreateUIObject(scene, "board");

    // A box goes into the full layout first and, from 4 to 10, is also copied into the shorter
    // one. The copies name the same spots, so all spots exist whichever layout an input picks.
    for (int n : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12}) {
      const auto id = static_cast<Board_ID>(n);
      DoubleObjectDetailHolder box;
      box.PlaceBet = Named("PLACE " + std::to_string(n), id, Make<BetsStatus_Scriptable_Basic_Place>());
      box.BuyBet = Named("BUY " + std::to_string(n), id, Make<BetsStatus_Scriptable_Basic_Puck_Buy>());
      box.HasBuyBet = true;
      box.Multiply = n == 6 || n == 8 ? 1.2f : 1.0f;
      box.Index = n;
      layouts[1].push_back(box);
      if (n >= 4 && n <= 10)
        layouts[0].push_back(box);
    }
    hub->PassLineBar = Named("PASSLINE", Board_ID::Passline, Make<BetsStatus_Scriptable_Basic>());
    hub->DontPassLineBar = Named("DON'T PASS", Board_ID::DP, Make<BetsStatus_Scriptable_Basic>());
    hub->PassLineOdds = Named("PASS ODDS", Board_ID::HopTab, Make<BetsStatus_Scriptable_Odds>());
    Link(hub->PassLineBar, hub->PassLineOdds);
    hub->DontPasslineOdds = Named("DP ODDS", Board_ID::HopTab, Make<BetsStatus_Scriptable_Odds>());
    Link(hub->DontPassLineBar, hub->DontPasslineOdds);
    Named("FIELD", Board_ID::HardWays, Make<BetsStatus_Basic_Field>());
    Named("HOP 1-2", Board_ID::HopTab, Make<BetsStatus_Basic_Hop>());
    engine.Frame(); // the spots start
  }

  // Every input starts from an empty board.
  void Reset(const Tables &table, std::size_t layout, float bankroll) {
    // The chip value, the repeating flag and the last moves are static and would otherwise carry
    // over from the input before, making a failure depend on more than its own bytes.
    BettingRules::ChipsValue = 1;
    rules->RemoveBets.isOn = false;
    UIMFBet::IsRepeatingBet = false;
    UIMFBet::lastMoveType = {};
    BRStaticBetBNR::lastMoveType = {};
    for (auto *spot : spots) {
      spot->Status_Controller.Set_BetStatus(Bet_Status::ON);
      MinMax::PutBetDown(spot, false);
      spot->VigValue = 0;
      // Adding the negated stake leaves zero: a spot still holding 25 gets -25. When PutBetDown
      // has already emptied it, this adds nothing.
      spot->AddMyChipsValue(-spot->myChipValueWithoutVig, Bet_Modifier_From::Game);
    }
    // The table's count is cleared before the new bankroll is set, since the first check expects
    // the rack to be the whole bankroll, rounded down and never below zero.
    stats->ModifyBets(-stats->getBets());
    hub->CurrentTableDetail = table;
    rulesBar->Set(table);
    BettingRules::SetPayOutOptions(table);
    rules->betAcrossListForPlace = layouts[layout];
    // Follows the chosen layout and not the table's own crapless field, which AnyTable() draws
    // separately, so the two can disagree.
    betsUtilities::betsCalculation::isCrapless = layout == 1;
    stats->SetBankroll(bankroll);
    hub->RepeatDouble = false;
    hub->RepeatBtnTxt->text = "Repeat";
    hub->HopsBoard_BetsValue = 0;
    dice->LastHistoryAPI.clear();
    // Lifts the guest's allowance so that a long run of undo steps is not cut short by it.
    undo->GuestMaximumUndos = std::numeric_limits<int>::max();
    undo->New_Round();
  }

  // A snapshot by value, so the copy taken before a command is untouched by what the command does.
  State Now() const {
    State now;
    for (const auto *spot : spots) {
      if (spot->VigValue != 0)
        now.commissions[spot->BetName] = spot->VigValue;
      if (spot->myChipValueWithoutVig != 0) {
        now.stakes[spot->BetName] = spot->myChipValueWithoutVig;
        now.statuses[spot->BetName] = spot->Status_Controller.Bet_Status;
      }
    }
    now.rack = stats->myRack;
    now.onTable = stats->getBets();
    return now;
  }

  void Check(int step, const char *what) const {
    // Wider than int because stakes can be extreme: two spots of 2,000,000,000 add up to
    // 4,000,000,000, which an int cannot hold.
    long long sum = 0;
    bool negative = false;
    for (const auto *spot : spots) {
      sum += spot->GetTotalChipValue();
      negative = negative || spot->myChipValueWithoutVig < 0 || spot->VigValue < 0;
    }
    // The snapshot is printed only if the check fails, so a passing step does not pay for building
    // it.
    CheckTableMoney(sum, negative, step, what, [this] { Print("now", Now()); });
  }
};

// Three of the eight draws give the extremes or a wholly free value, the other five a small one
// that ordinary limits may accept. Once the input has run out, a range yields its lower end, so
// this returns the smallest int.
int AnyInt(FuzzedDataProvider &in) {
  switch (in.ConsumeIntegralInRange(0, 7)) {
  case 0:
    return std::numeric_limits<int>::min();
  case 1:
    return std::numeric_limits<int>::max();
  case 2:
    return in.ConsumeIntegral<int>();
  default:
    return in.ConsumeIntegralInRange(-5, 120);
  }
}

// Like AnyInt(), but with the values that are not ordinary numbers. The common case gives halves
// from -20 to 600, so 25 becomes 12.5 and rounding of fractions is reached. An exhausted input
// gives NaN.
float AnyFloat(FuzzedDataProvider &in) {
  switch (in.ConsumeIntegralInRange(0, 7)) {
  case 0:
    return std::numeric_limits<float>::quiet_NaN();
  case 1:
    return in.ConsumeBool() ? std::numeric_limits<float>::infinity()
                            : -std::numeric_limits<float>::infinity();
  case 2:
    return in.ConsumeBool() ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
  case 3:
    return in.ConsumeFloatingPoint<float>();
  default:
    return static_cast<float>(in.ConsumeIntegralInRange(-40, 1200)) / 2;
  }
}

// A bankroll, held under 1e7: the rack and the commissions are floats, exact only up to some 1.6e7
// chips, past which the board's count would differ from the spots' by the rounding.
float AnyBankroll(FuzzedDataProvider &in) {
  const float value = AnyFloat(in);
  // Only finite values are capped. fmin(NaN, 1e7) would return 1e7 and so hide the NaN, and
  // infinity would be lost in the same way. Negative values pass through as they are.
  return std::isfinite(value) ? std::fmin(value, 1e7f) : value;
}

// Each field takes its bytes in the order written here. Moving or adding a draw changes what every
// saved input means from that point on.
Tables AnyTable(FuzzedDataProvider &in) {
  Tables t;
  t.id = "fuzz";
  t.no_of_players = "one";
  t.payout_whole = in.ConsumeBool();
  t.crapless = in.ConsumeBool();
  t.buy5and9 = in.ConsumeBool();
  t.buylay_min = in.ConsumeBool();
  t.vig_buy_before = in.ConsumeBool();
  t.bet_min = AnyInt(in);
  // Half of the tables get an ordinary maximum, including 0 for none, so that many inputs place
  // bets and do not merely have them refused.
  t.bet_max = in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 2000) : AnyInt(in);
  t.max_hops = AnyInt(in);
  t.max_odds = AnyInt(in);
  t.x_odds_410 = in.ConsumeIntegralInRange(-1, 10);
  t.x_odds_59 = in.ConsumeIntegralInRange(-1, 10);
  t.xOdds68 = in.ConsumeIntegralInRange(-1, 10);
  return t;
}

// Builds up to 12 rows. Two of the four choices name a spot of this board, so repeats often find a
// bet, while the others try line names and arbitrary text. The list of names must not be empty, as
// its last index is computed by subtracting one.
PlayersHistoryAPI AnyHistory(FuzzedDataProvider &in, const std::vector<std::string> &names) {
  static const char *kLineNames[] = {"PASSLINE 6", "DONT PASS 4", "PASS ODDS", "DP ODDS", "BIG RED", ""};
  PlayersHistoryAPI history;
  const std::size_t rows = in.ConsumeIntegralInRange<std::size_t>(0, 12);
  for (std::size_t i = 0; i < rows; ++i) {
    BetTypeHistory row;
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
      row.type = kLineNames[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kLineNames) - 1)];
      break;
    case 1:
      row.type = in.ConsumeRandomLengthString(16);
      break;
    default:
      row.type = names[in.ConsumeIntegralInRange<std::size_t>(0, names.size() - 1)];
      break;
    }
    row.result = in.ConsumeRandomLengthString(8);
    row.is_contracted = in.ConsumeBool();
    // The two amounts are drawn apart, so they need not agree, and either may be negative,
    // infinite or NaN.
    row.amount = AnyFloat(in);
    row.bet_amount = AnyFloat(in);
    history.bet_result.push_back(row);
  }
  return history;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  // Built at the first input and kept, which saves making the scene each time. The price is that
  // anything an input can change has to be put back by Reset() or by the frame at the end.
  static Board board;
  FuzzedDataProvider in(data, size);
  const Tables table = AnyTable(in);
  board.Reset(table, in.ConsumeBool() ? 1 : 0, AnyBankroll(in));
  board.game->Table_Type = static_cast<Table_Type>(in.ConsumeIntegralInRange(0, 2));
  // Zero stands for no point and is listed twice, so it comes up in two of ten draws. 2 and 12 may
  // be drawn with the shorter layout too.
  const int point = in.PickValueInArray({0, 0, 4, 5, 6, 8, 9, 10, 2, 12});
  board.dice->PuckNumber = point;
  betsUtilities::betsCalculation::PuckValue = point;
  // The dice manager, the bet calculations and this switch all hold the puck, so the three are set
  // together to agree.
  board.rules->puckToggle.isOn = point != 0;
  // Without this entry the history stays empty after Reset(), so repeat is also tried with nothing
  // to repeat.
  if (in.ConsumeBool())
    board.dice->LastHistoryAPI[board.game->Get_UserScreenName()] = AnyHistory(in, board.names);
  // Step -1 marks a failure that was there before any command ran.
  board.Check(-1, "start");

  // Ends when the bytes run out or after 48 steps, which bounds the time one input can take.
  for (int step = 0; in.remaining_bytes() > 0 && step < 48; ++step) {
    const State before = board.Now();
    // Judged before the command, on the stakes the undo would have to bring back. GetMinMax leaves
    // its answer in the static Minimum and Maximum, so they are read at once for each spot. With a
    // minimum of 10 a stake of 5 is outside. With a maximum of -3 it is too, but a maximum of 0
    // sets no upper limit.
    const bool outsideLimits = std::any_of(board.spots.begin(), board.spots.end(), [](ObjectDetails *spot) {
      if (spot->myChipValueWithoutVig <= 0)
        return false;
      MinMax::GetMinMax(spot, BettingRules::ChipsValue, Bet_Modifier_From::User);
      return spot->myChipValueWithoutVig < MinMax::Minimum ||
             (MinMax::Maximum != 0 && spot->myChipValueWithoutVig > MinMax::Maximum);
    });
    // A command that records no move leaves this count unchanged. Undoing then would take back
    // some earlier move, and the comparison with the state before would mean nothing.
    const std::size_t undos = board.undo->lastMoveType.size();
    const char *what = "";
    // Stays true for the group bets, take all down and repeat. The other cases clear it, which
    // leaves them out of the undo comparison but not out of the money check.
    bool command = true;
    switch (in.ConsumeIntegralInRange(0, 10)) {
    case 0:
      what = "across";
      BRStaticBetBNR::BetAcrossBtnClick(in.ConsumeBool());
      break;
    case 1:
      what = "inside";
      BRStaticBetBNR::BetInsideBtnClick(in.ConsumeBool());
      break;
    case 2:
      what = "outside";
      BRStaticBetBNR::BetOutsideBtnClick(in.ConsumeBool());
      break;
    case 3:
      what = "take all down";
      board.commands->AllBetsDownClick(in.ConsumeBool());
      break;
    case 4:
    case 5:
      what = "repeat";
      board.commands->RepeatLastBet(in.ConsumeBool());
      break;
    case 6:
      what = "chip";
      command = false;
      // Half of the changes pick a usual chip, the rest any int, so later commands also run with a
      // zero, negative or huge chip value.
      BettingRules::ChipsValue =
          in.ConsumeBool() ? in.PickValueInArray({1, 5, 25, 100, 500, 1000}) : AnyInt(in);
      break;
    case 7:
      what = "remove switch";
      command = false;
      // The switch stays as set for the steps that follow, so group bets and taps are tried with
      // it on as well.
      board.rules->RemoveBets.isOn = in.ConsumeBool();
      break;
    case 8:
      what = "undo";
      command = false;
      // May come at any step, even before anything has been recorded or several times in a row.
      board.undo->RepeatLastMove();
      break;
    case 9:
      what = "bankroll";
      command = false;
      {
        // As the server's bankroll event does: a cut below the chips on the table takes the bets down.
        // Finite only: the event compares an unreadable figure as it came, which no board command mends.
        float bankroll = AnyBankroll(in);
        if (!std::isfinite(bankroll))
          bankroll = 0;
        // The bets come down before the new figure is set: with 300 on the table and a bankroll of
        // 200, AllBetsDownClick runs first and the rack is then worked out from 200.
        if (static_cast<float>(board.stats->getBets()) > bankroll)
          board.commands->AllBetsDownClick(true);
        board.stats->SetBankroll(bankroll);
      }
      break;
    default: {
      what = "tap";
      command = false;
      // Any spot can be tapped, odds included, even when the bet they belong to has no stake.
      ObjectDetails *spot = board.spots[in.ConsumeIntegralInRange<std::size_t>(0, board.spots.size() - 1)];
      MinMax::PlaceBet(board.rules, spot, AnyInt(in), Bet_Modifier_From::User, false, false);
      break;
    }
    }
    // Checked before the optional undo, so that a failure is reported under the command that
    // caused it.
    board.Check(step, what);
    // Left out, as in the group-bet tests, when a stake lay outside its spot's limits (under the minimum,
    // or odds the repeat put on without their line bet, over the maximum), which undo's placement does
    // not put back. A negative maximum (a negative odds multiple) allows nothing; only 0 means none.
    if (command && board.undo->lastMoveType.size() > undos && !outsideLimits && in.ConsumeBool()) {
      // The undo runs with the remove switch off, and the switch is then put back, so the
      // remaining steps see the setting the input chose.
      const bool removing = board.rules->RemoveBets.isOn;
      board.rules->RemoveBets.isOn = false;
      board.undo->RepeatLastMove();
      board.rules->RemoveBets.isOn = removing;
      board.Check(step, "undo of a command");
      // The money check alone would accept a board with the right total on the wrong spots.
      // Comparing whole snapshots also catches a stake, status or commission that differs.
      const State after = board.Now();
      if (!(after == before)) {
        std::fprintf(stderr, "step %d: undo of %s does not restore the board\n", step, what);
        Print("before", before);
        Print("after undo", after);
        std::abort();
      }
    }
  }
  // As frames would between the player's presses: delayed clears, tweens and deferred starts run,
  // so that nothing piles up from one input to the next.
  board.clock->AdvanceSeconds(1);
  // The clock has already moved, so this one frame sees the whole second as passed.
  board.engine.Frame();
  return 0;
}
