#pragma once
// The went-live toast: "<admin> just went LIVE!" when the admin of a live table joins it, over the
// menu or the table; its button takes the player to the lobby's live tables. In the lobby's live tab
// the table's row is outlined instead.

#include <deque>
#include <string>
#include <vector>

#include "social/Toast_Base.h"

namespace platform {
class GameObject;
}
class Shiny_ButtonWithEvent;

class Toast_Manager : public Toast_Base {
public:
  struct ToastData {
    std::string Text;
    float Duration = 2;
    std::string table_id;
  };
  std::deque<ToastData> Queue;
  platform::ui::Text *txt = nullptr;
  platform::GameObject *img = nullptr;
  Shiny_ButtonWithEvent *btnLeave = nullptr;
  // Admins whose going live is never announced; the setting "toasts.blocked_on_live" adds to them.
  std::vector<std::string> UserBlockedOnLive;
  std::string AdminName;
  std::string Table_ID;

  void Start() override;
  // The admin of a table went live; blocked names, the player's own name and the current table show
  // nothing.
  virtual void ShowToastWithID(const std::string &AdminName, const std::string &Table_ID);
  void ShowToast() { ShowToastWithID(AdminName, Table_ID); }
  void OnLeave();

protected:
  bool HasQueued() const override { return !Queue.empty(); }
  platform::Routine ShowNext() override;
  void Hide() override;
  std::vector<platform::ui::Text *> FadedTexts() const override { return {txt}; }
};
