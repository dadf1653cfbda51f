#pragma once
// A spinner turning about its vertical axis at 100 degrees a second. The UI is flat, so the turn shows as
// the width following the cosine of the angle.

#include <cmath>

#include "platform/core/Time.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

class Rotate : public platform::Component {
public:
  float angle_x = 0;
  float angle_y = 0;
  float angle_z = 0;

  void Start() override {
    if (auto *rect = GetComponent<platform::ui::RectTransform>())
      angle_z = rect->localEulerAngles().z;
  }
  void Update() override {
    angle_y = std::fmod(angle_y + 100.0f * static_cast<float>(platform::Time::deltaTime()), 360.0f);
    auto *rect = GetComponent<platform::ui::RectTransform>();
    if (rect == nullptr)
      return;
    rect->set_localEulerAngles({angle_x, angle_y, angle_z});
    const platform::ui::Vector3 scale = rect->localScale();
    rect->set_localScale({std::cos(angle_y * 3.14159265f / 180.0f), scale.y, scale.z});
  }
};
