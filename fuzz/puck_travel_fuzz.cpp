// Drives the puck and the come and don't-come travel on a board of either layout with any sequence of
// rolls (any int), go-faster and just-joined flags, physics steps and clock advances, travel recordings
// with any amount and box index, and the ways a travel is started, finished or forgotten. Checks that the
// money stays consistent after every step and that, once the puck is at rest, the dice's point is the
// rules' point and is off or a point number of the layout.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "FuzzTable.h"
#include "bets/BetSpotView.h"
#include "bets/BetsStatus_Scriptable_Basic.h"
#include "bets/BetsStatus_Scriptable_Contracted.h"
#include "bets/BetsStatus_Scriptable_Dark.h"
#include "bets/BetsStatus_Scriptable_Odds.h"
#include "bets/BettingRules.h"
#include "bets/BoardData.h"
#include "bets/InGame_BetsNew_Travelling.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "bets/betsCalculation.h"
#include "platform/core/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "round/ResultEffect.h"
#include "session/Tables.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/UIManager.h"
#include "table/WinPanelController.h"

namespace {

using betsUtilities::betsCalculation;
using fuzz_board::Behaviour;
using fuzz_board::kCrapless;
using fuzz_board::kTraditional;
using fuzz_board::Make;

// One board serves all inputs: it holds the spots and point boxes of both layouts side by side,
// and Reset picks which layout is in play. What a step changes therefore has to be undone in
// Reset, or it leaks into the next input.
struct Board : FuzzTable {
  DiceManager *dice = nullptr;
  BettingRules *rules = nullptr;
  InGame_BetsNew_Travelling *travel = nullptr;
  ResultEffect *effect = nullptr;
  platform::GameObject *board = nullptr;
  platform::ui::RectTransform *puck = nullptr;
  std::vector<ObjectDetails *> spots;
  // Index 0 is the traditional layout and 1 the crapless one, the same numbers that `layout` and
  // BuildBoxes use.
  std::array<std::vector<BoardData *>, 2> layouts;
  std::size_t layout = 0;

  // Registering the spot in `spots` is what lets Reset empty it and CheckMoney count it. A spot
  // made without this step would hold chips that the sum misses.
  ObjectDetails *Spot(platform::GameObject *parent, const std::string &name, Board_ID id,
                      Behaviour behaviour) {
    BetSpotSetup setup;
    setup.objectName = setup.betName = name;
    setup.boardId = id;
    setup.behaviour = std::move(behaviour);
    auto *spot = MakeBetSpot(parent, setup);
    spots.push_back(spot);
    return spot;
  }

  Board() {
    dice = scene.CreateObject("dice")->AddComponent<DiceManager>();
    rules = scene.CreateObject("rules")->AddComponent<BettingRules>();
    scene.CreateObject("game")->AddComponent<GameManager>();
    scene.CreateObject("panels")->AddComponent<WinPanelController>();
    travel = scene.CreateObject("travel")->AddComponent<InGame_BetsNew_Travelling>();
    hub->BetsTravelling = travel;
    effect = scene.CreateObject("effect")->AddComponent<ResultEffect>();
    hub->ChipMoveSpeed = 250; // 10 units a physics step
    Tables table;
    table.bet_min = 1;
    table.bet_max = 100000;
    table.max_odds = 100000;
    table.x_odds_410 = table.x_odds_59 = table.xOdds68 = 100;
    hub->CurrentTableDetail = table;

    board = platform::ui::CreateUIObject(scene, "board");
    auto *home = platform::ui::CreateUIObject("puck home", board);
    // The puck is a child of this object, so the local position {0, 0} that Reset gives it means
    // back at home, wherever home stands.
    platform::ui::RectOf(home)->set_position({100, 100});
    puck = platform::ui::RectOf(platform::ui::CreateUIObject("puck", home));
    rules->puckToggle.rect = puck;

    hub->PassLineBar =
        Spot(board, "PASSLINE", Board_ID::Passline, Make<BetsStatus_Scriptable_Contracted_Passline>());
    hub->PassLineOdds =
        Spot(board, "PASS ODDS", Board_ID::Passline, Make<BetsStatus_Scriptable_PasslineOdds>());
    hub->DontPassLineBar =
        Spot(board, "DON'T PASS", Board_ID::DP, Make<BetsStatus_Scriptable_Dark_DontPassline>());
    hub->DontPasslineOdds =
        Spot(board, "DP ODDS", Board_ID::DP, Make<BetsStatus_Scriptable_Odds_PuckToggle>());
    hub->ComeBar = Spot(board, "COME", Board_ID::Passline, Make<BetsStatus_Basic_Come>());
    hub->DontComeBar = Spot(board, "DC", Board_ID::DP, Make<BetsStatus_Basic_DC>());
    platform::ui::RectOf(hub->ComeBar->gameObject())->set_position({100, 900});
    platform::ui::RectOf(hub->DontComeBar->gameObject())->set_position({100, 950});
    BuildBoxes(0, std::vector<int>(kTraditional.begin(), kTraditional.end()));
    BuildBoxes(1, std::vector<int>(kCrapless.begin(), kCrapless.end()));
    engine.Frame(); // the spots start
  }

  // BoardIndex gets the first number of the layout in every box, not the box's own number. The own
  // number goes into the object's name and the board id of its spots.
  void BuildBoxes(std::size_t which, const std::vector<int> &numbers) {
    auto *root = platform::ui::CreateUIObject(which == 0 ? "traditional" : "crapless", board);
    float x = 100;
    for (int number : numbers) {
      const std::string n = std::to_string(number);
      auto *object = platform::ui::CreateUIObject(scene, n, root);
      auto *box = object->AddComponent<BoardData>();
      box->BoardIndex = numbers.front();
      auto *picture = platform::ui::CreateUIObject("puck " + n, root);
      // x moves on inside this call, so the lines below use the new value. The first box has x =
      // 200: picture at (200, 500), come spot at (400, 800), don't-come spot at (400, 700). The
      // second box has x = 300.
      platform::ui::RectOf(picture)->set_position({x += 100, 500});
      box->Puckimg = picture->AddComponent<platform::ui::Image>();
      picture->SetActive(false);
      // The spots are made through this callback so that they land in `spots` too. It has to run
      // before the Come and DontCome entries of the box are read below.
      fuzz_board::ComeSpots(box, n, [&](const std::string &name, Behaviour behaviour) {
        return Spot(object, name, static_cast<Board_ID>(number), std::move(behaviour));
      });
      platform::ui::RectOf(box->mineAllObj_Scripts[BoardData::Come]->gameObject())
          ->set_position({x + 200, 800});
      platform::ui::RectOf(box->mineAllObj_Scripts[BoardData::DontCome]->gameObject())
          ->set_position({x + 200, 700});
      layouts[which].push_back(box);
    }
  }

  // The puck counts as moving on its way out or on its way back. Settle waits on this and
  // CheckPuck stays silent while it holds.
  bool Moving() const { return rules->isTravel || rules->IsTravelBack; }

  // Every input starts with the puck off at home, nothing travelling and an empty board.
  void Reset(std::size_t which, float bankroll) {
    layout = which;
    travel->Reset_LastCome();
    travel->_currentDC = nullptr;
    travel->currentComeValue = travel->currentDCValue = 0;
    // Routines are stopped before the travel flags are cleared, so that a puck move left over from
    // the last input can't go on after the flags say it is at rest.
    rules->StopAllRoutines();
    rules->isTravel = rules->IsTravelBack = rules->isJoiningGame = false;
    rules->SavedPucked = nullptr;
    rules->ToWherePuck = nullptr;
    rules->puckToggle.isOn = false;
    puck->gameObject()->SetActive(true);
    puck->set_localPosition({0, 0});
    // Pictures of both layouts are hidden, because the last input may have played on the other
    // one.
    for (auto &boxes : layouts)
      for (auto *box : boxes)
        box->Puckimg->gameObject()->SetActive(false);
    // The dice and the rules each keep the point. Both go to 0 here, as CheckPuck aborts when they
    // differ at rest.
    dice->PuckNumber = 0;
    betsCalculation::PuckValue = 0;
    betsCalculation::isCrapless = which == 1;
    hub->TradPointObjs = layouts[which];
    // This list spans both layouts, so chips that a step put on the layout not in play are cleared
    // as well.
    for (auto *spot : spots) {
      spot->Status_Controller.Set_BetStatus(Bet_Status::ON);
      MinMax::PutBetDown(spot, false);
      spot->VigValue = 0;
    }
    // The counted bets are cancelled with their own negated total, after the spots are emptied,
    // and the new bankroll is set last on a table that counts nothing.
    stats->ModifyBets(-stats->getBets());
    stats->SetBankroll(bankroll);
    effect->isComeMatched = false;
  }

  // Time moves in whole frames of 0.05 seconds, so a request is rounded up: 0.02 gives one frame,
  // and 0.06 gives two, which is 0.1 seconds on the clock.
  void Frames(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) {
      clock->AdvanceSeconds(0.05);
      engine.Frame();
    }
  }

  // Lets every move and the step after it finish.
  void Settle() {
    // The wait is bounded at 400 frames, 20 seconds of clock time, so a puck that never comes to
    // rest can't hang the run. CheckPuck then returns without judging it.
    for (int i = 0; i < 400 && Moving(); ++i) {
      clock->AdvanceSeconds(0.05);
      engine.Frame();
    }
    Frames(0.5);
  }

  // Zero stands for the puck being off and is accepted on both layouts. Other numbers must be in
  // the list of the layout in play.
  bool IsPoint(int number) const {
    if (number == 0)
      return true;
    if (layout == 0)
      return std::find(kTraditional.begin(), kTraditional.end(), number) != kTraditional.end();
    return std::find(kCrapless.begin(), kCrapless.end(), number) != kCrapless.end();
  }

  void CheckMoney(int step, const char *what) const {
    // The sum covers the spots of both layouts, in a wider type than int so that many large totals
    // can be added.
    long long sum = 0;
    bool negative = false;
    for (const auto *spot : spots) {
      sum += spot->GetTotalChipValue();
      negative = negative || spot->myChipValueWithoutVig < 0;
    }
    CheckTableMoney(sum, negative, step, what, [this] {
      for (const auto *spot : spots)
        if (spot->myChipValueWithoutVig != 0)
          std::fprintf(stderr, "  %s=%d\n", spot->BetName.c_str(), spot->myChipValueWithoutVig);
    });
  }

  void CheckPuck(int step) const {
    if (Moving())
      return;
    // Three things must agree at rest: the two copies of the point, the layout's list and the
    // switch. Point 6 in both places with the switch on passes; point 0 with the switch on aborts.
    if (dice->PuckNumber != betsCalculation::PuckValue || !IsPoint(dice->PuckNumber) ||
        rules->puckToggle.isOn != (dice->PuckNumber != 0)) {
      std::fprintf(stderr, "step %d: puck at rest on %d, rules' point %d, switch %d, layout %zu\n", step,
                   dice->PuckNumber, betsCalculation::PuckValue, rules->puckToggle.isOn ? 1 : 0, layout);
      std::abort();
    }
  }
};

// Six of the eight cases give a total two dice can show, so that most rolls drive the puck; the
// other two give any int or a value at or past the edges.
int AnyRoll(FuzzedDataProvider &in) {
  switch (in.ConsumeIntegralInRange(0, 7)) {
  case 0:
    return in.ConsumeIntegral<int>();
  case 1:
    return in.PickValueInArray(
        {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0, 1, 13, -7});
  default:
    return in.ConsumeIntegralInRange(2, 12);
  }
}

// Two of the six cases reach the whole int range or its ends, and the other four stay within 0 to
// 300, the range the chip steps also use.
int AnyAmount(FuzzedDataProvider &in) {
  switch (in.ConsumeIntegralInRange(0, 5)) {
  case 0:
    return in.ConsumeIntegral<int>();
  case 1:
    return in.PickValueInArray({std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1, 0});
  default:
    return in.ConsumeIntegralInRange(0, 300);
  }
}

// The narrow range starts at -2, so indexes before the first box come up often and not just by
// chance from the full int range.
int AnyBox(FuzzedDataProvider &in) {
  return in.ConsumeBool() ? in.ConsumeIntegralInRange(-2, 11) : in.ConsumeIntegral<int>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static Board board;
  FuzzedDataProvider in(data, size);
  board.Reset(in.ConsumeBool() ? 1 : 0, static_cast<float>(in.ConsumeIntegralInRange(0, 100000)));
  InGame_BetsNew_Travelling &travel = *board.travel;
  // The loop ends when the input is used up, or after 48 steps, which bounds the time one input
  // can take.
  for (int step = 0; in.remaining_bytes() > 0 && step < 48; ++step) {
    const char *what = "";
    switch (in.ConsumeIntegralInRange(0, 12)) {
    case 0:
    case 1:
      what = "roll";
      board.rules->SetPuckToggle(AnyRoll(in), in.ConsumeBool(), in.ConsumeBool());
      break;
    case 2:
      what = "physics";
      // Between 0.02 and 0.8 seconds pass, so a step may end in mid-move and the next roll or
      // travel meets a puck or chips still under way.
      board.Frames(in.ConsumeIntegralInRange(1, 40) * 0.02);
      break;
    case 3:
      what = "settle";
      board.Settle();
      board.CheckPuck(step);
      break;
    case 4:
      what = "come travel";
      travel.ComeChipsValueTransfer(AnyAmount(in), AnyBox(in));
      break;
    case 5:
      what = "dc travel";
      travel.DcChipsValueTransfer(AnyAmount(in), AnyBox(in));
      break;
    case 6:
      what = "start";
      travel.StartRollingAnim(in.ConsumeBool());
      break;
    case 7:
      what = "reset";
      travel.ResetTravelling();
      break;
    case 8:
      what = "forget come";
      travel.Reset_LastCome();
      break;
    case 9: {
      what = "bar chips";
      ObjectDetails *bar = in.ConsumeBool() ? board.hub->ComeBar : board.hub->DontComeBar;
      MinMax::DirectlySetChipToIt(bar, in.ConsumeIntegralInRange(0, 300), Bet_Modifier_From::Game);
      break;
    }
    case 10: {
      what = "spot chips";
      // The draw covers both layouts, so chips may also land on a spot of the layout not in play.
      // CheckMoney counts those too.
      ObjectDetails *spot = board.spots[in.ConsumeIntegralInRange<std::size_t>(0, board.spots.size() - 1)];
      MinMax::DirectlySetChipToIt(spot, in.ConsumeIntegralInRange(0, 300), Bet_Modifier_From::Game);
      break;
    }
    case 11:
      what = "matched";
      // The flag stays as set for the following steps until this case comes again or Reset clears
      // it.
      board.effect->isComeMatched = in.ConsumeBool();
      break;
    default:
      what = "frame";
      // One frame takes the whole advance, from nothing to a full second, unlike the even 0.05
      // second frames of Frames.
      board.clock->AdvanceSeconds(in.ConsumeIntegralInRange(0, 1000) / 1000.0);
      board.engine.Frame();
      break;
    }
    // The money is checked even while chips travel, so a transfer may not lose or double an amount
    // in between.
    board.CheckMoney(step, what);
  }
  // The last step may have left the puck moving, and CheckPuck would then skip its test. Step -1
  // in a report marks these closing checks.
  board.Settle();
  board.CheckPuck(-1);
  board.CheckMoney(-1, "end");
  return 0;
}
