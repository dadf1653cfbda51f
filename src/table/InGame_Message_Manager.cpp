#include "table/InGame_Message_Manager.h"

#include "round/GameManager.h"

void InGame_Message_Manager::ShowPanel() {
  const GameManager_State_Controller *controller =
      GameManager::ins != nullptr ? GameManager::ins->CurrentController : nullptr;
  IsShowingDebug = controller != nullptr && controller->DebugMode;
  Active = true;
  if (_panel != nullptr)
    _panel->SetActive(true);
}

void InGame_Message_Manager::HidePanel() {
  Active = false;
  if (_panel != nullptr)
    _panel->SetActive(false);
  HideCurrentMessage();
}

void InGame_Message_Manager::ShowMessage(InGame_MessageType type, bool useDefault, const std::string &text) {
  onMessage = type;
  shownText = useDefault ? "" : text;
  outlineOn = false;
}

void InGame_Message_Manager::ShowMessageWithOutline(InGame_MessageType type, platform::ui::Color outline,
                                                    bool useDefault, const std::string &text) {
  ShowMessage(type, useDefault, text);
  outlineColor = outline;
  outlineOn = true;
}

void InGame_Message_Manager::HideCurrentMessage() {
  onMessage = InGame_MessageType::Nothing;
  shownText.clear();
}
