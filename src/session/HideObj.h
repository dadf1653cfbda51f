#pragma once
// Hides its own object again a few seconds (game time) after each time it is shown.

#include "platform/scene/Component.h"

class HideObj : public platform::Component {
public:
  float seconds = 3;

  void OnEnable() override {
    CancelInvoke("Hide");
    Invoke("Hide", seconds, [this] { gameObject()->SetActive(false); });
  }
};
