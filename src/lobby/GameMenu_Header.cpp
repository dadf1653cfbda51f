/*
 * Drives the menu's main tabs, the video and coaching pages, the upper bar with its settings
 * drop-down, and the practice cards. A main tab opens only once the player is marked as signed in,
 * and then hands over to the play or video tab's EnterThis. The tab classes remember both an
 * index, to ignore repeated presses, and a pointer to the lit button, to switch it off later. The
 * upper bar delays its closing and its settings dialog through named Invoke calls that a new press
 * restarts.
 */
#include "lobby/GameMenu_Header.h"

#include "bets/BetSounds.h"
#include "platform/scene/GameObject.h"
#include "platform/services/WebPages.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "table/InGame_HeaderButtons.h"
#include "table/SoundManager.h"
#include "table/UIManager.h"
#include "ui/Btn_Simple_Button.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/ModalQueueBehaviour.h"

namespace {

using platform::ui::Color;

void Click() { BetSounds::Play(&SoundManager::ButtonClickClip); }

void Rebind(platform::ui::Button *button, std::function<void()> fn) {
  if (button == nullptr)
    return;
  // Replacing all listeners lets the set-up run again without one press firing twice; it also
  // removes any set elsewhere.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(fn));
}

void OpenSite(const std::string &setting) {
  const std::string url = platform::Settings::Current().GetString(setting, "");
  // A setting that is missing or empty opens nothing.
  if (!url.empty())
    platform::services::WebPages::Open(url);
}

void ScaleLoginScreen(float x) {
  if (UIManager::ins == nullptr || UIManager::ins->LoginScreen == nullptr)
    return;
  // The login screen is hidden by squeezing its width to 0 and shown again with 1; the object
  // itself stays active.
  if (auto *rect = platform::ui::RectOf(UIManager::ins->LoginScreen))
    rect->set_localScale({x, 1, 1});
}

} // namespace

// ---- main tabs ----------------------------------------------------------------------------------

void GameMenu_Header::Start() {
  // The index is captured by value, as the loop variable is gone when a press arrives; -1 asks for
  // no particular sub-tab.
  for (std::size_t i = 0; i < mainButtons.size(); ++i)
    Rebind(mainButtons[i].btn, [this, i] { Change_MainTab(static_cast<int>(i), true, -1); });
}

void GameMenu_Header::Change_MainTab(int tabIndex, bool playSound, int fromWhat) {
  if (tabIndex == currentTabIndex)
    return;
  if (currentTab != nullptr)
    currentTab->SetOFF(Color::white(), true, false);
  // A signed-out player gets the login screen back and the requested index is not stored, so the
  // same tab can be pressed again after signing in.
  if (platform::PlayerPrefs::GetInt("IsloggedInBefore", 0) != 1) {
    ScaleLoginScreen(1);
    return;
  }
  ScaleLoginScreen(0);
  if (tabIndex < 0 || tabIndex >= static_cast<int>(mainButtons.size()))
    return;
  if (playSound)
    Click();
  currentTabIndex = tabIndex;
  // This points into mainButtons, so its elements must stay in place while a tab is open.
  currentTab = &mainButtons[tabIndex];
  currentTab->SetON(Color::black(), true, false);
  if (tabIndex == PLAYINDEX) {
    if (playTab != nullptr) {
      // The play tab is entered first and only then moved to the requested sub-tab, if there is
      // one.
      playTab->EnterThis();
      if (fromWhat != -1)
        playTab->ChangeSubTab(fromWhat, false);
    }
  } else if (tabIndex == VIDEOINDEX && videoTab != nullptr) {
    videoTab->EnterThis();
  }
}

// ---- Videos and Coaches -------------------------------------------------------------------------

void GameMenu_SubTab_VideoList::UpdateButtons() {
  for (std::size_t i = 0; i < subButtons.size(); ++i)
    Rebind(subButtons[i].btn, [this, i] { ChangeSubTab(static_cast<int>(i), true); });
  for (platform::ui::Button *link : {learnToPlay, strategies, dealerScreen})
    Rebind(link, [this] { GoToVelmoraButton(); });
  Rebind(secondSite, [this] { GoToMarrowfen(); });
}

void GameMenu_SubTab_VideoList::EnterThis() {
  if (defaultPanel != nullptr)
    defaultPanel->SetActive(true);
  if (currentTab != nullptr)
    currentTab->SetOFF(Color::white(), true, false);
  // The button pointer stays but the index is cleared, so pressing the sub-tab that was open
  // before lights it again.
  currentTabIndex = -1;
}

void GameMenu_SubTab_VideoList::ChangeSubTab(int tabID, bool playSound) {
  // The default panel goes away on each call, even when the same sub-tab is pressed again.
  if (defaultPanel != nullptr)
    defaultPanel->SetActive(false);
  if (playSound)
    Click();
  if (currentTab != nullptr && tabID == currentTabIndex)
    return;
  if (tabID < 0 || tabID >= static_cast<int>(subButtons.size()))
    return;
  if (currentTab != nullptr)
    currentTab->SetOFF(Color::white(), true, false);
  currentTabIndex = tabID;
  currentTab = &subButtons[tabID];
  currentTab->SetON(Color::black(), true, false);
}

void GameMenu_SubTab_VideoList::GoToVelmoraButton() { OpenSite("sites.product"); }
void GameMenu_SubTab_VideoList::GoToMarrowfen() { OpenSite("sites.product"); }

void GameMenu_SubTab_Coaches::Start() {
  for (platform::ui::Button *coach : {coach1, coach2})
    Rebind(coach, [this] { OpenCoachingWebsite(); });
}

void GameMenu_SubTab_Coaches::OpenCoachingWebsite() {
  // The address set on the component goes before the one from the settings.
  if (!coachingWebsiteURL.empty())
    platform::services::WebPages::Open(coachingWebsiteURL);
  else
    OpenSite("sites.dealer_training");
}

// ---- upper bar ----------------------------------------------------------------------------------

void GameMenu_UpperTab_Controller::Start() {
  if (_SettingsMenu != nullptr)
    _SettingsMenu->Set_Event([this](int) { Open_SettingMenu(); });
  // The arrow starts at 0 degrees to match the closed panel; Open_SettingMenu turns it to 180 when
  // the panel opens.
  if (_img != nullptr)
    platform::ui::RectOf(_img->gameObject())->set_localEulerAngles({0, 0, 0});
  if (_settingsPanel != nullptr)
    _settingsPanel->SetActive(false);
  Rebind(_setting, [this] {
    if (ModalQueueBehaviour::ModalQueue != nullptr)
      ModalQueueBehaviour::ModalQueue->Hide();
    // A second press within the 0.3 s drops the waiting call and starts the wait anew, so the
    // dialog opens once.
    CancelInvoke("TableSettingsButtonPressed");
    Invoke("TableSettingsButtonPressed", 0.3, [this] { TableSettingsButtonPressed(); });
  });
}

void GameMenu_UpperTab_Controller::Update() {
  // While a queued dialog is open, presses are meant for it and leave the drop-down alone.
  if (ModalQueueBehaviour::ModalQueue != nullptr && ModalQueueBehaviour::ModalQueue->isOpen)
    return;
  if (_settingsPanel == nullptr || !_settingsPanel->activeSelf() || !platform::ui::Input::GetMouseButtonDown(0))
    return;
  CancelInvoke();
  // The panel stays up a quarter of a second after the press, which leaves time for a click on one
  // of its own buttons to arrive.
  Invoke("CloseSetting", 0.25, [this] { CloseSetting(); });
}

void GameMenu_UpperTab_Controller::Set(const std::string &PlayerName, const std::string &Version) {
  if (_username != nullptr) {
    _username->richText = false;
    _username->text = PlayerName;
  }
  if (_version != nullptr)
    _version->text = Version;
}

void GameMenu_UpperTab_Controller::Open_SettingMenu() {
  if (_settingsPanel == nullptr)
    return;
  // Read before the switch and used for both panel and arrow, so the two cannot disagree: a closed
  // panel gives true, opens and turns the arrow to 180.
  const bool open = !_settingsPanel->activeSelf();
  _settingsPanel->SetActive(open);
  Click();
  if (_img != nullptr)
    platform::ui::RectOf(_img->gameObject())->set_localEulerAngles({0, 0, open ? 180.0f : 0.0f});
}

void GameMenu_UpperTab_Controller::CloseSetting() {
  // A press on the drop-down's own button has closed it already; toggling again would reopen it.
  if (_settingsPanel != nullptr && _settingsPanel->activeSelf())
    Open_SettingMenu();
}

void GameMenu_UpperTab_Controller::TableSettingsButtonPressed() {
  if (UIManager::ins != nullptr && UIManager::ins->HeaderButtons != nullptr) {
    // Size and position are measured against the anchors, so all four values are copied together.
    // The dialog below opens even when there is nothing to copy from.
    auto *from = UIManager::ins->HeaderButtons->Options_BiggerBackgroundToSize;
    auto *to = UIManager::ins->HeaderButtons->Options_BackgroundToResize;
    if (from != nullptr && to != nullptr) {
      to->set_anchorMin(from->anchorMin());
      to->set_anchorMax(from->anchorMax());
      to->set_sizeDelta(from->sizeDelta());
      to->set_anchoredPosition(from->anchoredPosition());
    }
  }
  if (ModalContainerBehaviour::ins != nullptr)
    ModalContainerBehaviour::ins->modal_GameSettings.Show();
}

// ---- practice cards -----------------------------------------------------------------------------

int OfflineTables::TableIndexOf(const std::string &name) {
  // The match is exact, including case: "Money" gives 1, "money" gives -1.
  if (name == "Bubble")
    return 0;
  if (name == "Money")
    return 1;
  if (name == "Strips")
    return 2;
  return -1;
}

void OfflineTables::Start() {
  if (PlayNowBtn == nullptr)
    return;
  // Taken from the object's name once, so renaming the card later does not change the table it
  // opens.
  const int index = TableIndexOf(gameObject()->name());
  PlayNowBtn->onClick.AddListener([this, index] {
    // Set before the table starts, and also for a card whose name is unknown.
    if (UIManager::ins != nullptr)
      UIManager::ins->CantSetTableValue = true;
    if (index < 0)
      return;
    if (UIManager::ins != nullptr)
      UIManager::ins->PlayTableDirectlyGuest(index);
    // Switched off after the first press so that a second one cannot start the table again.
    PlayNowBtn->interactable = false;
  });
}
