// The status behaviours: how each kind of bet reacts to chips, removal and server-set amounts with
// the puck on and off, how it draws its status, and its house-edge figures.

#include <gtest/gtest.h>

#include "BetBoardFixture.h"
#include "bets/BetsStatus_Scriptable_Basic.h"
#include "bets/BetsStatus_Scriptable_Basic_Puck.h"
#include "bets/BetsStatus_Scriptable_Contracted.h"
#include "bets/BetsStatus_Scriptable_Dark.h"
#include "bets/BetsStatus_Scriptable_Odds.h"
#include "bets/BetsStatus_Scriptable_Town.h"
#include "bets/OBJ_ContractField.h"

#include <functional>
#include <type_traits>

namespace {

using S = Bet_Status;

// Adds readers for the drawn label. The label object and its second text are checked apart,
// because an OFF place bet shows the label with that text hidden.
class StatusBehaviourTest : public BetBoardTest {
protected:
  bool LabelShown(ObjectDetails *spot) { return spot->Status_Controller.OffChipsObj->activeSelf(); }
  bool SecondTextShown(ObjectDetails *spot) {
    return spot->Status_Controller.OffChipsObj_Script->Text_ON->gameObject()->activeSelf();
  }
};

// Follows one linked pair through come-out, point and release. The odds are never set directly:
// each of their changes comes from a call made on the line.
TEST_F(StatusBehaviourTest, PassLineFollowsTheServerAndThePuckAndItsOddsFollowTheLine) {
  auto *line = Spot<BetsStatus_Scriptable_Contracted_Passline>("PASSLINE", Board_ID::Passline);
  auto *odds = Spot<BetsStatus_Scriptable_PasslineOdds>("PASS ODDS", Board_ID::Passline);
  Link(line, odds);
  hub->PassLineBar = line;
  line->Status_Controller.Set_BetStatus(S::ON);
  EXPECT_EQ(odds->Status_Controller.Get_Status(), S::LOCKED) << "no odds before a point";

  // The chip alone is not enough to open the odds; a point is needed as well, and it is set in the
  // next step.
  ASSERT_TRUE(MinMax::AddAmountChip(line, 10, Bet_Modifier_From::User, false, false, false, false));
  EXPECT_EQ(odds->Status_Controller.Get_Status(), S::LOCKED) << "puck off";

  SetPuck(6);
  // The same 10 is still on the line. The server's flag together with the point turns it
  // Contracted, which draws the label and opens the odds.
  line->Status_Controller.Get_Bet_Server(true);
  EXPECT_EQ(line->Status_Controller.Get_Status(), S::Contracted);
  EXPECT_TRUE(LabelShown(line));
  EXPECT_TRUE(SecondTextShown(line));
  EXPECT_EQ(odds->Status_Controller.Get_Status(), S::ON);
  EXPECT_TRUE(odds->for_to_text->activeSelf());

  // With the flag false the line is released to ON and its label goes, although the point is still
  // 6 and no chip was removed.
  line->Status_Controller.Get_Bet_Server(false);
  EXPECT_EQ(line->Status_Controller.Get_Status(), S::ON);
  EXPECT_FALSE(LabelShown(line));
}

TEST_F(StatusBehaviourTest, RemovingTheLastPassLineChipLocksItsOddsAndSendsTheirChipsHome) {
  auto *line = Spot<BetsStatus_Scriptable_Contracted_Passline>("PASSLINE", Board_ID::Passline);
  auto *odds = Spot<BetsStatus_Scriptable_PasslineOdds>("PASS ODDS", Board_ID::Passline);
  Link(line, odds);
  hub->PassLineBar = line;
  // The point is set before the first chip here, so adding that chip is by itself enough to open
  // the odds.
  SetPuck(6);
  MinMax::AddAmountChip(line, 10, Bet_Modifier_From::User, false, false, false, false);
  ASSERT_EQ(odds->Status_Controller.Get_Status(), S::ON);
  // 50 is five times the line's 10, the most these odds take at a point of 6, so together 60 is on
  // the table.
  ASSERT_TRUE(MinMax::AddAmountChip(odds, 50, Bet_Modifier_From::User, false, false, false, false));
  EXPECT_EQ(OnTable(), 60);

  // Just the line's 10 is removed, yet the table falls from 60 to 0: odds cannot stay without
  // their bet, so their 50 goes back in the same call.
  MinMax::RemoveAmountChip(line, 10, Bet_Modifier_From::User, false, false, false);
  EXPECT_EQ(line->myChipValueWithoutVig, 0);
  EXPECT_EQ(line->Status_Controller.Get_Status(), S::ON);
  EXPECT_EQ(odds->Status_Controller.Get_Status(), S::LOCKED);
  EXPECT_EQ(odds->myChipValueWithoutVig, 0);
  EXPECT_FALSE(odds->Status_Controller.IsInteractive);
  EXPECT_EQ(OnTable(), 0);
  // The statuses could be right while the 50 was lost or returned twice, so the money is checked
  // as well.
  ExpectMoneyConsistent();
}

// Asks for ON twice and gets two answers, because the behaviour turns the requested status into
// the one that fits the puck.
TEST_F(StatusBehaviourTest, DontPassTurnsDarkOnlyWithThePuckAndOpensItsOdds) {
  auto *dp = Spot<BetsStatus_Scriptable_Dark_DontPassline>("DON'T PASS", Board_ID::DP);
  auto *odds = Spot<BetsStatus_Scriptable_Odds>("DP ODDS", Board_ID::DP);
  Link(dp, odds);
  hub->DontPassLineBar = dp;
  MinMax::AddAmountChip(dp, 10, Bet_Modifier_From::User, false, false, false, false);

  dp->Status_Controller.Set_BetStatus(S::ON);
  EXPECT_EQ(dp->Status_Controller.Get_Status(), S::ON) << "come-out";
  EXPECT_EQ(odds->Status_Controller.Get_Status(), S::LOCKED);

  // The point alone does not redraw the bar in this test; the status is asked for again so that
  // the behaviour reads the new puck.
  SetPuck(4);
  dp->Status_Controller.Set_BetStatus(S::ON);
  EXPECT_EQ(dp->Status_Controller.Get_Status(), S::Dark);
  EXPECT_EQ(odds->Status_Controller.Get_Status(), S::ON);

  // Taken down while the puck is on, the don't pass locks until the next come-out.
  MinMax::RemoveAmountChip(dp, 10, Bet_Modifier_From::User, false, false, false);
  // During the come-out the emptied bar would go back to ON. With a point it has to lock, and the
  // odds lock with it because their bet is gone.
  EXPECT_EQ(dp->Status_Controller.Get_Status(), S::LOCKED);
  EXPECT_EQ(odds->Status_Controller.Get_Status(), S::LOCKED);
}

// Unlike the don't pass, this bet ignores the puck: a request for ON ends as Dark with the puck
// off and with a point of 8, and so does a removal.
TEST_F(StatusBehaviourTest, DontComeNumberIsDarkWhateverThePuck) {
  auto *dc = Spot<BetsStatus_Scriptable_Dark_DC>("DC 6", Board_ID::Six);
  for (int point : {0, 8}) {
    SetPuck(point);
    dc->Status_Controller.Set_BetStatus(S::ON);
    EXPECT_EQ(dc->Status_Controller.Get_Status(), S::Dark) << "puck " << point;
  }
  dc->Status_Controller.Bet_Removed();
  EXPECT_EQ(dc->Status_Controller.Get_Status(), S::Dark);
}

// Both rounds go through the same steps and differ in `IsPutBets` alone, so the different end
// status can come from nothing else.
TEST_F(StatusBehaviourTest, ComeNumberIsLockedWhenRemovedUnlessItTakesPutBets) {
  for (bool put : {false, true}) {
    auto *come = Spot<BetsStatus_Scriptable_Contracted_Come>(put ? "COME 8" : "COME 6", Board_ID::Six);
    come->IsPutBets = put;
    MinMax::DirectlySetChipToIt(come, 10, Bet_Modifier_From::Server);
    come->Status_Controller.Get_Bet_Server(true);
    EXPECT_EQ(come->Status_Controller.Get_Status(), S::Contracted);
    // Called without an amount, this empties the spot and so brings in the removal rule: a plain
    // come number locks, and one that takes put bets returns to ON for new chips.
    come->SetCurrentbetValue();
    EXPECT_EQ(come->Status_Controller.Get_Status(), put ? S::ON : S::LOCKED) << "put " << put;
  }
}

// The puck bets by the source of the change: only the player's chips turn an OFF bet ON, and a
// server-set amount always does.
TEST_F(StatusBehaviourTest, PuckBetsTurnOnForThePlayersChipsAndTheServersAmounts) {
  struct Case {
    Bet_Modifier_From source;
    S expected;
  };
  const Case cases[] = {{Bet_Modifier_From::User, S::ON},
                        {Bet_Modifier_From::Game, S::OFF},
                        {Bet_Modifier_From::Server, S::OFF}};
  // Each source is tried with and without a point, since the expected status must not depend on
  // the puck.
  for (int point : {0, 6}) {
    SetPuck(point);
    for (const auto &c : cases) {
      auto *place = Spot<BetsStatus_Scriptable_Basic_Place>("PLACE 6", Board_ID::Six);
      place->Status_Controller.Set_BetStatus(S::OFF);
      place->Status_Controller.Modified_Bet(c.source);
      EXPECT_EQ(place->Status_Controller.Get_Status(), c.expected)
          << "source " << static_cast<int>(c.source) << " puck " << point;
      // Turned OFF again, because the player's case has just left the bet ON and the server's step
      // would then prove nothing.
      place->Status_Controller.Set_BetStatus(S::OFF);
      // The flag is false with the puck off and true with it on; both must end in ON, where a pass
      // line would be Contracted by the second.
      place->Status_Controller.Get_Bet_Server(point != 0);
      EXPECT_EQ(place->Status_Controller.Get_Status(), S::ON);
    }
  }
}

TEST_F(StatusBehaviourTest, PlaceShowsItsOffLabelButLayHidesIt) {
  // This spot is built by hand because its two label sprites must be named first. Different names
  // let the test tell which one was drawn and not merely that a label is shown.
  auto place = std::make_shared<BetsStatus_Scriptable_Basic_Place>();
  place->LabelON = "label_on";
  place->LabelOFF = "label_off";
  BetSpotSetup setup = SpotOf("", "PLACE 5", Board_ID::Five, place);
  auto *placeSpot = Spot(setup);
  auto *lay = Spot<BetsStatus_Scriptable_Basic_Puck_Lay>("LAY 5", Board_ID::Five);

  placeSpot->Status_Controller.Set_BetStatus(S::OFF);
  EXPECT_TRUE(LabelShown(placeSpot));
  EXPECT_FALSE(SecondTextShown(placeSpot));
  EXPECT_EQ(placeSpot->Status_Controller.OffChipsObj_Script->Image->sprite, "label_off");
  lay->Status_Controller.Set_BetStatus(S::OFF);
  EXPECT_FALSE(LabelShown(lay));

  // Working while the puck is off is what the ON label says; with a point it needs no label.
  placeSpot->Status_Controller.Set_BetStatus(S::ON);
  EXPECT_TRUE(LabelShown(placeSpot));
  EXPECT_EQ(placeSpot->Status_Controller.OffChipsObj_Script->Image->sprite, "label_on");
  SetPuck(5);
  // The status stays ON throughout. What changed is the point, so the label has to be worked out
  // again before it can disappear.
  placeSpot->Status_Controller.CheckState();
  EXPECT_FALSE(LabelShown(placeSpot));
  EXPECT_TRUE(placeSpot->Status_Controller.ItsAPuckBet());
  // The lay is no puck bet, in spite of the word in its class name.
  EXPECT_FALSE(lay->Status_Controller.ItsAPuckBet());
}

// Lets a bet shrink under odds that were at their limit, then redraws. Ordinary odds are cut to
// the new limit, while the puck-label kind keeps its amount.
TEST_F(StatusBehaviourTest, OddsAboveWhatTheirBetAllowsAreCutOnRedrawExceptPuckLabelOdds) {
  SetPuck(6);
  for (bool puckLabel : {false, true}) {
    auto *come = Spot<BetsStatus_Scriptable_Contracted_Come>("COME 6", Board_ID::Six);
    ObjectDetails *odds = puckLabel
                              ? Spot<BetsStatus_Scriptable_Odds_PuckToggle>("COME 6 ODDS", Board_ID::Six)
                              : Spot<BetsStatus_Scriptable_Odds>("COME 6 ODDS", Board_ID::Six);
    Link(come, odds);
    MinMax::DirectlySetChipToIt(come, 10, Bet_Modifier_From::Server);
    MinMax::DirectlySetChipToIt(odds, 50, Bet_Modifier_From::Server); // 5x of 10
    ASSERT_EQ(odds->myChipValueWithoutVig, 50);
    // Written straight to the field so that no rule runs and the odds are not told; the redraw
    // below must find the excess itself. The limit is five times the bet: 10 allowed 50, and 6
    // allows 30.
    come->myChipValueWithoutVig = 6; // the bet shrank under its odds: now 30 is allowed
    odds->Status_Controller.Change_UI();
    EXPECT_EQ(odds->myChipValueWithoutVig, puckLabel ? 50 : 30) << "puck label " << puckLabel;
    // The 10 is put back before the spot is emptied, so that the amount taken off equals the
    // amount put on. Otherwise the totals checked at the end would be 4 out.
    come->myChipValueWithoutVig = 10;
    come->SetCurrentbetValue();
    odds->SetCurrentbetValue();
  }
  ExpectMoneyConsistent();
}

// Draws the same staked spot in three statuses one after another, so each must also undo what the
// one before it had drawn.
TEST_F(StatusBehaviourTest, TownBetsDrawWonAndLocked) {
  auto *town = Spot<BetsStatus_Scriptable_Town>("UPTOWN");
  MinMax::DirectlySetChipToIt(town, 5, Bet_Modifier_From::Server);
  auto *label = town->Status_Controller.OffChipsObj_Script;

  town->Status_Controller.Set_BetStatus(S::WIN);
  EXPECT_EQ(label->Text_ON->text, "WON");
  EXPECT_TRUE(LabelShown(town));
  // A won spot hides its chip and its amount behind the label but still answers to input, whereas
  // a locked one does not.
  EXPECT_FALSE(town->ChipsImg->enabled());
  EXPECT_EQ(town->ChipsValue->text, "");
  EXPECT_TRUE(town->Status_Controller.IsInteractive);

  town->Status_Controller.Set_BetStatus(S::LOCKED);
  EXPECT_EQ(label->Text_ON->text, "Locked");
  EXPECT_FALSE(town->Status_Controller.IsInteractive);
  EXPECT_FALSE(town->ChipsValue->enabled());

  town->Status_Controller.Set_BetStatus(S::ON);
  EXPECT_FALSE(LabelShown(town));
  EXPECT_TRUE(town->ChipsImg->enabled());
  EXPECT_TRUE(town->Status_Controller.IsInteractive);
}

// Each point reads the line bets' factor of its pair of numbers, after the come-out's. The factors
// are their own indexes, so a figure shows which one was read.
TEST_F(StatusBehaviourTest, LineBetHouseFiguresByPoint) {
  // The pass line gets six factors and the don't pass four, because the points that exist on the
  // crapless layout alone have their own factors in the first list and none in the second.
  auto *line =
      Spot(SpotOf("", "PASSLINE", Board_ID::Passline,
                  std::make_shared<BetsStatus_Scriptable_Contracted_Passline>(), {0, 1, 2, 3, 4, 5}));
  auto *dp = Spot(SpotOf("", "DON'T PASS", Board_ID::DP,
                         std::make_shared<BetsStatus_Scriptable_Dark_DontPassline>(), {0, 1, 2, 3}));
  for (auto *spot : {line, dp})
    MinMax::DirectlySetChipToIt(spot, 10, Bet_Modifier_From::Server);
  auto edge = [](ObjectDetails *spot) {
    // Just the second value of the pair is compared; the first is not covered here.
    return spot->Status_Controller.BetsChangeUI->Get_HouseFactor(spot->Status_Controller).second;
  };
  struct Case {
    int point;
    double pass, dontPass;
  };
  // Points share a factor in pairs: 2 and 12, 3 and 11, 4 and 10, 5 and 9, 6 and 8. The don't pass
  // has none for the first two pairs, so they read index 0, the factor of the come-out.
  const Case cases[] = {{2, 1, 0}, {3, 2, 0}, {4, 3, 1},  {5, 4, 2},  {6, 5, 3},
                        {8, 5, 3}, {9, 4, 2}, {10, 3, 1}, {11, 2, 0}, {12, 1, 0}};
  for (const auto &c : cases) {
    SetPuck(c.point);
    // Each index gives a different figure: at point 4 the pass line reads index 3 and gives 30 -
    // 60 = -30, and the don't pass reads index 1 and gives 60 - 10 = 50. A wrong index is off by
    // at least 10.
    EXPECT_DOUBLE_EQ(edge(line), 10 * c.pass - 60) << "point " << c.point;
    EXPECT_DOUBLE_EQ(edge(dp), 60 - 10 * c.dontPass) << "point " << c.point;
  }
}

// What each behaviour makes of a server-set amount and of a removal, with the puck off and on.
TEST_F(StatusBehaviourTest, ServerSetAmountsAndRemovalsByBehaviour) {
  using Make = std::function<std::shared_ptr<BetsStatus_ScriptableObject>()>;
  // The type is passed as an empty tag, since it cannot be deduced otherwise. What comes back is a
  // factory, so each case builds its own behaviour object when it runs.
  auto make = [](auto tag) -> Make {
    using T = typename decltype(tag)::type;
    return [] { return std::make_shared<T>(); };
  };
  // `afterRemoval` is reached from `afterServer` and not from `start`, as both calls are made on
  // the same spot in turn.
  struct Case {
    const char *what;
    Make behaviour;
    S start;
    bool puckOn;
    S afterServer, afterRemoval;
  };
  // Where a call must change the status, the start differs from the result, as with the place bet
  // going from OFF to ON. In the don't pass row with a point, the server's call turns ON into Dark
  // and the removal then turns Dark into LOCKED. The two odds rows have no linked bet: ordinary
  // odds stay LOCKED without one, while the puck-label kind opens.
  const Case cases[] = {
      {"pass line, come-out", make(std::type_identity<BetsStatus_Scriptable_Contracted_Passline>{}), S::ON,
       false, S::ON, S::ON},
      {"pass line, point", make(std::type_identity<BetsStatus_Scriptable_Contracted_Passline>{}), S::ON, true,
       S::Contracted, S::ON},
      {"come number", make(std::type_identity<BetsStatus_Scriptable_Contracted_Come>{}), S::ON, false,
       S::Contracted, S::LOCKED},
      {"come number, point", make(std::type_identity<BetsStatus_Scriptable_Contracted_Come>{}), S::ON, true,
       S::Contracted, S::LOCKED},
      {"don't come number", make(std::type_identity<BetsStatus_Scriptable_Dark_DC>{}), S::LOCKED, false,
       S::Dark, S::Dark},
      {"don't pass, come-out", make(std::type_identity<BetsStatus_Scriptable_Dark_DontPassline>{}), S::Dark,
       false, S::ON, S::ON},
      {"don't pass, point", make(std::type_identity<BetsStatus_Scriptable_Dark_DontPassline>{}), S::ON, true,
       S::Dark, S::LOCKED},
      {"place", make(std::type_identity<BetsStatus_Scriptable_Basic_Place>{}), S::OFF, false, S::ON, S::ON},
      {"buy, point", make(std::type_identity<BetsStatus_Scriptable_Basic_Puck_Buy>{}), S::OFF, true, S::ON,
       S::ON},
      {"hardway", make(std::type_identity<BetsStatus_Scriptable_Basic_Hardways_Puck>{}), S::OFF, true, S::ON,
       S::ON},
      {"lay", make(std::type_identity<BetsStatus_Scriptable_Basic_Puck_Lay>{}), S::OFF, false, S::ON, S::ON},
      {"puck-label odds", make(std::type_identity<BetsStatus_Scriptable_Odds_PuckToggle>{}), S::LOCKED, false,
       S::ON, S::ON},
      {"odds", make(std::type_identity<BetsStatus_Scriptable_Odds>{}), S::LOCKED, true, S::LOCKED, S::LOCKED},
      {"field", make(std::type_identity<BetsStatus_Basic_Field>{}), S::ON, true, S::ON, S::ON},
      {"town", make(std::type_identity<BetsStatus_Scriptable_Town>{}), S::WIN, false, S::WIN, S::WIN},
  };
  for (const auto &c : cases) {
    // The puck is set before the spot is made and its start status applied, because some
    // behaviours read the point while a status is being set.
    SetPuck(c.puckOn ? 6 : 0);
    auto *spot = Spot(SpotOf("", "SPOT", Board_ID::Six, c.behaviour()));
    spot->Status_Controller.Set_BetStatus(c.start);
    // The flag passed always agrees with the puck, so a server flag that contradicts the point is
    // not covered by this table.
    spot->Status_Controller.Get_Bet_Server(c.puckOn);
    EXPECT_EQ(spot->Status_Controller.Get_Status(), c.afterServer) << c.what;
    spot->Status_Controller.Bet_Removed();
    EXPECT_EQ(spot->Status_Controller.Get_Status(), c.afterRemoval) << c.what;
  }
}

TEST_F(StatusBehaviourTest, StatusQuestions) {
  struct Case {
    S status;
    bool increase, decrease;
  };
  // Dark and Contracted are opposites: a Dark bet may be lowered but not raised, a Contracted one
  // raised but not lowered. ON and OFF allow both, WIN and LOCKED neither.
  const Case cases[] = {{S::ON, true, true},          {S::OFF, true, true},   {S::Dark, false, true},
                        {S::Contracted, true, false}, {S::WIN, false, false}, {S::LOCKED, false, false}};
  auto *come = Spot<BetsStatus_ScriptableObject>("COME 6", Board_ID::Six);
  auto *odds = Spot<BetsStatus_ScriptableObject>("COME 6 ODDS", Board_ID::Six);
  Link(come, odds);
  for (const auto &c : cases) {
    // The field is written directly, because a behaviour could turn the requested status into
    // another and some rows would then never be tried.
    odds->Status_Controller.Bet_Status = c.status;
    EXPECT_EQ(odds->Status_Controller.Can_Increase(), c.increase) << static_cast<int>(c.status);
    EXPECT_EQ(odds->Status_Controller.Can_Decrease(), c.decrease) << static_cast<int>(c.status);
    // An empty bet refuses its odds even in the rows where the status itself allows an increase.
    // With 10 on it, the answer is that of the status again.
    come->myChipValueWithoutVig = 0;
    EXPECT_FALSE(odds->Status_Controller.Can_IncreaseWithOdds()) << "odds without their bet";
    come->myChipValueWithoutVig = 10;
    EXPECT_EQ(odds->Status_Controller.Can_IncreaseWithOdds(), c.increase);
  }
}

} // namespace
