// The chip effects of a roll on the manual clock: where each winning bet's chip and stake go and which
// side's total they join, how long the presentation is told to wait, when the chips go, the hop board's
// totals, the don't side of a crapless table, and the dice state's tidying afterwards.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "round/PresentationWorld.h"
#include "session/ProtocolLog.h"
#include "table/InGame_Footer_Toggles.h"

namespace {

using platform::GameObject;
using platform::ui::Vector3;
using presentation_world::PresentationWorld;

// Drives a roll's chip effects and watches them on a clock moved by hand. Each test builds a
// PresentationWorld, sets the puck and dice where they matter, stakes or books bets, and then
// calls SetWinLoseAnimChip, which fills the totals and starts the flights. Bets must be in place
// before that call, because totals and the returned wait are read from it directly. Most timing
// checks come in pairs, just before and just after a moment, so a change to a delay shows up as a
// failure on one side. The two enums here name destinations that the routing test turns into
// coordinates.
enum class Goes { ComeChip, DCChip, Bottom, StaysOnItsBet };
enum class Stack { Stays, ToComeChip, ToComeTakenOff, ToDCTakenOff };

// Equality is defaulted, so the floats are compared exactly. That works because the expected
// totals in the table are whole numbers; a row with a fraction that binary floats can't hold would
// need a tolerance.
struct Totals {
  float come = 0, comeX = 0, dc = 0, dcX = 0, comeBar = 0, hop = 0, hopWin = 0;
  bool operator==(const Totals &) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints named totals
// rather than raw bytes.
void PrintTo(const Totals &t, std::ostream *os) {
  *os << "come " << t.come << ", comeX " << t.comeX << ", dc " << t.dc << ", dcX " << t.dcX << ", come bar "
      << t.comeBar << ", hop " << t.hop << ", hop win " << t.hopWin;
}
// The braces fill Totals by position, so the order here must follow the field order in Totals.
// Swapping two floats would still compile.
Totals TotalsOf(const ResultEffect &e) {
  return {e.comeAmount, e.comeXAmount, e.dcAmount, e.dcXAmount, e.comebarchip, e.hopAmount, e.hopwinAmount};
}

// Rows fill these fields by position, and only the nested totals use names. A new field belongs
// after the existing ones, or every row shifts.
struct Win {
  const char *spot;
  int stake;
  float commission;
  // The result is net of commission, while the text on the chip has it added back: LAY 10 with
  // result 19 and commission 1 shows 20, and BUY 4 with 39 and 1 shows 40.
  float result;
  int die1, die2;
  int point;          // the puck (0 off)
  int comeBar = 0;    // the come bar's stake
  int comeOnRoll = 0; // the stake of the come bet on the number rolled
  // What shows and where it goes.
  const char *text = "";
  const char *sprite = "";
  Goes goes = Goes::ComeChip;
  Stack stack = Stack::Stays;
  // Fields a row leaves out are expected to be zero, so a win that joins the wrong side fails on
  // two fields at once.
  Totals totals = {};
};

// One world per row keeps stakes, chips and clock from leaking between cases. A row checks the
// text, sprite and totals at once, the positions at 3.12 s, and the removal at 3.22 s.
TEST(ChipEffects, EachWinningBetRoutesItsChipItsStakeAndItsTotal) {
  // Some bets appear more than once because the roll or another stake changes their path. COME on
  // 7 puts stake and win together, 10 + 10 = 20, on the come bar total, while on 11 its stake
  // stays and just the win of 10 joins the come total. COME 6 on a 6 has its stake of 10 taken off
  // into comeX, unless the come bar also holds 10, in which case it stays. HOP 2-5 fills the hop
  // totals, but HOP 1-1 is treated like an ordinary bet.
  const Win wins[] = {
      {"COME", 10, 0, 10, 3, 4, 6, 0, 0, "10", "chip_5", Goes::ComeChip, Stack::ToComeChip, {.comeBar = 20}},
      {"COME 6",
       10,
       0,
       10,
       3,
       3,
       8,
       0,
       10,
       "10",
       "chip_5",
       Goes::ComeChip,
       Stack::ToComeTakenOff,
       {.come = 10, .comeX = 10}},
      {"COME 6", 10, 0, 10, 3, 3, 8, 10, 10, "10", "chip_5", Goes::ComeChip, Stack::Stays, {.come = 10}},
      {"COME 6 ODDS", 20, 0, 24, 3, 3, 8, 10, 10, "24", "chip_5", Goes::ComeChip, Stack::Stays, {.come = 24}},
      {"COME 6 ODDS",
       20,
       0,
       24,
       3,
       3,
       8,
       0,
       10,
       "24",
       "chip_5",
       Goes::ComeChip,
       Stack::ToComeTakenOff,
       {.come = 24, .comeX = 20}},
      {"LAY 10",
       20,
       1,
       19,
       3,
       4,
       0,
       0,
       0,
       "20",
       "chip_5",
       Goes::DCChip,
       Stack::ToDCTakenOff,
       {.dc = 20, .dcX = 20}},
      {"DC", 10, 0, 10, 1, 2, 0, 0, 0, "10", "chip_5", Goes::DCChip, Stack::Stays, {.dc = 10}},
      {"DC",
       10,
       0,
       10,
       6,
       6,
       0,
       0,
       0,
       "10",
       "chip_5",
       Goes::DCChip,
       Stack::ToDCTakenOff,
       {.dc = 10, .dcX = 10}},
      {"FIELD", 10, 0, 20, 2, 2, 0, 0, 0, "20", "chip_5", Goes::Bottom},
      {"PASS ODDS", 30, 0, 60, 2, 2, 4, 0, 0, "60", "chip_25", Goes::Bottom},
      {"HOP 2-5",
       5,
       0,
       75,
       2,
       5,
       0,
       0,
       0,
       "75",
       "chip_25",
       Goes::StaysOnItsBet,
       Stack::Stays,
       {.come = 75, .hop = 5, .hopWin = 75}},
      {"HOP 1-1", 5, 0, 150, 1, 1, 0, 0, 0, "150", "chip_100", Goes::ComeChip, Stack::Stays, {.come = 150}},
      {"PLACE 6", 12, 0, 14, 4, 2, 8, 0, 0, "14", "chip_5", Goes::ComeChip, Stack::Stays, {.come = 14}},
      {"BUY 4", 20, 1, 39, 2, 2, 8, 0, 0, "40", "chip_25", Goes::ComeChip, Stack::Stays, {.come = 39}},
      {"COME", 10, 0, 10, 5, 6, 0, 0, 0, "10", "chip_5", Goes::ComeChip, Stack::Stays, {.come = 10}},
      {"PLACE 8",
       1000,
       0,
       1200,
       4,
       4,
       6,
       0,
       0,
       "1200",
       "chip_1000",
       Goes::ComeChip,
       Stack::Stays,
       {.come = 1200}},
  };
  for (const auto &c : wins) {
    const std::string name = std::string(c.spot) + " on " + std::to_string(c.die1 + c.die2);
    SCOPED_TRACE(name);
    PresentationWorld w;
    // Both spots are added for every row, so the lookup by name below works whichever bet the row
    // uses.
    for (const char *extra : {"LAY 10", "BUY 4"})
      w.Add(extra);
    w.SetPuck(c.point);
    w.Roll(c.die1, c.die2);
    const int n = c.die1 + c.die2;
    if (c.comeBar > 0)
      w.Stake(w.Named("COME"), c.comeBar);
    // In the COME 6 rows this is the same spot that is staked again below. The expected comeX of
    // 10, not 20, relies on the second stake replacing the first.
    if (c.comeOnRoll > 0)
      w.Stake(w.Named("COME " + std::to_string(n)), c.comeOnRoll);
    ObjectDetails *spot = w.Named(c.spot);
    w.Stake(spot, c.stake, c.commission);
    // The commission mark is switched on by hand so that the later check that it is hidden can't
    // pass merely because it was never shown.
    if (c.commission > 0)
      spot->VigImage->gameObject()->SetActive(true);
    spot->BetResult = c.result;
    // Taken before the effects start, since this is the reference both for a chip that hasn't left
    // yet and for a stake that stays.
    const Vector3 chipAt = PresentationWorld::At(spot->ChipsImg->gameObject());

    EXPECT_FLOAT_EQ(w.effect()->SetWinLoseAnimChip(), 3.2f);
    EXPECT_EQ(TotalsOf(*w.effect()), c.totals);
    // The chip's name uses the net result, not the text it shows: the LAY 10 chip is looked up
    // with 19 although it reads 20.
    GameObject *win = w.EffectChip(std::string(c.spot) + "_" + ResultEffect::ChipText(c.result));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(PresentationWorld::ValueOf(win), c.text);
    EXPECT_EQ(PresentationWorld::SpriteOf(win), c.sprite);
    EXPECT_EQ(PresentationWorld::At(win), chipAt) << "a win shows on its bet first";

    // Every flight is over at 3.1 s: the chip at its side's chip, the stake where it went.
    w.world.RunFor(3.12);
    // The targets are read at 3.12 s, while the collection chips still stand where the wins
    // gather. A total leaves for the bottom at about 4 s, so reading them later would give other
    // positions.
    Vector3 target = chipAt;
    switch (c.goes) {
    case Goes::ComeChip:
      target = PresentationWorld::At(w.effect()->ComeChip.get());
      break;
    case Goes::DCChip:
      target = PresentationWorld::At(w.effect()->DCChip.get());
      break;
    case Goes::Bottom:
      // This is x 840 and y -20, just under the bottom edge and 120 to the left of where a flying
      // total ends.
      target = {960 - 120, -20, 0};
      break;
    case Goes::StaysOnItsBet:
      break;
    }
    const Vector3 at = PresentationWorld::At(win);
    EXPECT_NEAR(at.x, target.x, 0.01);
    EXPECT_NEAR(at.y, target.y, 0.01);
    const Vector3 comeChip = PresentationWorld::At(w.effect()->ComeChip.get());
    // The stake is followed separately from the win chip, through the spot's ParentObj, because
    // the two can part: PLACE 6 sends its win to the come chip and leaves its stake on the bet.
    Vector3 stackTarget = chipAt;
    switch (c.stack) {
    case Stack::Stays:
      break;
    case Stack::ToComeChip:
      stackTarget = comeChip;
      break;
    case Stack::ToComeTakenOff:
      // Stakes taken off on the come side gather 120 to the left of the come chip, so they don't
      // cover the winnings.
      stackTarget = comeChip + Vector3{-120, 0, 0};
      break;
    case Stack::ToDCTakenOff:
      stackTarget = PresentationWorld::At(w.effect()->DCXChip.get());
      break;
    }
    const Vector3 stackAt = PresentationWorld::At(spot->ParentObj);
    EXPECT_NEAR(stackAt.x, stackTarget.x, 0.01);
    EXPECT_NEAR(stackAt.y, stackTarget.y, 0.01);
    // Just the LAY 10 row meets both conditions. BUY 4 also has a commission, but its stake stays
    // on the bet.
    if (c.commission > 0 && c.goes == Goes::DCChip)
      EXPECT_FALSE(spot->VigImage->gameObject()->activeSelf()) << "a lay's commission goes with its chips";
    // The name is copied while the chip exists, because the pointer must not be used once the chip
    // has been removed.
    const std::string winName = win->name();
    EXPECT_EQ(w.EffectChip(winName), win) << "still shown";
    w.world.RunFor(0.1);
    EXPECT_EQ(w.EffectChip(winName), nullptr) << "gone after 3.2 s";
  }
}

// Separate worlds give the possible answers: 0 with no results, 3 when a loss is among them, and 3
// plus the win chip's stay time when there are just wins.
TEST(ChipEffects, TheAnswerIsNothingWithoutResultsThreeSecondsAfterALossElseThePathOfAWinChip) {
  {
    PresentationWorld nothing;
    nothing.Roll(3, 4);
    EXPECT_EQ(nothing.effect()->SetWinLoseAnimChip(), 0);
    // The seven collection chips are made anyway, hidden, and go after 5 s.
    for (const char *chip :
         {"ComeChip", "ComeXChip", "DCChip", "DCXChip", "HopWinChip", "HopLoseChip", "ComeChipObj"}) {
      ASSERT_NE(nothing.EffectChip(chip), nullptr) << chip;
      EXPECT_FALSE(nothing.EffectChip(chip)->activeSelf()) << chip;
    }
    // The steps add up to 3.45, 3.55, 4.95 and 5.05 s, one on either side of each removal at 3.5 s
    // and 5 s.
    nothing.world.RunFor(3.45);
    EXPECT_NE(nothing.EffectChip("HopWinChip"), nullptr);
    nothing.world.RunFor(0.1);
    EXPECT_EQ(nothing.EffectChip("HopWinChip"), nullptr) << "the hop win's stake chip goes after 3.5 s";
    nothing.world.RunFor(1.4);
    EXPECT_NE(nothing.EffectChip("ComeChip"), nullptr);
    nothing.world.RunFor(0.1);
    for (const char *chip : {"ComeChip", "ComeXChip", "DCChip", "DCXChip", "HopLoseChip", "ComeChipObj"})
      EXPECT_EQ(nothing.EffectChip(chip), nullptr) << chip;
  }
  {
    PresentationWorld mixed;
    mixed.Roll(3, 3);
    // The first element spells out std::pair so that the list's type can be deduced, and its 14.0f
    // makes the second member a float. The mix holds a win, a loss and a zero result, and the
    // single loss is enough to bring the answer down from 3.2 to 3.
    for (auto [name, result] : {std::pair{"PLACE 6", 14.0f}, {"FIELD", -10.0f}, {"PLACE 8", 0.0f}})
      mixed.Booked(name, 12, result);
    EXPECT_FLOAT_EQ(mixed.effect()->SetWinLoseAnimChip(), 3);
  }
  // Timings set on the scene are the ones used.
  PresentationWorld tuned;
  // Set before the effects start. With 0.7 the answer is 3 + 0.7 = 3.7, where the default gives
  // 3.2.
  tuned.presentation.timings->winchip_stay_time = 0.7f;
  tuned.Roll(3, 3);
  tuned.Booked("PLACE 6", 12, 14);
  EXPECT_FLOAT_EQ(tuned.effect()->SetWinLoseAnimChip(), 3.7f);
}

// The timeline checked is: hidden at 3.18 s, shown at 3.22 s, still in place and silent at 3.98 s,
// sounded by 4.02 s, and at the bottom by 4.54 s.
TEST(ChipEffects, ATotalShowsAfterItsChipsArriveThenFliesToTheBottomWithTheWinSound) {
  PresentationWorld w;
  w.Roll(4, 2);
  w.Booked("PLACE 6", 12, 14);
  w.world.Frame();
  const double start = platform::Time::time();
  w.effect()->SetWinLoseAnimChip();
  GameObject *total = w.effect()->ComeChip.get();
  const Vector3 comeBar = PresentationWorld::At(w.hub->ComeBar->gameObject());
  EXPECT_EQ(PresentationWorld::At(total), comeBar);
  w.world.RunFor(3.18);
  EXPECT_FALSE(total->activeSelf());
  w.world.RunFor(0.04);
  EXPECT_TRUE(total->activeSelf());
  EXPECT_EQ(PresentationWorld::ValueOf(total), "14");
  EXPECT_EQ(w.sounds->Count("ChipsWin"), 0);
  w.world.RunFor(0.76);
  EXPECT_EQ(PresentationWorld::At(total), comeBar) << "it shows 0.8 s where it gathered";
  w.world.RunFor(0.04);
  ASSERT_EQ(w.sounds->Count("ChipsWin"), 1);
  // The sound belongs at 3.2 + 0.8 = 4.0 s. The recorded time comes from the clock, so it is
  // compared with the start time and given a small tolerance.
  EXPECT_NEAR(w.sounds->played.back().first - start, 4.0, 0.021);
  w.world.RunFor(0.52);
  const Vector3 at = PresentationWorld::At(total);
  EXPECT_NEAR(at.x, 960, 0.01);
  EXPECT_NEAR(at.y, -20, 0.01);
}

// A field win flies straight to the bottom and joins no total, so its sound comes at 3.2 s instead
// of 4.0 s. Running on to 6.22 s shows that no second sound follows.
TEST(ChipEffects, AWinningLineBetPlaysTheWinSoundWhenItsChipIsPaid) {
  PresentationWorld w;
  w.Roll(5, 6);
  w.Booked("FIELD", 10, 10);
  w.effect()->SetWinLoseAnimChip();
  w.world.RunFor(3.18);
  EXPECT_EQ(w.sounds->Count("ChipsWin"), 0);
  w.world.RunFor(0.04);
  EXPECT_EQ(w.sounds->Count("ChipsWin"), 1);
  w.world.RunFor(3);
  EXPECT_EQ(w.sounds->Count("ChipsWin"), 1) << "no total of its own";
}

TEST(ChipEffects, TheHopBoardsLossesJumpOffTheTop) {
  PresentationWorld w;
  w.Roll(3, 4);
  // The stakes are booked as negative results. HOP 2-5 and HORN BET make 5 + 4 = 9, and the 5 on
  // HOP 1-1 is left out.
  for (auto [name, stake] : {std::pair{"HOP 2-5", 5}, {"HORN BET", 4}, {"HOP 1-1", 5}}) {
    w.Booked(name, stake, static_cast<float>(-stake));
  }
  EXPECT_FLOAT_EQ(w.effect()->SetWinLoseAnimChip(), 3);
  // The hop on 1-1 counts as an ordinary bet.
  EXPECT_EQ(w.effect()->hoploseAmount, 9);
  GameObject *lost = w.effect()->HopLoseChip.get();
  ASSERT_TRUE(lost->activeSelf());
  EXPECT_EQ(PresentationWorld::ValueOf(lost), "9");
  EXPECT_EQ(PresentationWorld::SpriteOf(lost), "chip_5");
  const Vector3 start = PresentationWorld::At(lost);
  const Vector3 button = PresentationWorld::At(w.hub->OpenHopBetsHalf);
  EXPECT_NEAR(start.x, button.x - 60, 0.01);
  w.world.RunFor(0.98);
  EXPECT_EQ(PresentationWorld::At(lost), start) << "it waits 1 s";
  // The clock is now at 3.02 s, when the jump is over and the chip rests 60 above the top edge.
  w.world.RunFor(2.04);
  const Vector3 end = PresentationWorld::At(lost);
  EXPECT_NEAR(end.x, 960, 0.01);
  EXPECT_NEAR(end.y, 1080 + 60, 0.01);
}

TEST(ChipEffects, TheHopBoardsWinsGatherTheirStakesOnItsChipAndTheirWinningsOnTheComeSide) {
  PresentationWorld wins;
  wins.Roll(2, 5);
  wins.Booked("HOP 2-5", 5, 37.5f);
  // A zero result counts as neither won nor lost, so the stake chip below reads 5 and not 9.
  wins.Booked("HORN BET", 4, 0);
  wins.effect()->SetWinLoseAnimChip();
  GameObject *stakes = wins.effect()->HopWinChip.get();
  ASSERT_TRUE(stakes->activeSelf());
  EXPECT_EQ(PresentationWorld::ValueOf(stakes), "5");
  // Unlike an ordinary win chip, the hop win's chip is named by its amount alone, with no bet name
  // in front.
  GameObject *paid = wins.EffectChip(ResultEffect::ChipText(37.5f));
  ASSERT_NE(paid, nullptr);
  EXPECT_EQ(PresentationWorld::ValueOf(paid), "37.50") << "a hop win keeps its cents";
  EXPECT_FLOAT_EQ(wins.effect()->comeAmount, 37.5f);
  wins.world.RunFor(2.1);
  const Vector3 beside = PresentationWorld::At(paid), hopChip = PresentationWorld::At(stakes);
  EXPECT_NEAR(beside.x, hopChip.x + 30, 0.01);
  EXPECT_NEAR(beside.y, hopChip.y + 30, 0.01);
  wins.world.RunFor(1.2);
  // The text is parsed back to a number, so this checks that the half survives without fixing how
  // many decimals the total shows.
  EXPECT_FLOAT_EQ(std::stof(PresentationWorld::ValueOf(wins.effect()->ComeChip.get())), 37.5f);
}

TEST(ChipEffects, ACraplessTablesDontSideMovesOnceAsOneTotal) {
  PresentationWorld w({.crapless = true});
  w.Add("LAY 10");
  w.Roll(3, 4);
  w.Booked("LAY 10", 20, 19, 1);
  w.Booked("DC 6", 10, 10);
  w.effect()->SetWinLoseAnimChip();
  // Both don't-side chips sit beside the come bar; the winnings join the stakes taken off.
  const Vector3 beside = PresentationWorld::At(w.hub->ComeBar->gameObject()) + Vector3{60, 0, 0};
  EXPECT_EQ(PresentationWorld::At(w.effect()->DCChip.get()), beside);
  EXPECT_EQ(PresentationWorld::At(w.effect()->DCXChip.get()), beside);
  EXPECT_EQ(w.effect()->dcAmount, 0);
  // The winnings count with the lay's commission added back, (19 + 1) + 10 = 30, and the stakes
  // taken off are 20 + 10 = 30. Together they make 60, and dcAmount is left at 0 so that the win
  // isn't shown twice.
  EXPECT_EQ(w.effect()->dcXAmount, 30 + 30);
  w.world.RunFor(3.3);
  EXPECT_FALSE(w.effect()->DCChip->activeSelf());
  EXPECT_TRUE(w.effect()->DCXChip->activeSelf());
  EXPECT_EQ(PresentationWorld::ValueOf(w.effect()->DCXChip.get()), "60");
  w.world.RunFor(1);
  // By 4.3 s a separate winnings total would have sounded as well, so a count of one confirms the
  // single move.
  EXPECT_EQ(w.sounds->Count("ChipsWin"), 1);
}

TEST(ChipEffects, TheDontComeBarWinningOnAThreeKeepsItsChipsAndSaysSo) {
  std::vector<std::string> lines;
  Velmora::Debug::IsOn = true;
  // The sink holds a reference to the local list, so it must be replaced before the test returns.
  Velmora::Debug::SetSink([&](const std::string &line) { lines.push_back(line); });
  PresentationWorld w;
  w.Roll(1, 2);
  w.Booked("DC", 10, 10);
  w.effect()->SetWinLoseAnimChip();
  // Logging is global state. It is restored before the assertions because ASSERT_EQ leaves the
  // test on failure, and later tests would then write to a list that no longer exists.
  Velmora::Debug::IsOn = false;
  Velmora::Debug::ResetSink();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines.front().find("DC won"), std::string::npos);
}

TEST(ChipEffects, TheComeBetOnTheNumberMatchesTheBarUnlessItIsThePoint) {
  struct Case {
    int point, roll, comeBar, comeOnRoll;
    bool matched;
  };
  // A match needs the puck on another number and equal stakes: with the point on 6 and a roll of
  // 8, 10 against 10 matches, while 10 against 15 doesn't.
  const Case cases[] = {
      {6, 8, 10, 10, true},
      {6, 8, 10, 15, false},
      {6, 6, 10, 10, false}, // the point
      {0, 8, 10, 10, false}, // the puck off
  };
  for (const auto &c : cases) {
    PresentationWorld w;
    w.SetPuck(c.point);
    w.Roll(c.roll / 2, c.roll - c.roll / 2);
    if (c.comeBar > 0)
      w.Stake(w.Named("COME"), c.comeBar);
    if (c.comeOnRoll > 0)
      w.Stake(w.Named("COME " + std::to_string(c.roll)), c.comeOnRoll);
    w.effect()->SetWinLoseAnimChip();
    EXPECT_EQ(w.effect()->isComeMatched, c.matched) << c.point << " " << c.roll << " " << c.comeOnRoll;
  }
}

TEST(ChipEffects, ComeOddsOnTheNumberRolledAreClearedWhileBetsAreNotWorking) {
  PresentationWorld w;
  auto *toggles = w.hub->gameObject()->AddComponent<InGame_Footer_Toggles>();
  toggles->betsOnValue = false;
  w.hub->FooterToggles = toggles;
  w.SetPuck(6);
  w.Roll(4, 4);
  // The odds are staked without a result, so what clears them at 2.2 s is the switched-off bets,
  // not a win or a loss.
  w.Stake(w.Named("COME 8 ODDS"), 20);
  w.effect()->SetWinLoseAnimChip();
  w.world.RunFor(2.18);
  EXPECT_EQ(w.Named("COME 8 ODDS")->myChipValue(), 20);
  w.world.RunFor(0.04);
  EXPECT_EQ(w.Named("COME 8 ODDS")->myChipValue(), 0);
}

TEST(ChipEffects, EndingTheEffectsStopsTheirTotalsAndTakesTheirChips) {
  PresentationWorld w;
  w.Roll(4, 2);
  w.Booked("PLACE 6", 12, 14);
  w.effect()->SetWinLoseAnimChip();
  w.world.RunFor(1);
  w.effect()->EndEffects();
  w.world.Frame();
  EXPECT_EQ(w.EffectChip("ComeChip"), nullptr);
  EXPECT_EQ(w.EffectChip("PLACE 6_14"), nullptr);
  // This runs to about 5 s, past the 4.0 s at which the total would have sounded, so a callback
  // left pending would be caught here.
  w.world.RunFor(4);
  EXPECT_EQ(w.sounds->Count("ChipsWin"), 0);
  EXPECT_TRUE(w.world.Errors().empty());
}

} // namespace
