// The settings panel in the TABLE SETTINGS window: the three volumes, the call set and dealer help, what
// is stored and when, who may change the call set, and how the dialog looks.

#include <gtest/gtest.h>

#include <string>

#include "TableWorld.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "table/InGame_GameSettings.h"
#include "table/SoundManager.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/ModalQueueBehaviour.h"
#include "ui/Toggles_Changable_Limited.h"

namespace {

using platform::PlayerPrefs;
using table_world::TableWorld;

// The table scene with its own settings panel (the world's recorder stands in for the hub's).
struct SettingsWorld {
  TableWorld w;
  InGame_GameSettings *settings = w.hub()->gameObject()->GetComponent<InGame_GameSettings>();
  SoundManager *sounds = SoundManager::instance;

  SettingsWorld() { w.hub()->gameSettings = settings; }
  void Open() {
    ModalContainerBehaviour::ins->modal_GameSettings.Show();
    ASSERT_TRUE(w.world.RunUntil([] { return ModalQueueBehaviour::ModalQueue->isOpen; }, 2));
    w.world.RunFor(0.5);
  }
  // The player's press on an option of a group.
  static void Press(Toggle_Controller *group, int id) { group->Toggles.at(id)->btn->Press(); }
  static bool Chosen(Toggle_Controller *group, int id) { return group->Toggles.at(id)->currentValue; }
};

TEST(GameSettings, WithNothingStoredAllIsHalfLoudFullCallsAndNoDealerHelp) {
  SettingsWorld s;
  s.settings->LoadData(false, true, false);
  for (float volume : {s.sounds->gamesoundsVol, s.sounds->stickcallsVol, s.sounds->diceoutVol})
    EXPECT_FLOAT_EQ(volume, 0.5f);
  for (auto *slider : {s.settings->gameSound, s.settings->stickCallSound, s.settings->diceOutSound})
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  EXPECT_TRUE(s.settings->GetFullCalls());
  EXPECT_FALSE(s.settings->GetMsgMode());
  EXPECT_TRUE(SettingsWorld::Chosen(s.settings->stickCalls, 0));
  EXPECT_TRUE(SettingsWorld::Chosen(s.settings->dealerHelp, 1));
  // Nothing the player chose: nothing stored but the call set the load moved to.
  EXPECT_FALSE(PlayerPrefs::HasKey("DiceSound"));
  EXPECT_FALSE(PlayerPrefs::HasKey("GameSound"));
}

TEST(GameSettings, AGroupPlayerCannotMoveTheCallSetButTheAdminsSetMovesAndIsStored) {
  SettingsWorld s;
  s.settings->LoadData(false, false, false);
  s.Open();
  SettingsWorld::Press(s.settings->stickCalls, 2);
  EXPECT_TRUE(s.settings->GetFullCalls());
  EXPECT_EQ(PlayerPrefs::GetInt("StickCalls", -1), 0);
  // Dealer help stays the player's own.
  SettingsWorld::Press(s.settings->dealerHelp, 0);
  EXPECT_TRUE(s.settings->GetMsgMode());
  EXPECT_EQ(PlayerPrefs::GetInt("DealerHelp", -1), 1);

  s.settings->SetTurboCalls();
  EXPECT_TRUE(s.settings->GetTurboMode());
  EXPECT_TRUE(SettingsWorld::Chosen(s.settings->stickCalls, 2));
  EXPECT_EQ(PlayerPrefs::GetInt("StickCalls", -1), 2);
}

TEST(GameSettings, TheAdminsOwnPressesAreStoredAtOnce) {
  SettingsWorld s;
  s.settings->LoadData(false, true, false);
  s.Open();
  SettingsWorld::Press(s.settings->stickCalls, 1);
  EXPECT_EQ(s.settings->GetValueStickCalls(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("StickCalls", -1), 1);
  s.settings->gameSound->set_value(0.8f);
  EXPECT_FLOAT_EQ(s.sounds->gamesoundsVol, 0.8f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("GameSound", -1), 0.8f);
}

TEST(GameSettings, APracticeTablePlaysShortCallsWithoutHelpAndLeavesTheStoredChoice) {
  SettingsWorld s;
  PlayerPrefs::SetInt("StickCalls", 2);
  PlayerPrefs::SetInt("DealerHelp", 1);
  s.settings->LoadData(true, false, false);
  EXPECT_EQ(s.settings->GetValueStickCalls(), 1);
  EXPECT_FALSE(s.settings->GetMsgMode());
  EXPECT_EQ(PlayerPrefs::GetInt("StickCalls", -1), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("DealerHelp", -1), 1);
  // The practice player may change the calls, not dealer help.
  EXPECT_TRUE(s.settings->stickCalls->Interactable);
  EXPECT_FALSE(s.settings->dealerHelp->Interactable);

  // The next online table starts with the player's own choice.
  s.settings->LoadData(false, true, false);
  EXPECT_TRUE(s.settings->GetTurboMode());
  EXPECT_TRUE(s.settings->GetMsgMode());
}

TEST(GameSettings, AStoredCallSetOutOfRangeKeepsTheSelectorAndStoresNothing) {
  SettingsWorld s;
  s.settings->SetShortCalls();
  PlayerPrefs::SetInt("StickCalls", 3);
  s.settings->LoadData(false, true, false);
  EXPECT_EQ(s.settings->GetValueStickCalls(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("StickCalls", -1), 3);
}

TEST(GameSettings, BeforeATableOnlyTheVolumesShowAndStillApplyAtOnce) {
  SettingsWorld s;
  EXPECT_FALSE(s.settings->stickCalls->gameObject()->activeSelf());
  EXPECT_FALSE(s.settings->dealerHelp->gameObject()->activeSelf());
  s.settings->diceOutSound->set_value(0.25f);
  EXPECT_FLOAT_EQ(s.sounds->diceoutVol, 0.25f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("DiceSound", -1), 0.25f);
}

TEST(GameSettingsSnapshot, TheDialogAtAGroupTable) {
  SettingsWorld s;
  PlayerPrefs::SetFloat("GameSound", 0.8f);
  PlayerPrefs::SetFloat("StickCallSound", 0.65f);
  PlayerPrefs::SetFloat("DiceSound", 0.3f);
  PlayerPrefs::SetInt("DealerHelp", 1);
  s.w.SitPrivate(TableWorld::TableRecord(), nullptr);
  s.settings->LoadData(false, false, false);
  s.Open();
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
    auto frame = s.w.Draw(width, height);
    const std::string path =
        "calls_settings_dialog_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    ASSERT_TRUE(frame->WritePng(path)) << path;
  }
}

} // namespace
