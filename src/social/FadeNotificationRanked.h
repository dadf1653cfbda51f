#pragma once
// One join or leave banner: it runs to the spawner's target over a time that grows with the screen's
// width, then removes itself.

#include "platform/scene/Component.h"

namespace platform::ui {
class Outline;
class Text;
} // namespace platform::ui

class FadeNotificationRanked : public platform::Component {
public:
  platform::ui::Text *Notification = nullptr;
  bool Join = false;
  platform::ui::Outline *outline = nullptr;
  float duration = 0;

  void OnEnable() override;
};
