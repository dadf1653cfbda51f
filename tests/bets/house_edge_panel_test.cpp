// The house-edge panel: what it sums, its texts and colours for each sign of the result, the header
// button's visibility, and the dialog opening 0.3 s after the last request.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BetBoardFixture.h"
#include "bets/BetsStatus_Scriptable_Basic.h"
#include "bets/BetsStatus_Scriptable_Odds.h"
#include "bets/InGame_BetAnalysis.h"
#include "platform/ui/Text.h"
#include "table/spriteEdit.h"
#include "ui/ModalQueueBehaviour.h"

namespace {

using From = Bet_Modifier_From;
using platform::ui::Color;

// A bet whose figures are given, so that sums of any sign can be built.
class FixedFigures : public BetsStatus_Scriptable_Basic {
public:
  // The net is fixed when the bet is built and does not move with the chips: a spot given -100
  // reports -100 whether it holds 10 chips or none.
  explicit FixedFigures(double net) : net_(net) {}
  // The first figure is the holder's real total, so the stake still comes from the chips placed
  // while only the net is dictated.
  HouseFactor Get_HouseFactor(Bet_Status_Controller &holder) override { return {Total(holder), net_}; }

private:
  double net_;
};

// Fixture holding one panel wired to its own texts, button and palette. Tests put bets on the
// board with Bet and read the outcome back through ExpectPanel.
class HouseEdgePanelTest : public BetBoardTest {
protected:
  void SetUp() override {
    BetBoardTest::SetUp();
    palette = world.scene().CreateObject("palette")->AddComponent<spriteEdit>();
    // Pure red and green, equal to kRed and kGreen below, so that the colour checks can compare
    // exactly.
    palette->redColor = {1, 0, 0, 1};
    palette->greenColor = {0, 1, 0, 1};
    auto *root = platform::ui::CreateUIObject(world.scene(), "analysis");
    panel = root->AddComponent<InGame_BetAnalysis>();
    auto text = [&](const char *name) {
      return platform::ui::CreateUIObject(name, root)->AddComponent<platform::ui::Text>();
    };
    panel->totalBets = text("total");
    panel->houseEdge = text("edge");
    panel->expectedLoss = text("loss");
    panel->houseEdgeUp = text("edgeUp");
    panel->expectedLossUp = text("lossUp");
    panel->HouseEdgeCal = platform::ui::CreateUIObject("button", root)->AddComponent<Shiny_ButtonWithEvent>();
    // This frame has to come after the texts and the button are assigned, because the panel starts
    // with whatever its fields hold at that moment.
    world.Frame(); // the panel starts
  }

  // Puts a spot with a dictated net into dice->objs and gives it its chips as a change from the
  // server. A stake of 0 leaves the spot listed but empty. Bets pile up within a test, so each
  // later check sees the sum of all bets made so far.
  ObjectDetails *Bet(double net, int stake, const std::string &name = "FIELD") {
    auto *spot = Spot(SpotOf("", name, Board_ID::HopTab, std::make_shared<FixedFigures>(net)));
    dice->objs.push_back(spot);
    if (stake > 0)
      MinMax::DirectlySetChipToIt(spot, stake, From::Server);
    return spot;
  }

  // Recomputes before reading, so the expected texts describe the board as it stands at the call.
  void ExpectPanel(const std::string &total, const std::string &edgeUp, const std::string &edge,
                   Color edgeColour, const std::string &lossUp, const std::string &loss, Color lossColour) {
    panel->CalculateHouseEdge();
    EXPECT_EQ(panel->totalBets->text, total);
    EXPECT_EQ(panel->houseEdgeUp->text, edgeUp);
    EXPECT_EQ(panel->houseEdge->text, edge);
    EXPECT_EQ(panel->houseEdge->color, edgeColour);
    EXPECT_EQ(panel->expectedLossUp->text, lossUp);
    EXPECT_EQ(panel->expectedLoss->text, loss);
    EXPECT_EQ(panel->expectedLoss->color, lossColour);
  }

  static constexpr Color kWhite{1, 1, 1, 1};
  static constexpr Color kRed{1, 0, 0, 1};
  static constexpr Color kGreen{0, 1, 0, 1};
  spriteEdit *palette = nullptr;
  InGame_BetAnalysis *panel = nullptr;
};

TEST_F(HouseEdgePanelTest, NoWorkingChipsReadsNotApplicable) {
  ExpectPanel("0", "HOUSE EDGE", "N/A", kWhite, "Expected Loss", "N/A", kWhite);

  // One bet is off with 10 chips and the next is working with none. Both report a net of -100, so
  // either one slipping into the sum would show in the texts.
  auto *off = Bet(-100, 10);
  off->Status_Controller.Set_BetStatus(Bet_Status::OFF);
  Bet(-100, 0);
  panel->houseEdge->color = kRed; // left over from an earlier figure
  ExpectPanel("0", "HOUSE EDGE", "N/A", kWhite, "Expected Loss", "N/A", kWhite);
}

TEST_F(HouseEdgePanelTest, FiguresBySignOfTheSum) {
  // 25 at stake losing 9 over 36 rolls: 9 / (25 x 36) = 1%.
  Bet(-9, 25);
  ExpectPanel("25", "HOUSE EDGE", "1.00%", kRed, "Expected Loss", "9", kRed);

  // The first bet is still there: -9 + 9 = 0 over 25 + 25 = 50 chips.
  Bet(9, 25); // the sum is now exactly 0
  ExpectPanel("50", "HOUSE EDGE", "0", kWhite, "Expected Loss", "0", kWhite);

  // The net is 0 + 1,980 and the basis 550 x 36 = 19,800, which gives 10%. A win is shown without
  // a sign; the captions and the green colour tell it from a loss.
  Bet(1980, 500); // 1,980 over 550 x 36 chips
  ExpectPanel("550", "YOU HAVE THE EDGE!!", "10.00%", kGreen, "Expected Win", "1,980", kGreen);
}

// A don't-come bar of 10 counts the rolls until it decides: -36 x 10 x (3/220) / (557/165) = -1.45
// over 36 rolls, 0.40% per roll (formerly -50 and 13.89%, one roll's count).
TEST_F(HouseEdgePanelTest, ADontComeBarBetShowsItsEdgePerRoll) {
  auto *bar = Spot(SpotOf("", "DC", Board_ID::DP, std::make_shared<BetsStatus_Basic_DC>()));
  dice->objs.push_back(bar);
  MinMax::DirectlySetChipToIt(bar, 10, From::Server);
  // 1.4542 / (10 x 36) is 0.404%, shown with two decimals, while the loss itself is shown in whole
  // chips, 1 for 1.45.
  ExpectPanel("10", "HOUSE EDGE", "0.40%", kRed, "Expected Loss", "1", kRed);
}

// The panel may be opened mid-round: the factors a payout rule has loaded survive its figures.
TEST_F(HouseEdgePanelTest, FiguresKeepTheLoadedFactors) {
  auto *odds =
      Spot(SpotOf("", "COME 4 ODDS", Board_ID::Four, std::make_shared<BetsStatus_Scriptable_Odds>()));
  dice->objs.push_back(odds);
  odds->myChipValueWithoutVig = 10;
  // The factors are loaded with 6 while the only bet stands on the 4, so the figures have to be
  // worked out for another number than the one loaded. f6 is noted here and compared once the
  // panel has computed.
  betsUtilities::betsCalculation::setFactorsValue(6);
  const int loaded = betsUtilities::betsCalculation::f6;
  ExpectPanel("10", "HOUSE EDGE", "0", kWhite, "Expected Loss", "0", kWhite); // 3 x 20 - 6 x 10
  EXPECT_EQ(betsUtilities::betsCalculation::f6, loaded);
}

TEST_F(HouseEdgePanelTest, TheButtonShowsOnlyAtPrivateTablesForPlayers) {
  struct Case {
    bool isPrivate, guest, shown;
  };
  // All four combinations run on the same panel. The first shows the button, so the second also
  // proves that entering another table hides it again.
  for (const Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false},
                       Case{false, true, false}}) {
    panel->EnterTable(0, c.isPrivate, c.guest);
    EXPECT_EQ(panel->HouseEdgeCal->gameObject()->activeSelf(), c.shown)
        << "private " << c.isPrivate << " guest " << c.guest;
  }
}

// The clicks come at 0 and 0.2 s. At 0.4 s the first request would already have fired at 0.3 s,
// yet the dialog is still waiting; the second falls due at 0.5 s, which the last 0.1 s reaches.
TEST_F(HouseEdgePanelTest, EitherButtonComputesAndTheDialogFollows0_3sAfterTheLastClick) {
  EXPECT_EQ(panel->modal_HouseEdge.Type, UIModal::Type::HOUSEEDGE);
  EXPECT_EQ(panel->modal_HouseEdge.Title, "House Edge");
  EXPECT_EQ(panel->modal_HouseEdge.OKMessage, "Close");

  Bet(-9, 25);
  panel->HouseEdgeCal->Clicked(true);
  EXPECT_EQ(panel->houseEdge->text, "1.00%") << "computed at once";
  world.RunFor(0.2);
  // This brings the sum to -9 + 9 = 0, so the second click must compute afresh to replace the
  // 1.00%.
  Bet(9, 25);
  panel->HouseEdgeCal->Clicked(false);
  EXPECT_EQ(panel->houseEdge->text, "0");
  world.RunFor(0.2);
  EXPECT_TRUE(panel->IsInvoking("ShowModal")) << "the first request was cancelled";
  EXPECT_FALSE(ModalQueueBehaviour::IsPending(&panel->modal_HouseEdge));
  world.RunFor(0.1);
  EXPECT_FALSE(panel->IsInvoking("ShowModal"));
  EXPECT_TRUE(ModalQueueBehaviour::IsPending(&panel->modal_HouseEdge));
}

} // namespace
