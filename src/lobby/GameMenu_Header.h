#pragma once
// The menu's main tab bar (Play, Videos, Coaches, Version), the Videos and Coaches tabs, and the
// upper bar with its settings drop-down.

#include <string>
#include <vector>

#include "lobby/GameMenu_Header_Buttons.h"
#include "lobby/GameMenu_SubHeader.h"
#include "platform/scene/Component.h"

class Btn_Simple_Button;
namespace platform::ui {
class Button;
class Image;
class Text;
} // namespace platform::ui

class GameMenu_Header : public platform::Component {
public:
  static constexpr int PLAYINDEX = 0;
  static constexpr int VIDEOINDEX = 1;
  static constexpr int COACHESINDEX = 2;
  static constexpr int VERSIONINDEX = 3;

  std::vector<GameMenu_Header_Buttons> mainButtons;
  GameMenu_SubHeader *playTab = nullptr;
  GameMenu_SubHeader *videoTab = nullptr;
  GameMenu_Header_Buttons *currentTab = nullptr;
  int currentTabIndex = -1;

  // Binds each main tab button to Change_MainTab with its index, sound on and no sub-tab.
  void Start() override;
  virtual void Change_MainTab(int tabIndex, bool playSound, int fromWhat);
};

class GameMenu_SubTab_VideoList : public GameMenu_SubHeader {
public:
  platform::ui::Button *learnToPlay = nullptr;
  platform::ui::Button *strategies = nullptr;
  platform::ui::Button *dealerScreen = nullptr;
  platform::ui::Button *secondSite = nullptr;

  void Started() override { UpdateButtons(); }
  void UpdateButtons() override;
  void EnterThis() override;
  void ChangeSubTab(int tabID, bool playSound) override;
  void GoToVelmoraButton();
  void GoToMarrowfen();
};

class GameMenu_SubTab_Coaches : public platform::Component {
public:
  platform::ui::Button *coach1 = nullptr;
  platform::ui::Button *coach2 = nullptr;
  // The setting "sites.dealer_training" when left empty.
  std::string coachingWebsiteURL;

  void Start() override;
  void OpenCoachingWebsite();
};

class GameMenu_UpperTab_Controller : public platform::Component {
public:
  platform::ui::Text *_version = nullptr;
  platform::ui::Text *_username = nullptr;
  platform::ui::Button *_setting = nullptr;
  platform::ui::Image *_img = nullptr;
  Btn_Simple_Button *_SettingsMenu = nullptr;
  platform::GameObject *_settingsPanel = nullptr;

  void Start() override;
  void Update() override;
  void Set(const std::string &PlayerName, const std::string &Version);
  void Open_SettingMenu();
  // Closes the drop-down when it is open.
  void CloseSetting();
  void TableSettingsButtonPressed();
};

// One practice-table card of the Guest sub-tab; its object name ("Bubble", "Money", "Strips")
// chooses the pre-configured table it plays.
class OfflineTables : public platform::Component {
public:
  static inline OfflineTables *ins = nullptr;

  platform::ui::Text *GameName = nullptr;
  platform::ui::Text *MinMaxTxt = nullptr;
  platform::ui::Text *OddsTxt = nullptr;
  platform::ui::Text *BRTxt = nullptr;
  platform::ui::Text *VigTxt = nullptr;
  platform::ui::Text *tableType = nullptr;
  platform::ui::Button *PlayNowBtn = nullptr;

  void Awake() override { ins = this; }
  void OnDestroy() override {
    if (ins == this)
      ins = nullptr;
  }
  void Start() override;
  // The index into the hub's practice tables the card's name chooses; -1 for another name.
  static int TableIndexOf(const std::string &name);
};
