/*
 * Shows the connection banner and uses its animated dots as the timer for the server manager's
 * loops. ShowPanel opens the banner and records in ShowText whether it carries a message;
 * SetReconnectUI then relies on that flag, so it has to be called second. The Reconnect button
 * leads back into the manager.
 */
#include "lobby/InMenu_Server_UI.h"

#include <utility>

#include "lobby/InMenu_Server_Manager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/Shiny_ButtonWithEvent.h"

void InMenu_Server_UI::Start() {
  if (ReconnectButton == nullptr)
    return;
  ReconnectButton->ResetEvents();
  ReconnectButton->btnClicked.Add(this, [this](bool) {
    if (ServerManager != nullptr)
      ServerManager->StartReconnectingSocket();
  });
}

void InMenu_Server_UI::ShowTextObject(bool shown) {
  if (WarningTxt != nullptr)
    WarningTxt->gameObject()->SetActive(shown);
}

void InMenu_Server_UI::ShowPanel(bool ShowText_) {
  if (Panel != nullptr)
    Panel->SetActive(true);
  // Stopping the old routine also drops its pending OnEnd, so a replaced banner cannot advance a
  // loop.
  StopAllRoutines();
  ShowTextObject(ShowText_);
  if (ReconnectButton != nullptr)
    ReconnectButton->gameObject()->SetActive(false);
  ShowText = ShowText_;
}

void InMenu_Server_UI::HidePanel() {
  if (Panel != nullptr)
    Panel->SetActive(false);
  StopAllRoutines();
  ShowText = false;
  ShowTextObject(false);
  if (ReconnectButton != nullptr)
    ReconnectButton->gameObject()->SetActive(false);
}

void InMenu_Server_UI::ShowButton() {
  if (ReconnectButton != nullptr)
    ReconnectButton->gameObject()->SetActive(true);
}

void InMenu_Server_UI::SetReconnectUI(bool Socket, std::function<void()> OnEnd) {
  StopAllRoutines();
  // Without a message there are no dots to wait for, so the callback runs at once.
  if (!ShowText) {
    if (OnEnd)
      OnEnd();
    return;
  }
  StartRoutine(Dots(Socket ? WarningReconnectSocket : WarningReconnectInternet, std::move(OnEnd)));
}

platform::Routine InMenu_Server_UI::Dots(std::string message, std::function<void()> OnEnd) {
  // After the first pass the dots go on cycling, without a second OnEnd, while the banner shows its
  // text: an attempt takes as long as the socket manager needs to answer.
  do {
    ShowTextObject(true);
    co_await platform::NextFrame();
    std::string dots;
    // The text goes from no dots to three, with a wait after each, so OnEnd comes after four
    // waits.
    for (int i = 0; i < 4; ++i) {
      if (WarningTxt != nullptr)
        WarningTxt->text = message + dots;
      co_await platform::WaitForSeconds(WTimerBetweenDots);
      dots += ".";
    }
    if (WarningTxt != nullptr)
      WarningTxt->text = message + "....";
    // The exchange empties OnEnd before the call, so later passes find nothing to run.
    if (auto end = std::exchange(OnEnd, nullptr))
      end();
  } while (Panel != nullptr && Panel->activeInHierarchy() && ShowText);
}
