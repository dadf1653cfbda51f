// Resolves a roll and works out the win amounts, the dealer-help offers and the house-edge panel for a
// table record, stakes, commissions, puck and dice all read from the input, on a full board of either
// layout. Online tables take the record and the stakes from the server, so any value may be absurd.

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
#include "bets/BetSpotView.h"
#include "bets/BetsStatus_Scriptable_Basic.h"
#include "bets/BetsStatus_Scriptable_Basic_Puck.h"
#include "bets/BetsStatus_Scriptable_Contracted.h"
#include "bets/BetsStatus_Scriptable_Dark.h"
#include "bets/BetsStatus_Scriptable_Odds.h"
#include "bets/BettingRules.h"
#include "bets/BoardData.h"
#include "bets/Buy_calculations.h"
#include "bets/ChipMath.h"
#include "bets/ComeOdds_Calculations.h"
#include "bets/CommonPayouts.h"
#include "bets/HopPayouts.h"
#include "bets/HouseEdgeFigures.h"
#include "bets/InGame_BetAnalysis.h"
#include "bets/InGame_BetsNew_Travelling.h"
#include "bets/Lay_calculations.h"
#include "bets/ObjectDetails.h"
#include "bets/PasslineOdds_Calculations.h"
#include "bets/Place_calculations.h"
#include "bets/PropositionRules.h"
#include "bets/betsCalculation.h"
#include "platform/core/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "session/Tables.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/UIManager.h"
#include "table/WinPanelController.h"
#include "table/spriteEdit.h"

namespace {

using betsUtilities::betsCalculation;
using Behaviour = std::shared_ptr<BetsStatus_ScriptableObject>;
// Besides being called directly, its address goes into the table in BuildBoxes, which needs a
// plain function for each behaviour.
template <class T> Behaviour Make() { return std::make_shared<T>(); }

// Both layouts' number boxes are built once; the input picks which the hub and the dice state see.
struct Table : FuzzTable {
  DiceManager *dice = nullptr;
  BettingRules *rules = nullptr;
  WinPanelController *panels = nullptr;
  InGame_BetAnalysis *analysis = nullptr;
  platform::GameObject *board = nullptr;
  // Filled by Common and never changed after construction; UseLayout starts each spot list from
  // it.
  std::vector<ObjectDetails *> common; // every spot outside the number boxes
  // Index 0 is the six-number layout and index 1 the ten-number one; boxSpots uses the same index
  // and holds seven spots for each box, 42 and 70.
  std::array<std::vector<BoardData *>, 2> boxes;
  std::array<std::vector<ObjectDetails *>, 2> boxSpots;

  // With no object name given, the bet name serves for both. They differ for the hops and hard
  // ways, where the object is named by its faces alone.
  ObjectDetails *Spot(platform::GameObject *parent, const std::string &object, const std::string &bet,
                      Board_ID id, Behaviour behaviour) {
    BetSpotSetup setup;
    setup.objectName = object.empty() ? bet : object;
    setup.betName = bet;
    setup.boardId = id;
    setup.behaviour = std::move(behaviour);
    return MakeBetSpot(parent, setup);
  }
  // Hangs the spot under the board, which must therefore exist before the first call, and records
  // it as part of both layouts.
  ObjectDetails *Common(const std::string &bet, Board_ID id, Behaviour behaviour,
                        const std::string &object = "") {
    auto *spot = Spot(board, object, bet, id, std::move(behaviour));
    common.push_back(spot);
    return spot;
  }

  // The managers are made before the spots, and the one frame at the end starts everything
  // together. Nothing here runs again, so values that an input changes are set anew in the entry
  // function.
  Table() {
    dice = scene.CreateObject("dice")->AddComponent<DiceManager>();
    rules = scene.CreateObject("rules")->AddComponent<BettingRules>();
    scene.CreateObject("game")->AddComponent<GameManager>();
    panels = scene.CreateObject("panels")->AddComponent<WinPanelController>();
    scene.CreateObject("comeOdds")->AddComponent<ComeOdds_Calculations>();
    scene.CreateObject("payouts")->AddComponent<CommonPayouts>();
    scene.CreateObject("palette")->AddComponent<spriteEdit>();
    hub->BetsTravelling = scene.CreateObject("travel")->AddComponent<InGame_BetsNew_Travelling>();

    auto *root = platform::ui::CreateUIObject(scene, "analysis");
    analysis = root->AddComponent<InGame_BetAnalysis>();
    auto text = [&](const char *name) {
      return platform::ui::CreateUIObject(name, root)->AddComponent<platform::ui::Text>();
    };
    analysis->totalBets = text("total");
    analysis->houseEdge = text("edge");
    analysis->expectedLoss = text("loss");
    analysis->houseEdgeUp = text("edgeUp");
    analysis->expectedLossUp = text("lossUp");

    board = platform::ui::CreateUIObject(scene, "board");
    hub->PassLineBar =
        Common("PASSLINE", Board_ID::Passline, Make<BetsStatus_Scriptable_Contracted_Passline>());
    hub->PassLineOdds = Common("PASS ODDS", Board_ID::Passline, Make<BetsStatus_Scriptable_PasslineOdds>());
    hub->DontPassLineBar =
        Common("DON'T PASS", Board_ID::DP, Make<BetsStatus_Scriptable_Dark_DontPassline>());
    hub->DontPasslineOdds = Common("DP ODDS", Board_ID::DP, Make<BetsStatus_Scriptable_Odds_PuckToggle>());
    hub->ComeBar = Common("COME", Board_ID::Passline, Make<BetsStatus_Basic_Come>());
    hub->DontComeBar = Common("DC", Board_ID::DP, Make<BetsStatus_Basic_DC>());
    hub->FieldBar = Common("FIELD", Board_ID::HopTab, Make<BetsStatus_Basic_Field>());
    hub->AnySevenBar = Common("ANY SEVEN", Board_ID::HopTab, Make<BetsStatus_Scriptable_Basic>());
    hub->AnyCrapsBar = Common("ANY CRAPS", Board_ID::HopTab, Make<BetsStatus_Scriptable_Basic>());
    hub->C_EBet = Common("C&E", Board_ID::HopTab, Make<BetsStatus_Basic_TwoM>());
    hub->ThreewayCraps = Common("3 WAY CRAPS", Board_ID::HopTab, Make<BetsStatus_Scriptable_Basic>());
    hub->HornBets = Common("HORN BET", Board_ID::HopTab, Make<BetsStatus_Basic_Horn>());
    hub->HornHigh2 = Common("HORN HIGH 2", Board_ID::HopTab, Make<BetsStatus_Basic_SpecialHorn>());
    hub->HornHigh3 = Common("HORN HIGH 3", Board_ID::HopTab, Make<BetsStatus_Basic_SpecialHorn>());
    hub->HornHigh11 = Common("HORN HIGH 11", Board_ID::HopTab, Make<BetsStatus_Basic_SpecialHorn>());
    hub->HornHigh12 = Common("HORN HIGH 12", Board_ID::HopTab, Make<BetsStatus_Basic_SpecialHorn>());
    hub->WorldBets = Common("WORLD BET", Board_ID::HopTab, Make<BetsStatus_Basic_TwoM>());
    for (int a = 1; a <= 6; ++a)
      for (int b = a; b <= 6; ++b) {
        // The second face starts at the first, so each pair appears once: 6+5+4+3+2+1 = 21 hops.
        // For faces 1 and 2 the object is "1-2", the bet "HOP 1-2" and the total 3.
        const std::string faces = std::to_string(a) + "-" + std::to_string(b);
        auto *hop = Common("HOP " + faces, Board_ID::HopTab, Make<BetsStatus_Basic_Hop>(), faces);
        hop->myHopeValue = a + b;
        hub->HopBetsObjs.push_back(hop);
      }
    for (int face : {2, 3, 4, 5}) {
      const std::string faces = std::to_string(face) + "-" + std::to_string(face);
      // The object name "2-2" is also that of a hop, so the bet name is what tells the two apart.
      // The totals are 4, 6, 8 and 10.
      auto *hard = Common("HARD " + faces, Board_ID::HardWays,
                          Make<BetsStatus_Scriptable_Basic_Hardways_Puck>(), faces);
      hard->myHopeValue = 2 * face;
      hub->TableHardWays2.push_back(hard);
    }
    BuildBoxes(0, {4, 5, 6, 8, 9, 10});
    BuildBoxes(1, {2, 3, 4, 5, 6, 8, 9, 10, 11, 12});
    engine.Frame(); // the spots start
  }

  // Makes one box for each number and seven spots in each box. It is called once per layout,
  // because calling it again would append a second set of boxes.
  void BuildBoxes(std::size_t layout, const std::vector<int> &numbers) {
    struct Place {
      std::size_t place;
      const char *prefix;
      bool odds;
      Behaviour (*make)();
    };
    // Each row gives the slot in the box, the name's beginning, whether " ODDS" follows, and the
    // function that makes the behaviour. A function rather than a ready object lets each spot have
    // its own behaviour.
    static const Place kPlaces[] = {
        {BoardData::DontCome, "DC ", false, &Make<BetsStatus_Scriptable_Dark_DC>},
        {BoardData::DontComeOdds, "DC ", true, &Make<BetsStatus_Scriptable_Odds>},
        {BoardData::Lay, "LAY ", false, &Make<BetsStatus_Scriptable_Basic_Puck_Lay>},
        {BoardData::Come, "COME ", false, &Make<BetsStatus_Scriptable_Contracted_Come>},
        {BoardData::ComeOdds, "COME ", true, &Make<BetsStatus_Scriptable_Odds>},
        {BoardData::Place, "PLACE ", false, &Make<BetsStatus_Scriptable_Basic_Place>},
        {BoardData::Buy, "BUY ", false, &Make<BetsStatus_Scriptable_Basic_Puck_Buy>},
    };
    for (int number : numbers) {
      auto *object = platform::ui::CreateUIObject(scene, std::to_string(number), board);
      auto *box = object->AddComponent<BoardData>();
      // This is the first number of the layout, not the box's own: 4 for all boxes of layout 0 and
      // 2 for all of layout 1.
      box->BoardIndex = numbers.front();
      for (const auto &p : kPlaces) {
        // For number 4 the first two rows give "DC 4" and "DC 4 ODDS".
        const std::string name = p.prefix + std::to_string(number) + (p.odds ? " ODDS" : "");
        auto *spot = Spot(object, name, name, static_cast<Board_ID>(number), p.make());
        // The two arrays run in parallel: the same slot holds the spot's script in one and its
        // object in the other, so they must be filled together.
        box->mineAllObj_Scripts[p.place] = spot;
        box->mineAllObj[p.place] = spot->gameObject();
        boxSpots[layout].push_back(spot);
      }
      boxes[layout].push_back(box);
    }
  }

  // The hub's boxes and the dice state's spots have to change together, or the rules would see two
  // different boards. The list is assigned afresh, so the former layout drops out: 42 common spots
  // plus 42 or 70 make 84 or 112.
  void UseLayout(std::size_t layout) {
    hub->TradPointObjs = boxes[layout];
    dice->objs = common;
    dice->objs.insert(dice->objs.end(), boxSpots[layout].begin(), boxSpots[layout].end());
  }
};

// Any int, with the extremes and the small values the rules branch on drawn often.
int AnyInt(FuzzedDataProvider &in) {
  // Each extreme comes up in one draw of eight, a small value in two and any int in four. Once the
  // input is used up the draw is 0, so the result is the lowest int.
  switch (in.ConsumeIntegralInRange(0, 7)) {
  case 0:
    return std::numeric_limits<int>::min();
  case 1:
    return std::numeric_limits<int>::max();
  case 2:
  case 3:
    return in.ConsumeIntegralInRange(-2, 40);
  default:
    return in.ConsumeIntegral<int>();
  }
}

// Mostly a face, so that every rule meets its deciding rolls; else any int.
int AnyDie(FuzzedDataProvider &in) { return in.ConsumeBool() ? in.ConsumeIntegralInRange(1, 6) : AnyInt(in); }

// The general draw in the default case yields finite values alone, so NaN and the infinities need
// cases of their own.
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
  case 4:
    // Quarter steps from -25 to 250, which a float holds exactly, so ordinary amounts arrive
    // without rounding.
    return static_cast<float>(in.ConsumeIntegralInRange(-100, 1000)) / 4;
  default:
    return in.ConsumeFloatingPoint<float>();
  }
}

// The fields are drawn independently, so they may contradict each other, such as a minimum above
// the maximum. Changing the order of the draws changes what a saved input means.
Tables AnyTable(FuzzedDataProvider &in) {
  Tables t;
  t.id = "fuzz";
  t.payout_whole = in.ConsumeBool();
  t.payout_matrix_TO = in.ConsumeBool();
  t.crapless = in.ConsumeBool();
  t.bar_twelve = in.ConsumeBool();
  t.crapless_payout = in.ConsumeBool();
  t.vig_lay_before = in.ConsumeBool();
  t.vig_buy_before = in.ConsumeBool();
  t.buy5and9 = in.ConsumeBool();
  t.hard_way = AnyInt(in);
  t.easy_way = AnyInt(in);
  t.field_amount_two = AnyInt(in);
  t.field_amount_twelve = AnyInt(in);
  t.payout_schedule = AnyInt(in);
  t.max_hops = AnyInt(in);
  t.bet_min = AnyInt(in);
  t.bet_max = AnyInt(in);
  t.x_odds_410 = AnyInt(in);
  t.x_odds_59 = AnyInt(in);
  t.xOdds68 = AnyInt(in);
  t.max_odds = AnyInt(in);
  return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static Table table;
  FuzzedDataProvider in(data, size);

  const Tables record = AnyTable(in);
  table.hub->CurrentTableDetail = record;
  // Runs before isCrapless is assigned, so the value drawn below stands whatever this call does.
  BettingRules::SetPayOutOptions(record);
  // The practice table resolves with the record's own layout; an online record may say either.
  betsCalculation::isCrapless = in.ConsumeBool() ? record.crapless : in.ConsumeBool();
  // The layout is drawn apart from the crapless flag, so either board can meet either set of
  // rules.
  table.UseLayout(in.ConsumeBool() ? 1 : 0);

  // Covers every spot of the chosen layout, staked or not, which wipes out what earlier inputs
  // left there. Spots of the other layout keep their old values, but are not in this list and are
  // reset when their layout is next chosen.
  for (auto *spot : table.dice->objs) {
    const bool staked = in.ConsumeBool();
    // Stakes reach a spot only through the placement, which holds them to 0..a billion chips.
    spot->myChipValueWithoutVig = staked ? std::clamp(AnyInt(in), 0, static_cast<int>(ChipMath::kLimit)) : 0;
    // A commission goes only on a staked spot, but it may be negative, infinite or NaN. The chip
    // count can also be 0 on a staked spot, since the clamp raises negative draws to 0.
    spot->VigValue = staked && in.ConsumeBool() ? AnyFloat(in) : 0;
    spot->BetResult = 0;
    spot->Status_Controller.Set_BetStatus(in.ConsumeBool() ? Bet_Status::OFF : Bet_Status::ON);
  }
  // Half the draws leave the point off. The others may give a number that is no point at all, or 0
  // again.
  const int point = in.ConsumeBool() ? 0 : AnyInt(in);
  table.dice->PuckNumber = point;
  betsCalculation::PuckValue = point;
  // The point is kept in three places, the dice state, the calculation and this toggle, and they
  // must agree: the toggle is on exactly when the number is not 0.
  table.rules->puckToggle.isOn = point != 0;
  table.dice->number = AnyDie(in);
  table.dice->number1 = AnyDie(in);
  table.panels->AllowWinBet = in.ConsumeBool();
  // The table outlives the input, so old results would otherwise be checked below against the new
  // stakes.
  table.dice->RollResults.clear();
  table.dice->LastHistoryAPI.clear();
  // Indexing is done for its effect: it puts an empty entry for the current user into the history
  // just cleared.
  table.dice->LastHistoryAPI[GameManager::ins->Get_UserScreenName()];
  // Both totals are static and would carry over from the previous input.
  betsCalculation::WinningAmount = 0;
  betsCalculation::LosingAmount = 0;

  // The figures and the win amounts an online table works out from the record and the server's stakes.
  table.analysis->CalculateHouseEdge();
  // The values drawn here are shared by the calls that follow. What those calls return is dropped,
  // so they are tested for getting through absurd arguments, not for the amounts.
  const int number = AnyInt(in);
  const float stake = AnyFloat(in);
  const float commission = AnyFloat(in);
  const int d1 = AnyDie(in), d2 = AnyDie(in);
  Place_calculations::Get_WinValue(number, stake);
  Place_calculations::PayoutText(number, record);
  Buy_calculations::Get_WinValue(number, stake);
  Lay_calculations::Get_WinValue(number, stake, commission);
  PasslineOdds_Calculations::Get_WinValue(stake, number);
  Hop_Calculations::Get_WinValue(stake, in.ConsumeIntegralInRange(0, 1));
  HardBets_Calculations::Get_WinValue(stake, AnyInt(in));
  HopPayouts::Of(record);
  Field_Calculations::Result(stake, d1, d2);
  AnySeven_Calculations::Result(stake, d1, d2);
  AnyCraps_Calculations::Result(stake, d1, d2);
  CE_Calculations::Result(stake, d1, d2);
  ThreeWayCraps_Calculations::Result(stake, d1, d2);
  for (auto kind : {HornKind::Horn, HornKind::High2, HornKind::High3, HornKind::High11, HornKind::High12,
                    HornKind::World})
    Horn_Calculations::Result(kind, stake, d1, d2);
  // The hop's own faces are drawn apart from the dice, so they may match the roll, miss it or be
  // no faces at all.
  Hop_Calculations::Result(AnyInt(in), AnyInt(in), stake, d1, d2);
  HardBets_Calculations::Result(AnyInt(in), AnyInt(in), stake, d1, d2, in.ConsumeBool());
  HouseEdge::PropositionNet(in.ConsumeBool() ? "WORLD BET" : "HORN HIGH 12", stake);

  // The server's result for one spot, then the practice resolution of the roll.
  auto &spots = table.dice->objs;
  // The list always holds the common spots, so size() - 1 cannot wrap round. The amount may be NaN
  // or infinite, as a server's might.
  betsCalculation::GetWinObjectDetail(spots[in.ConsumeIntegralInRange<std::size_t>(0, spots.size() - 1)],
                                      AnyFloat(in));
  betsCalculation::CheckInPuckDPP(table.hub->PassLineBar, table.hub->DontPassLineBar);
  CommonPayouts::ins->GetCommonPayOut();

  // A clear outcome for every booked bet: a finite result that never loses more than the chips on it
  // (within single precision, in which the rules work).
  for (const ObjectDetails *spot : table.dice->RollResults) {
    // Must come before the sum: a NaN commission would make chips NaN, the comparison with 0 would
    // then be false, and the test for too large a loss would be passed over in silence.
    spot->GetTotalChipValue(); // drops a commission that is no amount
    // Added in double, because near a billion neighbouring floats are 64 apart and a small
    // commission would vanish.
    const double chips = static_cast<double>(spot->myChipValueWithoutVig) + spot->VigValue;
    // With 100 chips the lowest result accepted is about -100.0101. The relative part grows with
    // the stake, to 1000 at a billion chips, while the 0.01 covers tiny stakes. A spot left with
    // no chips need only have a finite result.
    if (!std::isfinite(spot->BetResult) || (chips > 0 && spot->BetResult < -chips * (1 + 1e-6) - 0.01)) {
      std::fprintf(stderr, "%s with %g chips booked %g\n", spot->BetName.c_str(), chips, spot->BetResult);
      std::abort();
    }
  }
  // Tested apart from the single bets, since finite results can still add up to an infinite total.
  if (!std::isfinite(betsCalculation::WinningAmount) || !std::isfinite(betsCalculation::LosingAmount))
    std::abort();

  // The panel is worked out again, this time from the stakes as the roll left them.
  table.analysis->CalculateHouseEdge();
  for (const auto *text :
       {table.analysis->totalBets, table.analysis->houseEdge, table.analysis->expectedLoss})
    if (text->text.find("NaN") != std::string::npos || text->text.find("Infinity") != std::string::npos)
      std::abort(); // a figure that cannot be worked out counts 0

  // Let the come odds' take-down (3 s of real time) and the spot's own clearing run.
  table.clock->AdvanceSeconds(4);
  // Time passes in three steps with a frame after each, so that work which begins waiting in one
  // frame can come due in a later one. It also keeps delayed work from this roll out of the next
  // input, which uses the same table.
  table.engine.Frame();
  table.clock->AdvanceSeconds(0.1);
  table.engine.Frame();
  table.clock->AdvanceSeconds(0.3);
  table.engine.Frame();
  return 0;
}
