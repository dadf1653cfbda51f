/*
 * Plays winning rolls at a private table and checks which win panels appear, when, and what their
 * buttons do to the chips. A trigger on the controller builds its panel after a short delay into
 * SaveListModals; a puck move or ShowAllModals then hands the saved panels to the dialog queue 0.3
 * s apart, and the WIN window shows them one at a time. WinWorld wraps these steps, so the waits
 * in its helpers are part of the sequence: asking too early finds an empty list or a closed
 * window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableWorld.h"
#include "bets/BettingRules.h"
#include "bets/CommonPayouts.h"
#include "bets/InGame_BetsController.h"
#include "bets/MinMax.h"
#include "bets/UndoLastMove.h"
#include "bets/betsCalculation.h"
#include "platform/store/PlayerPrefs.h"
#include "table/WinPanelController.h"
#include "ui/ModalBehaviourWinPanel.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/ModalQueueBehaviour.h"

using table_world::TableWorld;
using UIModal::Type;

namespace {

// A private table with dealer help on, a deep rack, and the win-panel dialog to look at.
struct WinWorld {
  TableWorld w;
  // Not owned; it points at the controller of the table seated in w and is valid only as long as
  // w.
  WinPanelController *panels = nullptr;

  explicit WinWorld(bool dealerHelp = true, Tables record = TableWorld::TableRecord()) {
    // The stored preference is written before the table is seated, and the same choice is then
    // given to the live settings, so the two agree.
    platform::PlayerPrefs::SetInt("DealerHelp", dealerHelp ? 1 : 0);
    w.SitPrivate(record, nullptr);
    w.hub()->gameSettings->SetMsg(dealerHelp);
    // Deep enough that the rack does not limit the stakes and presses used in these tests.
    w.hub()->GameStatistic->SetBankroll(100000);
    panels = WinPanelController::ins;
  }

  void Puck(int point) {
    BettingRules::ins->SetPuckToggle(point, true, true);
    w.Settle();
  }
  void Stake(const std::string &name, int amount) {
    MinMax::DirectlySetChipToIt(w.Spot(name), amount, Bet_Modifier_From::Server);
  }
  // Reads the stake without the vig, so a test compares plain chip amounts.
  int StakeOf(const std::string &name) const { return w.Spot(name)->myChipValueWithoutVig; }
  // The practice resolution of the dice, then the puck's move, which offers what was queued.
  void Resolve(int d1, int d2) {
    w.dice()->number = d1;
    w.dice()->number1 = d2;
    // These totals are static and outlive a test's world, so they are cleared to keep an earlier
    // roll out of this one.
    betsUtilities::betsCalculation::WinningAmount = betsUtilities::betsCalculation::LosingAmount = 0;
    CommonPayouts::ins->GetCommonPayOut();
    // Gives the delayed triggers time to build their panels before the puck's move below offers
    // them; a panel built later would miss that offer.
    w.world.RunFor(0.5);
    BettingRules::ins->SetPuckToggle(d1 + d2, true, false);
    w.world.Frame();
  }

  ModalBehaviourWinPanel *Window() const {
    // A kind that was never registered makes at() throw, and a window of another class gives null,
    // which the helpers below do not test for.
    return dynamic_cast<ModalBehaviourWinPanel *>(ModalQueueBehaviour::modalBehaviours.at(Type::WIN));
  }
  std::string Shown() const {
    const ModalBehaviourWinPanel *window = Window();
    // Gives an empty string both for a closed window and for an open one without a message, so a
    // comparison with "" means that nothing is shown.
    return window->isOpen() && window->modalMessage != nullptr ? window->modalMessage->Title : "";
  }
  // WIN requests waiting behind the one shown.
  int Waiting() const {
    int n = 0;
    // A waiting request can sit in the common queue or in the queue kept for its kind, so both are
    // counted; the second may not exist yet.
    for (const ModalMessage *message : ModalQueueBehaviour::queue)
      n += message->Type == Type::WIN;
    if (const auto *kind = ModalQueueBehaviour::Queue(Type::WIN))
      n += static_cast<int>(kind->size());
    return n;
  }
  // Left to right as Labels() lists them, so index 3 is the fourth choice. The window keeps
  // ownership of the buttons.
  std::vector<platform::ui::Button *> Buttons() const {
    const ModalBehaviourWinPanel *window = Window();
    return {window->Button1.get(), window->Button2.get(), window->Button3.get(), window->Button4.get()};
  }
  // The shown buttons' labels, "-" for a hidden one.
  std::string Labels() const {
    std::string all;
    for (platform::ui::Button *button : Buttons()) {
      // Looks at the button's own flag, which tells a choice the panel left out from one it
      // offers.
      const bool on = button->gameObject()->activeSelf();
      all += (all.empty() ? "" : "; ") +
             (on ? button->gameObject()->GetComponentInChildren<platform::ui::Text>(true)->text
                 : std::string("-"));
    }
    return all;
  }
  // Presses the first visible button whose label matches exactly, then runs a frame so that the
  // effects can be read. A missing label fails the test but does not stop it, and the message
  // lists what was on offer.
  void Press(const std::string &label) {
    for (platform::ui::Button *button : Buttons())
      if (button->gameObject()->activeSelf() &&
          button->gameObject()->GetComponentInChildren<platform::ui::Text>(true)->text == label) {
        button->Press();
        w.world.Frame();
        return;
      }
    ADD_FAILURE() << "no button " << label << " in " << Labels();
  }
  // A place 8 of 12 and a hard 8 of 10 under a point of 6, and the 4-4 rolled.
  void PlaceAndHardEight() {
    // The point is 6, so the 8 wins the place bet without deciding the point, and rolling it as
    // 4-4 wins the hardway too. One roll therefore yields two panels.
    Puck(6);
    Stake("PLACE 8", 12);
    Stake("HARD 4-4", 10);
    Resolve(4, 4);
  }
  // A trigger as the bet board starts it, its panel built and offered.
  void Offer(void (WinPanelController::*trigger)()) {
    (panels->*trigger)();
    // The first wait outlasts the trigger's delay, so the panel is in the list when ShowAllModals
    // runs; the second covers the hand-over and the opening.
    w.world.RunFor(0.5);
    panels->ShowAllModals();
    w.world.RunFor(0.5);
  }
  // Hardways of at most 9 on a table whose hop limit is 9.
  static Tables HardwaysUpToNine() {
    Tables record = TableWorld::TableRecord();
    // Both limits are 9 so that a hardway at its own maximum is also at the hop limit, which
    // decides between the step choices and All To Max.
    record.hard_way = 9;
    record.max_hops = 9;
    return record;
  }
  void Answer() {
    platform::ui::PointerEventData data;
    data.button = platform::ui::PointerButton::Left;
    // Leaves through the cancel button, so the stakes stay as they are; the half second after it
    // lets the window close and the next waiting panel open.
    Window()->buttonCancel->OnPointerClick(data);
    w.world.RunFor(0.5);
  }
};

TEST(WinPanels, ARollWinningAPlaceAndAHardwayOffersBothThreeTenthsApart) {
  WinWorld t;
  t.PlaceAndHardEight();
  // Both panels are already built but none is handed over yet, so the times below count from the
  // puck's move.
  ASSERT_EQ(t.panels->SaveListModals.size(), 2u);

  // The hardways settle before the place bets, so the hardway's panel comes first.
  t.w.world.RunFor(0.28);
  // At 0.28 s the first hand-over, due at 0.3 s, has not happened; another 0.04 s passes it, and
  // the few frames let the window open.
  EXPECT_EQ(t.Shown(), "");
  t.w.world.RunFor(0.04);
  t.w.world.Frames(3);
  EXPECT_EQ(t.Shown(), "NICE HIT ON YOUR HARD 8");
  // The hard 8 pays 9 to 1, so 10 wins 90 and the parlay reaches 100. The step for a stake of 10
  // is 5.
  EXPECT_EQ(t.Labels(), "Same Bet; Up 5; All Up 5; Parlay to 100");
  EXPECT_EQ(t.Waiting(), 0);
  t.w.world.RunFor(0.3);
  EXPECT_EQ(t.Waiting(), 1) << "the place's panel is handed over 0.3 s after the hardway's";
  EXPECT_TRUE(t.panels->SaveListModals.empty());

  t.Answer();
  t.w.world.RunFor(0.5);
  EXPECT_EQ(t.Shown(), "NICE HIT ON YOUR PLACE 8");
  // A place 8 of 12 wins 14 at 7 to 6, and its presses go in units of 6: 12 + 6, 12 + 12 and 12 +
  // 18.
  EXPECT_EQ(t.Labels(), "Same Bet; Press to 18; Press to 24; Press to 30");
}

TEST(WinPanels, DealerHelpOffShowsNoneAndResetAllWinDropsTheWaitingOnes) {
  {
    // The inner scope tears this world down before the next one is built, since the controllers
    // are reached through static pointers that two live tables would share.
    WinWorld t(false);
    t.Puck(6);
    t.Stake("PLACE 8", 12);
    t.Resolve(4, 4);
    t.w.world.RunFor(2);
    EXPECT_EQ(t.Shown(), "");
    EXPECT_EQ(t.Waiting(), 0);
  }
  WinWorld t;
  t.PlaceAndHardEight();
  // By 0.7 s both hand-overs, at 0.3 s and 0.6 s, are over: the hardway's panel is showing and the
  // place's is behind it.
  t.w.world.RunFor(0.7);
  ASSERT_EQ(t.Waiting(), 1);
  ModalContainerBehaviour::ins->ResetAllWin();
  t.Answer();
  t.w.world.RunFor(1);
  // Answering the open panel would normally bring up the next one, so an empty title shows that
  // the reset removed it.
  EXPECT_EQ(t.Shown(), "");
  EXPECT_EQ(t.Waiting(), 0);
}

TEST(WinPanels, SeveralTriggersOfOneKindInsideTheDelayBuildOnePanelFromTheLast) {
  WinWorld t;
  t.Puck(6);
  WinPanelController *p = t.panels;
  t.w.dice()->number = 4;
  t.w.dice()->number1 = 5;
  p->ComeObj = t.w.Spot("COME 5");
  p->ComeValueint = 10;
  p->ComeoddsObj = t.w.Spot("COME 5 ODDS");
  p->ActiveComeOddsWinPanel();
  // Still inside the delay of the first trigger, so the second replaces its request instead of
  // adding one. The bet fields are shared by both, which is why only the last come bet survives.
  t.w.world.RunFor(0.1);
  p->ComeObj = t.w.Spot("COME 9");
  p->ComeValueint = 15;
  p->ComeoddsObj = t.w.Spot("COME 9 ODDS");
  p->ActiveComeOddsWinPanel();
  t.w.world.RunFor(0.5);
  ASSERT_EQ(p->SaveListModals.size(), 1u);
  EXPECT_EQ(p->SaveListModals[0].title, "COME ODDS");
  EXPECT_EQ(p->SaveListModals[0].subTitle, "Would you like to take odds\non your COME bet?");
  p->ShowAllModals();
  t.w.world.RunFor(0.5);
  // The stored come bet is 15, so 2x asks for 30, and it must land on the 9's odds and not on the
  // 5's.
  t.Press("2x Odds");
  EXPECT_EQ(t.StakeOf("COME 9 ODDS"), 30) << "twice the come bet stored last";
  EXPECT_EQ(t.StakeOf("COME 5 ODDS"), 0);
}

TEST(WinPanels, PressingActsOnTheCapturedBetAsTheGamesChangeWithUndo) {
  WinWorld t;
  t.Puck(6);
  t.Stake("PLACE 8", 12);
  t.Resolve(4, 4);
  t.w.world.RunFor(0.5);
  ASSERT_EQ(t.Shown(), "NICE HIT ON YOUR PLACE 8");
  // A later win of another kind moves the controller's fields; the panel keeps its own bet.
  t.panels->PlacewinObj = t.w.Spot("PLACE 6");
  // Would change the amounts if the open panel read the controller's fields at the press instead
  // of the values it was built with.
  t.panels->winAmount = 700;
  t.Press("Press to 24");
  EXPECT_EQ(t.StakeOf("PLACE 8"), 24);
  EXPECT_EQ(t.StakeOf("PLACE 6"), 0);
  // Takes back the 12 chips of the press in one go, from 24 to 12.
  UndoLastMove::Ins->RepeatLastMove();
  t.w.world.Frame();
  EXPECT_EQ(t.StakeOf("PLACE 8"), 12) << "the press is one undo step";
}

TEST(WinPanels, ButtonsActOnlyWhileThePlayerMayBetAndClosingTheBettingWithdrawsThem) {
  WinWorld t;
  t.PlaceAndHardEight();
  t.w.world.RunFor(0.7);
  t.Answer();
  ASSERT_EQ(t.Shown(), "NICE HIT ON YOUR PLACE 8");
  ASSERT_EQ(t.Waiting(), 0);
  t.panels->PlacewinObj = t.w.Spot("PLACE 8");
  // Puts a second place panel behind the open one, so the test can see closing the betting reach
  // both the shown and the waiting panel.
  t.Offer(&WinPanelController::ActivePlaceWinPanel);
  ASSERT_EQ(t.Waiting(), 1);

  GameManager::ins->BetsController->SetGameToNotAllowUserBets();
  // Pressed directly and not through Press(), which would run a frame first checked afterwards;
  // here the refusal is seen before time moves on and the window closes.
  t.Buttons()[3]->Press();
  EXPECT_EQ(t.StakeOf("PLACE 8"), 12) << "refused while betting is closed";
  t.w.world.RunFor(1);
  EXPECT_EQ(t.Shown(), "");
  EXPECT_EQ(t.Waiting(), 0) << "the panel waiting behind it is withdrawn too";
}

TEST(WinPanels, HardwayAllUpGivesEachHardwayAStepWithinItsOwnMaximum) {
  WinWorld t(true, WinWorld::HardwaysUpToNine());
  t.Puck(6);
  // Makes sure the record's limit reached the table, because the steps expected below depend on
  // it.
  ASSERT_EQ(MinMax::GetMaximumBet(t.w.Spot("HARD 3-3")), 9);
  t.Stake("HARD 3-3", 7);
  t.Stake("HARD 4-4", 5);
  t.Stake("HARD 5-5", 7);
  t.panels->HardwinObj = t.w.Spot("HARD 3-3");
  t.panels->hardwinAmount = 63;
  t.Offer(&WinPanelController::ActiveHardwaysWinPanel);
  ASSERT_EQ(t.Shown(), "NICE HIT ON YOUR HARD 6");
  // A stake of 7 steps by 5, but 9 - 7 leaves room for 2. The parlay of 7 + 63 = 70 is cut to 9 in
  // the same way.
  EXPECT_EQ(t.Labels(), "Same Bet; Up 2; All Up 2; Parlay to 9");
  t.Press("All Up 2");
  // The label shows the winner's own step, yet each hardway gets its own share of the 5: the empty
  // 2-2 takes all 5, the 4-4 takes 4 to reach 9, and the 5-5 takes 2.
  EXPECT_EQ(t.StakeOf("HARD 2-2"), 5);
  EXPECT_EQ(t.StakeOf("HARD 3-3"), 9);
  EXPECT_EQ(t.StakeOf("HARD 4-4"), 9);
  EXPECT_EQ(t.StakeOf("HARD 5-5"), 9);
}

TEST(WinPanels, AHardwayAtTheHopLimitOffersAllToMaxWhichFillsEachHardwayToItsMaximum) {
  WinWorld t(true, WinWorld::HardwaysUpToNine());
  t.Puck(6);
  t.Stake("HARD 4-4", 9);
  t.Stake("HARD 2-2", 4);
  t.panels->HardwinObj = t.w.Spot("HARD 4-4");
  t.panels->hardwinAmount = 81;
  t.Offer(&WinPanelController::ActiveHardwaysWinPanel);
  ASSERT_EQ(t.Shown(), "NICE HIT ON YOUR HARD 8");
  // The winner has no room left to step or parlay, so one choice replaces the three and the last
  // two buttons are hidden.
  EXPECT_EQ(t.Labels(), "Same Bet; All To Max; -; -");
  t.Press("All To Max");
  // The 3-3 and 5-5 had no chips at all, so the fill also places new bets and does not just raise
  // standing ones.
  for (const char *hard : {"HARD 2-2", "HARD 3-3", "HARD 4-4", "HARD 5-5"})
    EXPECT_EQ(t.StakeOf(hard), 9) << hard;
}

TEST(WinPanels, LineBetPanelsTitleTheirBetAndTheirOddsMoveBothWays) {
  WinWorld t;
  WinPanelController *p = t.panels;
  p->PasslineObj = t.w.hub()->PassLineBar;
  p->ActivePasslineWinPanel();
  p->DontPassObj = t.w.hub()->DontPassLineBar;
  p->ActiveDontPassWinPanel();
  t.w.world.RunFor(0.5);
  // Triggers of different kinds do not replace each other, unlike two of one kind, so both panels
  // are kept in trigger order.
  ASSERT_EQ(p->SaveListModals.size(), 2u);
  EXPECT_EQ(p->SaveListModals[0].title, "PASS LINE WINNER!");
  EXPECT_EQ(p->SaveListModals[1].title, "WINNER ON THE DON'T PASS!");
  EXPECT_FALSE(p->SaveListModals[0].Custom.FourthButton.IsOn);

  // Empties the list so that the offer below shows the odds panel and not these two.
  p->SaveListModals.clear();
  t.Stake("PASSLINE", 5);
  t.Puck(5);
  t.w.dice()->number = 2;
  t.w.dice()->number1 = 3;
  // More than twice the line bet of 5, so the 2x choice has to take chips down, from 20 to 10.
  t.Stake("PASS ODDS", 20);
  t.Offer(&WinPanelController::ActivePasslineOddsWinPanel);
  ASSERT_EQ(t.Shown(), "PASS LINE ODDS?");
  EXPECT_EQ(t.Labels(), "No Odds; 1x Odds; 2x Odds; Max Odds");
  t.Press("2x Odds");
  EXPECT_EQ(t.StakeOf("PASS ODDS"), 10) << "twice the pass line takes the odds down to 10";
  t.w.world.RunFor(0.5);
  EXPECT_EQ(t.Shown(), "") << "an answer closes its panel";
  t.Offer(&WinPanelController::ActivePasslineOddsWinPanel);
  t.Press("1x Odds");
  EXPECT_EQ(t.StakeOf("PASS ODDS"), 6) << "1x on the 5 is evened up to 6";
}

} // namespace
