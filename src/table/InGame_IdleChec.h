#pragma once
// Watches a one-player table for inactivity: after 360 s without a key or touch it warns with the
// inactivity toast (once per idle spell), after 960 s it sends the player back to the menu.

#include "platform/scene/Component.h"
#include "platform/ui/Geometry.h"

class ToastAdminGroup_Manager;

class InGame_IdleChec : public platform::Component {
public:
  int IdleTimeSetting = 360;
  int MaxIdleTimeSetting = 960;
  bool AlreadySentToast = false;
  int IdleTimeSettingMainMenu = 360;
  float LastIdleTime = 0;
  float CurrentTimer = 0;
  platform::ui::Vector2 lastMousePosition;
  ToastAdminGroup_Manager *ToastManagerShow = nullptr;

  void Start() override;
  void Update() override;

  // Seconds idle, and whether they pass the warning time.
  bool IdleCheck();
  bool TimeToKickUser() const { return CurrentTimer > static_cast<float>(MaxIdleTimeSetting); }
};
