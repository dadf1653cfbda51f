/*
 * Chooses between the sign-in card and the lobby. SetGameState either hides the menu and shows the
 * card, or marks the player as signed in, fills in name and version, opens the stored sub-tab and
 * lets the login manager enter the game.
 */
#include "lobby/GameMenu_Controller.h"

#include "lobby/GameMenu_Content_Controller.h"
#include "lobby/GameMenu_Header.h"
#include "platform/scene/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "session/Loginmanager.h"
#include "session/TSocketManager.h"

void GameMenu_Controller::SetGameState(bool Login, bool /*Guest*/, const std::string &Screen_Name,
                                       bool ResetFromWhat) {
  // Returns before the signed-in mark is written, so showing the card never sets it.
  if (Login) {
    HideGame();
    if (LoginManager != nullptr)
      LoginManager->ShowLoginScreen(true);
    return;
  }
  // Nothing else marks a player as signed in, and the main tabs switch only for one.
  platform::PlayerPrefs::SetInt("IsloggedInBefore", 1);
  if (LobbyContent != nullptr)
    LobbyContent->SetActive(true);
  const std::string name = Screen_Name.empty() ? "Offline" : Screen_Name;
  const std::string version =
      "Version " + (TSocketManager::ins != nullptr ? TSocketManager::ins->VersionName : std::string());
  if (ScreenNameText != nullptr) {
    // Markup is off so that a screen name containing tags appears exactly as typed.
    ScreenNameText->richText = false;
    ScreenNameText->text = name;
  }
  if (VersionText != nullptr)
    VersionText->text = version;
  if (UpperTab != nullptr)
    UpperTab->Set(name, version);
  if (Content != nullptr) {
    // Set may keep the open sub-tab instead of the stored one, so the index is read back
    // afterwards.
    Content->Set(static_cast<table_type>(platform::PlayerPrefs::GetInt("fromWhat", 3)), ResetFromWhat);
    CurrentTab = Content->currentTabIndex;
  } else if (ResetFromWhat || CurrentTab < 0) {
    CurrentTab = platform::PlayerPrefs::GetInt("fromWhat", 3);
  }
  if (LoginManager != nullptr)
    LoginManager->EnterGame();
}

void GameMenu_Controller::HideGame() {
  if (LobbyContent != nullptr)
    LobbyContent->SetActive(false);
}
