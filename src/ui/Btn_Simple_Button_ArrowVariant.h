#pragma once
// A simple button that also presses when its key goes down.

#include "platform/ui/KeyCode.h"
#include "ui/Btn_Simple_Button.h"

class Btn_Simple_Button_ArrowVariant : public Btn_Simple_Button {
public:
  platform::ui::KeyCode keyCodeToPress = platform::ui::KeyCode::None;

  void Update() override;
};
