#pragma once
// Presses a button on a key going down, or on a second key coming up.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyCode.h"

class Btn_PressEnterInput : public platform::Component {
public:
  platform::Ref<platform::ui::Button> selfBtn;
  platform::ui::KeyCode pressInput = platform::ui::KeyCode::Return;
  // None: no second key.
  platform::ui::KeyCode pressInputSecond = platform::ui::KeyCode::None;

  void Update() override;
};
