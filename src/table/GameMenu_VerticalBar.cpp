/*
 * Runs a bar of tab buttons with one tab open at a time, plus a refresh button that acts on the
 * open tab. Started wires the clicks, and ChangeSubTab then moves the highlight, wakes the chat or
 * rank tab and updates the chat marks. The tabs' own controllers are reached through UIManager and
 * skipped when absent.
 */
#include "table/GameMenu_VerticalBar.h"

#include "bets/BetSounds.h"
#include "history/RankTab_Core.h"
#include "history/RollsTab_Core.h"
#include "history/ShooterTab_Core.h"
#include "social/InGame_Chat_Controller.h"
#include "table/UIManager.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace {

const platform::ui::Color kClear{1, 1, 1, 0};

} // namespace

void GameMenu_VerticalBar::Started() {
  UpdateButtons();
  if (RefBtn != nullptr) {
    // Clearing first keeps a repeated Started from refreshing twice per click.
    RefBtn->ResetEvents();
    RefBtn->btnClicked.Add(this, [this](bool /*rightClick*/) { RefreshBtnClick(); });
  }
}

void GameMenu_VerticalBar::UpdateButtons() {
  for (std::size_t i = 0; i < subButtons.size(); ++i) {
    GameMenu_SubHeader_Buttons &button = subButtons[i];
    if (button.btn != nullptr) {
      button.btn->onClick.RemoveAllListeners();
      // The index is captured by value, so each button keeps its own tab number.
      button.btn->onClick.AddListener([this, i] { ChangeSubTab(static_cast<int>(i), true); });
    }
    SetOff(button);
  }
}

void GameMenu_VerticalBar::SetOff(GameMenu_SubHeader_Buttons &button) { button.SetOFF(kClear, false, true); }

void GameMenu_VerticalBar::ChangeSubTab(int tabID, bool playSound) {
  if (playSound)
    BetSounds::Play(&SoundManager::ButtonClickClip);
  // Checked after the sound, so a click on the tab already open is still heard but changes
  // nothing.
  if (tabID == currentTabIndex || tabID < 0 || static_cast<std::size_t>(tabID) >= subButtons.size())
    return;
  if (currentTab != nullptr)
    SetOff(*currentTab);
  currentTabIndex = tabID;
  // Points into subButtons, so that vector must not be resized while a tab is open.
  currentTab = &subButtons[static_cast<std::size_t>(tabID)];
  currentTab->SetON(colorOn, false, true);
  UIManager *hub = UIManager::ins;
  if (tabID == CHATINDEX && hub != nullptr && hub->GameChat != nullptr) {
    hub->GameChat->CheckState(true);
    // Stops the former delayed chat step before another starts, so switching back and forth does
    // not pile them up. A new one starts only while the bar is active in the hierarchy.
    StopRoutine(chatLater_);
    if (gameObject()->activeInHierarchy())
      chatLater_ = StartRoutine(hub->GameChat->SetChatLater());
  } else if (tabID == RANKINDEX && hub != nullptr && hub->RankTab_Core_ != nullptr) {
    hub->RankTab_Core_->RefreshListOnEnabled();
  }
  MarkChat();
}

void GameMenu_VerticalBar::MarkChat() {
  UIManager *hub = UIManager::ins;
  InGame_Chat_Controller *chat = hub != nullptr ? hub->GameChat : nullptr;
  if (chat == nullptr)
    return;
  const bool hide = IsOnChat();
  // Away from the chat, the marks are switched on only for new messages; with none they stay as
  // they are. On the chat both are hidden whatever the count.
  if (!hide && chat->newMessages <= 0)
    return;
  for (platform::GameObject *mark : {chat->_chatState, chat->_chatOutline})
    if (mark != nullptr)
      mark->SetActive(!hide);
}

void GameMenu_VerticalBar::RefreshBtnClick() {
  UIManager *hub = UIManager::ins;
  if (hub == nullptr)
    return;
  switch (currentTabIndex) {
  case RANKINDEX:
    if (hub->RankTab_Core_ != nullptr)
      hub->RankTab_Core_->RefreshTopWithButton();
    break;
  case SHOOTERINDEX:
    if (hub->ShootersTab_Core != nullptr)
      hub->ShootersTab_Core->RefreshTopWithButton();
    break;
  case ROLLINDEX:
    if (hub->RollsTab_Core_ != nullptr)
      hub->RollsTab_Core_->RefreshTopWithButton();
    break;
  // Other tabs, the chat among them, have nothing to refresh.
  default:
    break;
  }
}

void GameMenu_VerticalBar::ShowButton(int index, bool shown) {
  // The chat button needs a bar of at least four entries; with three, the call returns without
  // touching any button.
  const std::size_t needed = index == CHATINDEX ? 4 : 1;
  if (subButtons.size() < needed)
    return;
  if (platform::ui::Button *btn = subButtons[static_cast<std::size_t>(index)].btn)
    btn->gameObject()->SetActive(shown);
}
