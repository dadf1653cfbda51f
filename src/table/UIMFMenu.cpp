/*
 * Handlers for the table's menu: the two that leave do nothing without their instance, and the
 * profile ones sound a click.
 */
#include "table/UIMFMenu.h"

#include "bets/BetSounds.h"
#include "platform/services/WebPages.h"
#include "round/GameManager.h"
#include "ui/ModalContainerBehaviour.h"

namespace {

// Names the clip by pointer to member, so no SoundManager instance is needed here.
void Click() { BetSounds::Play(&SoundManager::ButtonClickClip); }

} // namespace

void UIMFMenu::SetbacktoMenu() {
  if (GameManager::ins != nullptr)
    GameManager::ins->LeaveTable();
}

void UIMFMenu::SetBackToMenuWithoutLogOff() {
  if (ins != nullptr)
    ins->gameObject()->scene().LoadScene();
}

void UIMFMenu::ShowProfilePanel() { Click(); }

void UIMFMenu::ProfileClosePressed() { Click(); }

void UIMFMenu::DeleteThisAccPressed() {
  Click();
  platform::services::WebPages::Open(ModalContainerBehaviour::SignInAddress());
}
