/*
 * Sets up two table states, a place win and a roll history, and writes screenshots of the dialogs
 * they lead to. Each test checks that its dialog is open before the shot, so a picture of an empty
 * table fails instead of passing unnoticed.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "TableWorld.h"
#include "bets/BettingRules.h"
#include "bets/CommonPayouts.h"
#include "bets/MinMax.h"
#include "bets/betsCalculation.h"
#include "platform/store/PlayerPrefs.h"
#include "table/InGame_ComboBets.h"
#include "table/InGame_Modal_ComboBets.h"
#include "ui/ModalBehaviour_Simple.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/ModalQueueBehaviour.h"

using table_world::TableWorld;

namespace {

TEST(WinsSnapshots, APlaceWinPanel) {
  TableWorld w;
  platform::PlayerPrefs::SetInt("DealerHelp", 1);
  w.SitPrivate(TableWorld::TableRecord(), nullptr);
  w.hub()->gameSettings->SetMsg(true);
  w.hub()->GameStatistic->SetBankroll(5000);
  BettingRules::ins->SetPuckToggle(8, true, true);
  w.Settle();
  // Only the place 6 is decided by the roll: the point is 8, so the pass line and the place 8 stay
  // up.
  for (auto [name, stake] : {std::pair{"PLACE 6", 12}, std::pair{"PLACE 8", 12}, std::pair{"PASSLINE", 10}})
    MinMax::DirectlySetChipToIt(w.Spot(name), stake, Bet_Modifier_From::Server);
  w.dice()->number = 2;
  // The 6 comes as 2-4 and not 3-3.
  w.dice()->number1 = 4;
  betsUtilities::betsCalculation::WinningAmount = betsUtilities::betsCalculation::LosingAmount = 0;
  CommonPayouts::ins->GetCommonPayOut();
  w.world.RunFor(0.5);
  BettingRules::ins->SetPuckToggle(6, true, false);
  // Long enough for the panel's 0.3 s hand-over and for the window to finish opening before it is
  // drawn.
  w.world.RunFor(1.5);
  const auto *window = ModalQueueBehaviour::modalBehaviours.at(UIModal::Type::WIN);
  ASSERT_TRUE(window->isOpen());
  EXPECT_EQ(window->modalMessage->Title, "NICE HIT ON YOUR PLACE 6");
  w.WriteShots("wins_place_panel");
}

TEST(WinsSnapshots, ThePredictionDialog) {
  TableWorld w;
  w.SitPrivate(TableWorld::TableRecord(), nullptr);
  InGame_ComboBets *counters = w.hub()->GameComboBets;
  // The dialog exposes its distribution as const, while the test has to fill it with rolls.
  auto *distribution = const_cast<InGame_RollDistribution *>(counters->ModalComeBets->rollDistribution);
  const int rolls[] = {7, 6, 8,  5, 9, 4, 10, 6,  8, 7, 11, 2, 3, 6,
                       9, 8, 12, 7, 5, 6, 8,  10, 4, 7, 9,  6, 3, 11};
  bool puckOn = false;
  for (int total : rolls) {
    w.hub()->RollsTab_Core_->AdditionalPages += 1;
    // Takes the puck as it stood before this roll, so puckOn must be updated last.
    distribution->AddValue(total, puckOn);
    counters->AddRollNumber(total, 1, true);
    // With the puck off, a total from 4 to 10 other than 7 turns it on; once on, only a 7 turns it
    // off. The opening 7 leaves it off, the 6 sets it, and the next 7 clears it.
    puckOn = puckOn ? total != 7 : total != 7 && total >= 4 && total <= 10;
  }
  counters->ModalComeBets->CalculateNormalRolls();
  ModalContainerBehaviour::ins->modal_RollStatistics.Show();
  w.world.RunFor(1.5);
  ASSERT_TRUE(counters->ModalContainer->isOpen());
  w.WriteShots("wins_prediction");
}

} // namespace
