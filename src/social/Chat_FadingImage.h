#pragma once
// A stand-alone aid beside the chat: its image fades towards clear, a hundredth of the way each frame,
// until its time to disappear has passed.

#include "platform/scene/Component.h"

namespace platform::ui {
class Image;
}

class Chat_FadingImage : public platform::Component {
public:
  platform::ui::Image *image = nullptr;
  // Seconds of game time from its start.
  float TimeToDisappear = 2;

  void Start() override;
  void Update() override;

private:
  double until_ = 0;
};
