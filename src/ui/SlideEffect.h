#pragma once
// Slides a rect toward a target anchored position, closing a share of the gap every frame and
// snapping onto the target once it is within 2 units.

#include "platform/scene/Component.h"
#include "platform/ui/Geometry.h"

namespace platform::ui {
class RectTransform;
}

class SlideEffect : public platform::Component {
public:
  // The share of the gap closed per second (a frame closes at most all of it).
  float Speed = 12;
  // The object's own rect when left unset.
  platform::ui::RectTransform *Rect = nullptr;

  void SetTarget(platform::ui::Vector2 target) { target_ = target; }
  platform::ui::Vector2 Target() const { return target_; }
  void StartAnimation() { running_ = true; }
  bool IsRunning() const { return running_; }

  void Update() override;

private:
  platform::ui::Vector2 target_;
  bool running_ = false;
};
