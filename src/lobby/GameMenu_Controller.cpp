#include "lobby/GameMenu_Controller.h"

#include "platform/scene/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "session/Loginmanager.h"
#include "session/TSocketManager.h"

void GameMenu_Controller::SetGameState(bool Login, bool /*Guest*/, const std::string &Screen_Name,
                                       bool ResetFromWhat) {
  if (Login) {
    if (LobbyContent != nullptr)
      LobbyContent->SetActive(false);
    if (LoginManager != nullptr)
      LoginManager->ShowLoginScreen(true);
    return;
  }
  if (LobbyContent != nullptr)
    LobbyContent->SetActive(true);
  if (ScreenNameText != nullptr) {
    ScreenNameText->richText = false;
    ScreenNameText->text = Screen_Name.empty() ? "Offline" : Screen_Name;
  }
  if (VersionText != nullptr && TSocketManager::ins != nullptr)
    VersionText->text = "Version " + TSocketManager::ins->VersionName;
  if (ResetFromWhat || CurrentTab < 0)
    CurrentTab = platform::PlayerPrefs::GetInt("fromWhat", 3);
  if (LoginManager != nullptr)
    LoginManager->EnterGame();
}
