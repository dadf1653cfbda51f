// Applies any round result to a board of either layout as the round-result presentation does: the
// result on the board (any dice, puck, bankroll, bet results and new bets in any board name or none,
// amounts NaN, infinite or huge included), the chip effects and the tidying after them, the come and
// don't-come travel and the puck, on the manual clock. Aborts when the chips counted on the table
// differ from the spots' totals (won town bets, already off the table, left out), the rack is not what
// the bankroll leaves, or a spot holds less than nothing.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "FuzzTable.h"
#include "app/RoundPresentationObjects.h"
#include "bets/BetSpotView.h"
#include "bets/BetsStatus_Scriptable_Basic.h"
#include "bets/BetsStatus_Scriptable_Basic_Puck.h"
#include "bets/BetsStatus_Scriptable_Contracted.h"
#include "bets/BetsStatus_Scriptable_Dark.h"
#include "bets/BetsStatus_Scriptable_Odds.h"
#include "bets/BetsStatus_Scriptable_Town.h"
#include "bets/BettingRules.h"
#include "bets/BoardData.h"
#include "bets/InGame_BetsNew_Travelling.h"
#include "bets/MainBetsRules.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "bets/betsCalculation.h"
#include "bets/townBets.h"
#include "history/RollsTab_Core.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIObject.h"
#include "round/DiceManager.h"
#include "round/GameEvents.h"
#include "round/GameManager.h"
#include "session/GenericMessage.h"
#include "table/WinPanelController.h"

namespace {

using betsUtilities::betsCalculation;
using fuzz_board::Behaviour;
using fuzz_board::kCrapless;
using fuzz_board::kTraditional;
using fuzz_board::Make;

// The bars and proposition bets are shared, while each layout has its own boxes. Only the shared
// spots and those of the layout in play are indexed, reset and counted, so Reset has to switch all
// of these together.
struct Board : FuzzTable {
  DiceManager *dice = nullptr;
  BettingRules *rules = nullptr;
  InGame_BetsNew_Travelling *travel = nullptr;
  GameEvents *events = nullptr;
  MainBetsRules *index = nullptr;
  std::vector<ObjectDetails *> common;
  std::array<std::vector<ObjectDetails *>, 2> layoutSpots;
  std::array<std::vector<BoardData *>, 2> layouts;
  // Holds the names of the spots of both layouts, so a result can also name a bet that the board
  // in play does not have.
  std::vector<std::string> names;
  std::size_t layout = 0;

  // The list passed as `into` decides whether the spot belongs to both layouts or to one. The name
  // is recorded in either case.
  ObjectDetails *Spot(platform::GameObject *parent, const std::string &name, Behaviour behaviour,
                      std::vector<ObjectDetails *> &into) {
    BetSpotSetup setup;
    setup.objectName = setup.betName = name;
    setup.behaviour = std::move(behaviour);
    auto *spot = MakeBetSpot(parent, setup);
    into.push_back(spot);
    names.push_back(name);
    return spot;
  }

  Board() {
    dice = scene.CreateObject("dice")->AddComponent<DiceManager>();
    rules = scene.CreateObject("rules")->AddComponent<BettingRules>();
    scene.CreateObject("game")->AddComponent<GameManager>();
    scene.CreateObject("panels")->AddComponent<WinPanelController>();
    scene.CreateObject("town")->AddComponent<townBets>();
    travel = scene.CreateObject("travel")->AddComponent<InGame_BetsNew_Travelling>();
    hub->BetsTravelling = travel;
    hub->RollsTab_Core_ = scene.CreateObject("rolls")->AddComponent<RollsTab_Core>();
    index = scene.CreateObject("index")->AddComponent<MainBetsRules>();
    // The dice look bets up in this index, which stays empty until Reset fills it for the layout
    // in play.
    dice->mainBets = index;
    Tables table;
    table.id = "T1";
    table.bet_min = 1;
    table.bet_max = 100000;
    table.max_odds = 100000;
    table.max_hops = 100000;
    table.x_odds_410 = table.x_odds_59 = table.xOdds68 = 100;
    table.payout_whole = true;
    hub->CurrentTableDetail = table;

    auto *canvas = platform::ui::CreateUIObject(scene, "canvas");
    canvas->AddComponent<platform::ui::Canvas>();
    auto *board = platform::ui::CreateUIObject("board", canvas);
    hub->PassLineBar = Spot(board, "PASSLINE", Make<BetsStatus_Scriptable_Contracted_Passline>(), common);
    hub->PassLineOdds = Spot(board, "PASS ODDS", Make<BetsStatus_Scriptable_PasslineOdds>(), common);
    hub->DontPassLineBar = Spot(board, "DON'T PASS", Make<BetsStatus_Scriptable_Dark_DontPassline>(), common);
    hub->DontPasslineOdds = Spot(board, "DP ODDS", Make<BetsStatus_Scriptable_Odds_PuckToggle>(), common);
    hub->ComeBar = Spot(board, "COME", Make<BetsStatus_Basic_Come>(), common);
    hub->DontComeBar = Spot(board, "DC", Make<BetsStatus_Basic_DC>(), common);
    hub->FieldBar = Spot(board, "FIELD", Make<BetsStatus_Basic_Field>(), common);
    for (const char *name : {"HOP 2-5", "HOP 1-1", "HORN BET", "ANY SEVEN", "C&E"})
      Spot(board, name, Make<BetsStatus_Basic_Hop>(), common);
    // The hard ways go into the hub's own list as well as the common one, since the hub holds them
    // as a group and not as single fields.
    for (const char *name : {"HARD 4-4", "HARD 3-3"})
      hub->TableHardWays2.push_back(
          Spot(board, name, Make<BetsStatus_Scriptable_Basic_Hardways_Puck>(), common));
    hub->townAll = Spot(board, "TOWNALL", Make<BetsStatus_Scriptable_Town>(), common);
    hub->upTown = Spot(board, "UPTOWN", Make<BetsStatus_Scriptable_Town>(), common);
    hub->downTown = Spot(board, "DOWNTOWN", Make<BetsStatus_Scriptable_Town>(), common);
    BuildBoxes(0, std::vector<int>(kTraditional.begin(), kTraditional.end()), board);
    BuildBoxes(1, std::vector<int>(kCrapless.begin(), kCrapless.end()), board);
    auto *diceArea = platform::ui::CreateUIObject("dice area", canvas);
    auto *effects = platform::ui::CreateUIObject("effects", canvas);
    // The presentation gets its own dice and effects areas on the same canvas. Of what is built,
    // only the event object is kept, to start the round results.
    events = velmora::app::BuildRoundPresentation(diceArea, effects).events;
    // This name has no spot behind it, so AnyName can produce a bet that the index doesn't find.
    names.push_back("UNKNOWN BET");
    engine.Frame(); // the spots start
  }

  void BuildBoxes(std::size_t which, const std::vector<int> &numbers, platform::GameObject *parent) {
    auto *root = platform::ui::CreateUIObject(which == 0 ? "traditional" : "crapless", parent);
    auto &into = layoutSpots[which];
    for (int number : numbers) {
      const std::string n = std::to_string(number);
      auto *box = platform::ui::CreateUIObject(scene, n, root)->AddComponent<BoardData>();
      box->BoardIndex = numbers.front();
      auto *object = box->gameObject();
      // The callback puts the come spots into this layout's list. The place, buy and lay spots
      // below are stored in the box by hand and reach the same list through Spot.
      fuzz_board::ComeSpots(box, n, [&](const std::string &name, Behaviour behaviour) {
        return Spot(object, name, std::move(behaviour), into);
      });
      box->mineAllObj_Scripts[BoardData::Place] =
          Spot(object, "PLACE " + n, Make<BetsStatus_Scriptable_Basic_Place>(), into);
      box->mineAllObj_Scripts[BoardData::Buy] =
          Spot(object, "BUY " + n, Make<BetsStatus_Scriptable_Basic_Puck_Buy>(), into);
      box->mineAllObj_Scripts[BoardData::Lay] =
          Spot(object, "LAY " + n, Make<BetsStatus_Scriptable_Basic_Puck_Lay>(), into);
      layouts[which].push_back(box);
    }
  }

  // The result depends on `layout` at the time of the call and is a fresh list, so one taken
  // before a layout change still describes the old board.
  std::vector<ObjectDetails *> Spots() const {
    std::vector<ObjectDetails *> all = common;
    all.insert(all.end(), layoutSpots[layout].begin(), layoutSpots[layout].end());
    return all;
  }

  // Every input starts with the puck off, nothing travelling and an empty board of its layout.
  void Reset(std::size_t which, float bankroll) {
    // This runs before `layout` changes, so it empties the board of the last input. Going from
    // crapless to traditional clears the shared and crapless spots; the traditional ones were
    // already cleared when that layout was left.
    for (auto *spot : Spots()) {
      // Delayed calls still pending from the last input are dropped first, so that none of them
      // changes the spot after it is emptied.
      spot->CancelInvoke();
      spot->Status_Controller.Set_BetStatus(Bet_Status::ON);
      MinMax::PutBetDown(spot, false);
      spot->VigValue = 0;
      spot->BetResult = 0;
    }
    // From here on Spots() gives the new layout, which the dice's list and the name index below
    // rely on.
    layout = which;
    travel->Reset_LastCome();
    travel->_currentDC = nullptr;
    travel->currentComeValue = travel->currentDCValue = 0;
    rules->StopAllRoutines();
    rules->isTravel = rules->IsTravelBack = rules->isJoiningGame = false;
    rules->puckToggle.isOn = false;
    dice->PuckNumber = 0;
    betsCalculation::PuckValue = 0;
    betsCalculation::isCrapless = which == 1;
    // The layout is recorded in the table's details as well as in the calculation's global flag,
    // and the two must agree.
    hub->CurrentTableDetail->crapless = which == 1;
    hub->TradPointObjs = layouts[which];
    dice->objs = Spots();
    // A number found in both layouts gives two spots the same name, such as PLACE 6. Clearing the
    // index before filling it makes the name lead to the spot in play and drops names the new
    // layout lacks.
    index->OtherBets.clear();
    for (auto *spot : dice->objs)
      index->OtherBets[spot->BetName] = spot;
    stats->ModifyBets(-stats->getBets());
    stats->SetBankroll(bankroll);
    // The roll history would otherwise grow from input to input, as the board lives for the whole
    // run.
    hub->RollsTab_Core_->Rolls.clear();
  }

  // Coarse frames: every wait and tween of the presentation still ends on time, at less cost.
  void Frames(double seconds) {
    // A request is rounded up to whole quarter seconds: 0.1 gives one frame, 1 gives four and 0
    // gives none.
    for (double t = 0; t < seconds; t += 0.25) {
      clock->AdvanceSeconds(0.25);
      engine.Frame();
    }
  }

  void CheckMoney(int step, const char *what) const {
    long long onTable = 0;
    bool negative = false;
    for (const auto *spot : Spots()) {
      // Spots with the status WIN are left out of the sum but are still tested for a negative
      // amount. With 50 on PASSLINE and 10 on a won UPTOWN, the table must count 50.
      if (spot->Status_Controller.Get_Status() != Bet_Status::WIN)
        onTable += spot->GetTotalChipValue();
      negative = negative || spot->myChipValueWithoutVig < 0;
    }
    CheckTableMoney(onTable, negative, step, what, [this] {
      for (const auto *spot : Spots())
        if (spot->myChipValueWithoutVig != 0)
          std::fprintf(stderr, "  %s=%d status %d\n", spot->BetName.c_str(), spot->myChipValueWithoutVig,
                       static_cast<int>(spot->Status_Controller.Get_Status()));
    });
  }
};

// Four of the seven cases are whole amounts from 0 to 300. The rest bring any finite double,
// values that no int can hold such as 2147483648, one past the largest, and halves from -250 to
// 250, such as 12.5.
double AnyAmount(FuzzedDataProvider &in) {
  switch (in.ConsumeIntegralInRange(0, 6)) {
  case 0:
    return in.ConsumeFloatingPoint<double>();
  case 1:
    return in.PickValueInArray(
        {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
         -std::numeric_limits<double>::infinity(), 1e9, -1e9, 1e10, 2147483648.0, 0.0});
  case 2:
    return in.ConsumeIntegralInRange(-500, 500) / 2.0;
  default:
    return in.ConsumeIntegralInRange(0, 300);
  }
}

// Nine dice in ten are real faces. The tenth may be any int, so code that adds or indexes by the
// dice meets values far outside 1 to 6.
int AnyDie(FuzzedDataProvider &in) {
  return in.ConsumeIntegralInRange(0, 9) == 0 ? in.ConsumeIntegral<int>() : in.ConsumeIntegralInRange(1, 6);
}

// Eight names in ten come from the board's list, so most results hit a known name. The others are
// random text or names close to those of the bars, with a number or wording the bars don't carry.
std::string AnyName(FuzzedDataProvider &in, const Board &board) {
  switch (in.ConsumeIntegralInRange(0, 9)) {
  case 0:
    return in.ConsumeRandomLengthString(24);
  case 1:
    return in.PickValueInArray({"PASSLINE 6", "DONT PASS 8", "PASSLINE ODDS", "DP ODDS 5", "COME 7", "DC 7"});
  default:
    return board.names[in.ConsumeIntegralInRange<std::size_t>(0, board.names.size() - 1)];
  }
}

// No list and an empty list are different results, and both occur. Numbers may repeat and run from
// -1 to 13, past what two dice can show on both sides.
std::optional<std::vector<int>> AnyTownList(FuzzedDataProvider &in) {
  if (in.ConsumeBool())
    return std::nullopt;
  std::vector<int> numbers;
  // The count is drawn once, in the loop's start, and then counted down. Drawing it in the
  // condition would read new input on each pass.
  for (int i = in.ConsumeIntegralInRange(0, 6); i > 0; --i)
    numbers.push_back(in.ConsumeIntegralInRange(-1, 13));
  return numbers;
}

// The board is built on the first call and shared by all later ones, so it is Reset and not
// construction that gives an input its clean start.
Board &TheBoard() {
  static Board board;
  return board;
}

} // namespace

// The board is made before the first input, so what it sets up once belongs to no input.
extern "C" int LLVMFuzzerInitialize(int * /*argc*/, char *** /*argv*/) {
  TheBoard();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  Board &board = TheBoard();
  FuzzedDataProvider in(data, size);
  board.Reset(in.ConsumeBool() ? 1 : 0, static_cast<float>(in.ConsumeIntegralInRange(0, 100000)));
  // The board before the roll: stakes from the rack, some statuses, the puck on a point or off.
  for (int i = in.ConsumeIntegralInRange(0, 12); i > 0; --i) {
    const auto spots = board.Spots();
    ObjectDetails *spot = spots[in.ConsumeIntegralInRange<std::size_t>(0, spots.size() - 1)];
    // The same spot may be drawn more than once, so stakes also meet a spot that already holds
    // chips or a changed status.
    MinMax::DirectlySetChipToIt(spot, in.ConsumeIntegralInRange(0, 400), Bet_Modifier_From::Server);
    // Half of the stakes keep the status they got from being placed. WIN is not among those drawn;
    // CheckMoney would leave such a spot out of its sum.
    if (in.ConsumeBool())
      spot->Status_Controller.Set_BetStatus(
          in.PickValueInArray({Bet_Status::OFF, Bet_Status::Dark, Bet_Status::Contracted, Bet_Status::ON}));
  }
  // The number may be 7 or another total that is no point on this layout, so the rounds can also
  // begin with the puck off.
  if (in.ConsumeBool())
    board.rules->SetPuckToggle(in.ConsumeIntegralInRange(2, 12), true, false);
  board.Frames(0.1);
  board.CheckMoney(0, "board");

  // Nothing is reset between the rounds: chips, statuses and puck left by one are the starting
  // board of the next.
  for (int round = 0; round < 3 && in.remaining_bytes() > 0; ++round) {
    Velmora::Type::GenericMessageData result;
    result.table_id = "T1";
    Velmora::Type::TableRoll roll;
    roll.dice_one = AnyDie(in);
    roll.dice_two = AnyDie(in);
    // Half of the results agree with the point the rules hold now. The others may name any number
    // from -1 to 13, point or not.
    roll.puck_number = in.ConsumeBool() ? betsCalculation::PuckValue : in.ConsumeIntegralInRange(-1, 13);
    roll.color = in.PickValueInArray({"G", "W", "R", "RR", "B", "x"});
    result.roll = roll;
    // A plausible bankroll reaches twice the largest starting one. The other half comes from
    // AnyAmount and may be negative, infinite or not a number.
    result.bankroll = in.ConsumeBool() ? static_cast<float>(in.ConsumeIntegralInRange(0, 200000))
                                       : static_cast<float>(AnyAmount(in));
    result.bankroll_change = static_cast<float>(AnyAmount(in));
    // The same name may occur several times in one result. The braces read the input from left to
    // right, so its bytes fill the fields in the order written.
    for (int i = in.ConsumeIntegralInRange(0, 10); i > 0; --i)
      result.bets_result.push_back({AnyName(in, board), AnyAmount(in), AnyAmount(in),
                                    in.PickValueInArray({"W", "L", "", "w"}), in.ConsumeBool()});
    for (int i = in.ConsumeIntegralInRange(0, 4); i > 0; --i)
      result.bets_new.push_back({AnyName(in, board), AnyAmount(in), in.ConsumeBool()});
    result.town_bets.TOWNALL = AnyTownList(in);
    result.town_bets.UPTOWN = AnyTownList(in);
    result.town_bets.DOWNTOWN = AnyTownList(in);

    // As the presentation: the dice, the result, the effects and their end, the travel, the puck.
    board.dice->number = roll.dice_one;
    board.dice->number1 = roll.dice_two;
    board.dice->PuckNumber = roll.puck_number;
    // No frame runs between this start and the check below, so that check sees just what the
    // routine did at once. Its later work happens in the frames that follow.
    board.events->StartRoutine(board.events->GetRoundResult(result, false, false));
    // The step number holds the round and the stage: 21 is the result of the third round and 23
    // its tidied board. Step 0 is the board before the first roll.
    board.CheckMoney(round * 10 + 1, "result");
    if (in.ConsumeBool())
      board.dice->SetWinEffect();
    // Anything from no time to 6 seconds passes, so the tidying below may cut effects short, and
    // it also runs when no win effect was started.
    board.Frames(in.ConsumeIntegralInRange(0, 60) * 0.1);
    board.CheckMoney(round * 10 + 2, "effects");
    board.dice->DisableWinEffect();
    board.travel->StartRollingAnim(in.ConsumeBool());
    // The roll is taken from the dice manager, so out-of-range dice reach the puck as well.
    board.rules->SetPuckToggle(board.dice->RolledDiceNumber(), in.ConsumeBool(), false);
    board.Frames(1);
    // The travel gets one second, four frames, before it is reset. There is no wait for the puck,
    // so the next round may start while it is still moving.
    board.travel->ResetTravelling();
    board.CheckMoney(round * 10 + 3, "tidied");
  }
  return 0;
}
