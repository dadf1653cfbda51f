#pragma once
// The table's connection toast: "You are offline" with a reconnect button while the socket is down
// (shown again every cycle until it opens), or the inactivity warning with a still-here button.

#include <deque>
#include <optional>
#include <string>

#include "social/Toast_Base.h"

namespace platform {
class GameObject;
}
class Shiny_ButtonWithEvent;

class ToastAdminGroup_Manager : public Toast_Base {
public:
  std::deque<bool> Queue; // true: the inactivity toast
  bool isInactive = false;
  platform::ui::Text *txt = nullptr;
  platform::GameObject *img = nullptr;
  Shiny_ButtonWithEvent *btnLeave = nullptr;
  platform::ui::Text *btn_txt = nullptr;
  std::string Message = "You are offline click to rejoin";
  std::string ButtonMessage = "Recconect Now";
  std::string InactivityMessage = "You've been inactive for 10 minutes. Still there?";
  std::string InactivityButtonMessage = "[ I'm still here! ]";

  void Start() override;
  // Queues the lost-connection toast (false) or the inactivity toast (true). One offline toast at
  // most waits or shows: every drop and every cycle asks for one.
  virtual void ShowToastWithID(bool Inactivity);
  void ShowToast() { ShowToastWithID(false); }
  void OnButton();
  void StopCurrentToast() override {
    running_.reset();
    Toast_Base::StopCurrentToast();
  }

protected:
  bool HasQueued() const override { return !Queue.empty(); }
  platform::Routine ShowNext() override;
  void Hide() override;
  std::vector<platform::ui::Text *> FadedTexts() const override { return {txt}; }

private:
  void Enqueue(bool inactivity);
  // The kind the queue routine is showing, until its toast ends or stops.
  std::optional<bool> running_;
};
