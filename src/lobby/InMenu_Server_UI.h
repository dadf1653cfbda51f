#pragma once
// The menu's reconnect banner: while a reconnect loop or a wait for the network runs it shows
// "Attempting to reconnect to the ..." with dots that keep cycling, and the next attempt starts when
// the dots' first pass ends; a loop that gave up leaves only its Reconnect button.

#include <functional>
#include <string>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

class InMenu_Server_Manager;
class Shiny_ButtonWithEvent;
namespace platform {
class GameObject;
}
namespace platform::ui {
class Text;
}

class InMenu_Server_UI : public platform::Component {
public:
  InMenu_Server_Manager *ServerManager = nullptr;
  // The banner; this component sits on an object that stays active.
  platform::GameObject *Panel = nullptr;
  platform::ui::Text *WarningTxt = nullptr;
  Shiny_ButtonWithEvent *ReconnectButton = nullptr;
  // Game-time seconds between two dots.
  float WTimerBetweenDots = 0.3f;
  // The banner shows its animated text.
  bool ShowText = false;
  std::string WarningReconnectSocket = "Attempting to reconnect to the Velmora servers";
  std::string WarningReconnectInternet = "Attempting to reconnect to the internet";

  // Its button starts a fresh reconnect loop.
  void Start() override;

  void ShowPanel(bool ShowText);
  void HidePanel();
  void ShowButton();
  // Runs the dots with the servers' or the network's message; `OnEnd` runs when their first pass
  // ends (at once when the banner shows no text).
  void SetReconnectUI(bool Socket, std::function<void()> OnEnd);

private:
  platform::Routine Dots(std::string message, std::function<void()> OnEnd);
  void ShowTextObject(bool shown);
};
