// The dice view on the manual clock: how long each part of a roll takes in each mode, which face each
// die shows, what a mode changed between the parts does, the net on the strip in the table's money
// format, and where the dice rest on screens of any size.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Screen.h"
#include "round/PresentationWorld.h"
#include "table/GameMenu_VerticalBar.h"

namespace {

using presentation_world::PresentationWorld;
using Tovarin::InGame::DiceAnimations::DiceAnim;
using Tovarin::InGame::DiceAnimations::DiceAnimationSettings;
using Mode = Tovarin::InGame::DiceAnimations::DiceAnimationType;

DiceAnimationSettings RollOf(int die1, int die2, float net = 0) {
  DiceAnimationSettings roll;
  roll.DiceNumber1 = die1;
  roll.DiceNumber2 = die2;
  roll.WinLoss = net;
  return roll;
}

// Plays one part and answers when it reported, in seconds after the call (none when it did not).
struct PartClock {
  PresentationWorld &w;
  std::vector<std::pair<DiceAnim, double>> reports;
  double started = 0;
  void Play(const DiceAnimationSettings &roll, Mode mode, DiceAnim part, bool resetPrev) {
    started = w.world.Now();
    w.view()->PlayAnimation(
        roll, mode,
        [this](const DiceAnimationSettings &, DiceAnim done) {
          reports.emplace_back(done, std::round((w.world.Now() - started) * 100) / 100);
        },
        part, resetPrev);
  }
};

std::string Face(const platform::ui::Image *image) { return image->sprite; }

TEST(DiceView, EachPartTakesItsTimeAndTheFacesFollowTheMode) {
  struct Case {
    Mode mode;
    double start, end;
    const char *die1, *die2; // what the flown dice or the strip's faces show for a roll of 2 and 5
  };
  const Case cases[] = {
      {Mode::Default, 0.7, 1.0, "dice_red_5", "dice_red_2"},
      {Mode::Turbo, 0.5, 0.5, "dice_red_2", "dice_red_5"},
  };
  for (const auto &c : cases) {
    PresentationWorld w;
    PartClock clock{w};
    clock.Play(RollOf(2, 5, 20), c.mode, DiceAnim::Start, true);
    w.world.RunFor(3);
    clock.Play(RollOf(2, 5, 20), c.mode, DiceAnim::End, false);
    const double startReport = clock.reports.empty() ? -1 : clock.reports.front().second;
    w.world.RunFor(3);
    ASSERT_EQ(clock.reports.size(), 2u);
    EXPECT_EQ(clock.reports[0].first, DiceAnim::Start);
    EXPECT_DOUBLE_EQ(startReport, c.start);
    EXPECT_EQ(clock.reports[1].first, DiceAnim::End);
    EXPECT_DOUBLE_EQ(clock.reports[1].second, c.end);
    auto *view = w.view();
    const bool turbo = c.mode == Mode::Turbo;
    EXPECT_EQ(Face(turbo ? view->Die1_Turbo : view->Die1), c.die1);
    EXPECT_EQ(Face(turbo ? view->Die2_Turbo : view->Die2), c.die2);
  }
}

TEST(DiceView, TheDefaultDiceLandOnTheStripThenRestAgain) {
  PresentationWorld w;
  auto *view = w.view();
  const auto restAt = PresentationWorld::At(view->Dice1);
  view->PlayAnimation(RollOf(6, 6, -5), Mode::Default, nullptr, DiceAnim::Start, true);
  w.world.RunFor(0.25);
  EXPECT_FALSE(view->TurboPanel->activeSelf()) << "the strip shows once the dice have landed";
  EXPECT_TRUE(view->leftCollider->isTrigger);
  EXPECT_TRUE(view->dice1_Rb->isKinematic());
  EXPECT_FALSE(view->Dice1_BoxCollider->enabled());
  w.world.RunFor(0.5);
  EXPECT_TRUE(view->TurboPanel->activeSelf());
  EXPECT_FALSE(view->Die1_Turbo->gameObject()->activeSelf()) << "the flown dice stand in the strip's faces";
  EXPECT_EQ(PresentationWorld::At(view->Dice1), PresentationWorld::At(view->Die1_Turbo->gameObject()));
  EXPECT_EQ(PresentationWorld::At(view->Dice2), PresentationWorld::At(view->Die2_Turbo->gameObject()));
  EXPECT_EQ(w.sounds->Count("DiceRoll"), 1);

  view->PlayAnimation(RollOf(6, 6, -5), Mode::Default, nullptr, DiceAnim::End, false);
  w.world.RunFor(1.1);
  EXPECT_FALSE(view->TurboPanel->activeSelf());
  EXPECT_EQ(PresentationWorld::At(view->Dice1), restAt);
  EXPECT_FALSE(view->dice1_Rb->isKinematic());
  EXPECT_TRUE(view->Dice1_BoxCollider->enabled());
  EXPECT_FALSE(view->CurrentAnim->IsPlayingAnim);
}

TEST(DiceView, OnTheRollsTabTheDiceGoHomeAndShrinkInTheSecondHalfOfTheEnd) {
  PresentationWorld w;
  auto *view = w.view();
  auto *bar = w.hub->gameObject()->AddComponent<GameMenu_VerticalBar>();
  w.hub->VerticalBar = bar;
  bar->currentTabIndex = GameMenu_VerticalBar::ROLLINDEX;
  platform::ui::RectOf(view->dice1clone)->set_position({1800, 1000, 0});
  view->PlayAnimation(RollOf(3, 4), Mode::Default, nullptr, DiceAnim::Start, true);
  w.world.RunFor(1);
  view->PlayAnimation(RollOf(3, 4), Mode::Default, nullptr, DiceAnim::End, false);
  w.world.RunFor(0.5);
  const auto landed = PresentationWorld::At(view->Dice1);
  w.world.RunFor(0.44);
  const auto late = PresentationWorld::At(view->Dice1);
  EXPECT_NEAR(late.x, 1800, 30);
  EXPECT_NEAR(late.y, 1000, 30);
  EXPECT_NE(late.x, landed.x);
  EXPECT_NEAR(platform::ui::RectOf(view->Dice1)->localScale().x, 0.4f, 0.01f);
  // Then they jump back to their resting place at full size.
  w.world.RunFor(0.1);
  EXPECT_NEAR(PresentationWorld::At(view->Dice1).x, -240, 0.01);
  EXPECT_EQ(platform::ui::RectOf(view->Dice1)->localScale().x, 1.0f);
}

TEST(DiceView, AModeChangedBetweenThePartsForceStopsTheOldOne) {
  PresentationWorld w;
  PartClock clock{w};
  auto *view = w.view();
  clock.Play(RollOf(1, 3, 10), Mode::Default, DiceAnim::Start, true);
  w.world.RunFor(1);
  ASSERT_TRUE(view->DefaultAnim->IsPlayingAnim);
  // Turbo is switched on while the call plays: the default dice go back to rest, turbo ends the roll.
  clock.Play(RollOf(1, 3, 10), Mode::Turbo, DiceAnim::End, false);
  EXPECT_FALSE(view->DefaultAnim->IsPlayingAnim);
  EXPECT_NEAR(PresentationWorld::At(view->Dice1).x, -240, 0.01);
  w.world.RunFor(1);
  ASSERT_EQ(clock.reports.size(), 2u);
  EXPECT_EQ(clock.reports[1], (std::pair<DiceAnim, double>{DiceAnim::End, 0.5}));
  EXPECT_FALSE(view->TurboPanel->activeSelf());
  // The turbo mode stays marked playing; the next roll's start stops it first, and a forced stop
  // calls nothing back.
  EXPECT_TRUE(view->TurboAnim->IsPlayingAnim);
  clock.Play(RollOf(4, 4), Mode::Turbo, DiceAnim::Start, true);
  view->StopAllAnim();
  w.world.RunFor(1);
  EXPECT_EQ(clock.reports.size(), 2u);
  EXPECT_FALSE(view->TurboPanel->activeSelf());
}

TEST(DiceView, TheNetIsWrittenInTheTablesMoneyFormatOnItsColour) {
  struct Case {
    bool wholeUnits;
    float net;
    const char *text;
    const char *colour; // green, red or white
  };
  const Case cases[] = {
      {true, 20, "+20", "green"},      {true, -10, "-10", "red"},        {true, 0, "", "white"},
      {false, 7.5f, "+7.50", "green"}, {false, -12.5f, "-12.50", "red"}, {true, 1250, "+1,250", "green"},
      {false, 0, "", "white"},         {false, 20, "+20.00", "green"},
  };
  for (const auto &c : cases) {
    PresentationWorld w({.wholeUnits = c.wholeUnits});
    w.view()->SetWinAndBackgroundTurbo(c.net);
    const platform::ui::Color expected = std::string(c.colour) == "green" ? w.palette->greenColor
                                         : std::string(c.colour) == "red" ? w.palette->redColor
                                                                          : w.palette->whiteColor;
    EXPECT_EQ(w.view()->RoundResult_Turbo->text, c.text) << c.net;
    EXPECT_EQ(w.view()->RoundResult_Turbo->color, expected) << c.net;
    EXPECT_EQ(w.view()->Background_Turbo->color, expected) << c.net;
  }
  // A long net shrinks to one line inside the strip.
  PresentationWorld w({.wholeUnits = false});
  w.view()->SetWinAndBackgroundTurbo(123456.75f);
  const auto *net = w.view()->RoundResult_Turbo;
  EXPECT_LE(net->preferredWidth(), net->rectTransform()->rect().width);
}

TEST(DiceView, TheDiceRestOffTheLeftEdgeInCanvasUnitsOnEveryScreen) {
  struct Case {
    int width, height;
    float x, y1, y2;
  };
  // A 1280 x 720 window is 1920 x 1080 canvas units; a wider one shows more width.
  const Case cases[] = {
      {1920, 1080, -240, 633.6f, 446.4f},
      {1280, 720, -240, 633.6f, 446.4f},
      {2560, 1080, -320, 633.6f, 446.4f},
  };
  for (const auto &c : cases) {
    {
      PresentationWorld w;
      platform::ui::Screen::SetSize(c.width, c.height);
      w.world.Frame();
      // The dice go back to rest at the end of every roll, on the screen as it is then.
      w.view()->DefaultAnim->ResetDice();
      const auto die1 = PresentationWorld::At(w.view()->Dice1), die2 = PresentationWorld::At(w.view()->Dice2);
      EXPECT_NEAR(die1.x, c.x, 0.01) << c.width;
      EXPECT_NEAR(die1.y, c.y1, 0.01) << c.width;
      EXPECT_NEAR(die2.x, c.x, 0.01) << c.width;
      EXPECT_NEAR(die2.y, c.y2, 0.01) << c.width;
    }
  }
}

TEST(DiceView, FacesOutsideOneToSixShowTheNearest) {
  PresentationWorld w;
  w.view()->SetDicesTo(0, 9);
  EXPECT_EQ(Face(w.view()->Die1), "dice_red_1");
  EXPECT_EQ(Face(w.view()->Die2), "dice_red_6");
  w.view()->SetTurboDicesTo(-3, 7);
  EXPECT_EQ(Face(w.view()->Die1_Turbo), "dice_red_1");
  EXPECT_EQ(Face(w.view()->Die2_Turbo), "dice_red_6");
}

} // namespace
