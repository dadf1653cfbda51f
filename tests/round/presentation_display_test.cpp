// What the player sees of a roll, drawn as the window draws it: the result strip after a default roll,
// the turbo strip at an exact-payout table, chips in flight, and the manual roll picker. Each test
// writes its picture beside the test executables (build/tests) and checks the pixels a player reads.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "round/PresentationWorld.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/ModalQueueBehaviour.h"
#include "ui/ModalScene.h"

namespace {

using presentation_world::PresentationWorld;
using Tovarin::InGame::DiceAnimations::DiceAnim;
using Tovarin::InGame::DiceAnimations::DiceAnimationSettings;
using Tovarin::InGame::DiceAnimations::DiceAnimationType;

int Red(std::uint32_t px) { return (px >> 16) & 0xFF; }
int Green(std::uint32_t px) { return (px >> 8) & 0xFF; }
int Blue(std::uint32_t px) { return px & 0xFF; }

struct Frame {
  platform::render::FrameBuffer buffer{1920, 1080};
  explicit Frame(TestWorld &world) {
    buffer.Clear(0xFF000000u);
    platform::render::UIRenderer().Draw(world.scene(), buffer);
  }
  // Pixels in a rectangle of canvas units (y up) that pass the test.
  template <class Test> int Count(float x0, float y0, float x1, float y1, Test test) const {
    int n = 0;
    for (int y = static_cast<int>(1080 - y1); y < static_cast<int>(1080 - y0); ++y)
      for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x)
        n += test(buffer.PixelAt(x, y)) ? 1 : 0;
    return n;
  }
};

bool IsGreen(std::uint32_t px) { return Green(px) > 150 && Red(px) < 120 && Blue(px) < 140; }
bool IsRed(std::uint32_t px) { return Red(px) > 170 && Green(px) < 90 && Blue(px) < 90; }
bool IsWhite(std::uint32_t px) { return Red(px) > 225 && Green(px) > 225 && Blue(px) > 225; }

DiceAnimationSettings RollOf(int die1, int die2, float net) {
  DiceAnimationSettings roll;
  roll.DiceNumber1 = die1;
  roll.DiceNumber2 = die2;
  roll.WinLoss = net;
  return roll;
}

TEST(PresentationSnapshot, TheStripAfterADefaultRollShowsTheDiceAndTheNetInGreen) {
  PresentationWorld w;
  w.view()->PlayAnimation(RollOf(2, 5, 20), DiceAnimationType::Default, nullptr, DiceAnim::Start, true);
  w.world.RunFor(0.8);
  w.Snapshot("presentation_strip_default.png");
  Frame frame(w.world);
  // The strip stands in the middle: the two red dice on its left, "+20" in green on its right.
  EXPECT_EQ(w.view()->RoundResult_Turbo->text, "+20");
  EXPECT_GT(frame.Count(760, 480, 960, 600, IsRed), 4000);
  EXPECT_GT(frame.Count(980, 480, 1180, 600, IsGreen), 600);
}

TEST(PresentationSnapshot, TheTurboStripAtAnExactTableShowsTheFacesAndTheCents) {
  PresentationWorld w({.wholeUnits = false});
  w.view()->PlayAnimation(RollOf(6, 3, -12.5f), DiceAnimationType::Turbo, nullptr, DiceAnim::Start, true);
  w.world.RunFor(0.2);
  w.Snapshot("presentation_strip_turbo.png");
  Frame frame(w.world);
  EXPECT_EQ(w.view()->RoundResult_Turbo->text, "-12.50");
  EXPECT_GT(frame.Count(760, 480, 960, 600, IsRed), 4000);
  EXPECT_GT(frame.Count(980, 480, 1180, 600, IsRed), 600);
}

TEST(PresentationSnapshot, ChipsInFlightShowAWinALossAndAHopLoss) {
  PresentationWorld w;
  w.Booked("PLACE 6", 12, 14);
  w.Booked("FIELD", 25, -25);
  w.Booked("HOP 2-5", 5, -5);
  w.Roll(4, 2);
  w.effect()->SetWinLoseAnimChip();
  // The losses on their way to the house while the win shows on its bet.
  w.world.RunFor(0.5);
  w.Snapshot("presentation_chips_losses.png");
  // The win on its way to its bet's side, the hop loss jumping off the top.
  w.world.RunFor(1);
  w.Snapshot("presentation_chips_in_flight.png");
  // The win chip is between the stickman and its spot, the hop loss on its way off the top.
  platform::GameObject *win = w.EffectChip("PLACE 6_14");
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(PresentationWorld::ValueOf(win), "14");
  platform::GameObject *hopLoss = w.EffectChip("HopLoseChip");
  ASSERT_NE(hopLoss, nullptr);
  EXPECT_TRUE(hopLoss->activeSelf());
  EXPECT_EQ(PresentationWorld::ValueOf(hopLoss), "5");
}

TEST(PresentationSnapshot, TheManualRollPickerWithTwoFacesPicked) {
  PresentationWorld w;
  ModalScene dialogs = BuildModalScene(w.canvasObject);
  w.dice->UsePicker(dialogs.rollPicker);
  w.world.Frame();
  dialogs.holder->showRollScreen(nullptr, nullptr, 1);
  ASSERT_TRUE(w.world.RunUntil([&] { return dialogs.queue->modalWindow() != nullptr; }, 2));
  w.world.RunFor(1);
  dialogs.rollPicker.faces1[3]->set_isOn(true);
  dialogs.rollPicker.faces2[1]->set_isOn(true);
  w.world.Frame();
  w.Snapshot("presentation_manual_roll_picker.png");
  EXPECT_TRUE(dialogs.rollPicker.confirm->interactable);
  EXPECT_EQ(w.dice->value1, 4);
  EXPECT_EQ(w.dice->value2, 2);
}

} // namespace
