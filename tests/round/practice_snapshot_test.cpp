// A practice round as a player sees it, written to build/tests: seated, chips on, the dice with the
// stickman's caption, and after the result with the header's bankroll booked.

#include <gtest/gtest.h>

#include <string>

#include "PracticeWorld.h"
#include "platform/ui/Text.h"
#include "round/GameManager_Task_UI_Guest_RoundResult.h"
#include "table/InGame_GameSettings.h"
#include "table/InGame_Message_Manager.h"

namespace {

using practice_world::PracticeWorld;

TEST(PracticeSnapshot, ARoundFromTheSeatToItsResult) {
  PracticeWorld w("Money");
  w.hub()->gameSettings->SetShortCalls();
  ASSERT_TRUE(w.UntilBettingOpen());
  w.Snapshot("practice_seated.png");

  w.PickChip(ChipType::c25);
  w.Click(w.Middle("PASSLINE"));
  w.Click(w.Middle("PLACE 6"));
  w.world->RunFor(0.5);
  w.Snapshot("practice_chips_on.png");
  EXPECT_EQ(w.hub()->GameStatistic->_bankroll->text, "1,500");

  auto *task = dynamic_cast<GameManager_Task_UI_Guest_RoundResult *>(
      w.game()->CurrentController->RoundResult->UITask);
  w.Roll(5, 6);
  w.PressRollButton();
  ASSERT_TRUE(w.world->RunUntil([&] { return task->Debug_TaskOn == RoundResultOn::CallSound; }, 30));
  w.world->RunFor(0.3);
  EXPECT_EQ(w.game()->Message->shownText, "Yo 11, pay the line");
  w.Snapshot("practice_dice_caption.png");

  ASSERT_TRUE(w.UntilBettingOpen());
  w.world->RunFor(0.5);
  // The line won 25; the place 6 has no decision on an 11.
  EXPECT_EQ(w.hub()->GameStatistic->_bankroll->text, "1,525");
  w.Snapshot("practice_after_result.png");
}

} // namespace
