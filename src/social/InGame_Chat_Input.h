#pragma once
// Sends from the keyboard: a key (Return by default, or a second key) presses the send button, and a
// text field whose editing ends by a tap on the screen's UI presses it too. Text typed into the rich
// field is upper-cased.

#include <optional>

#include "platform/scene/Component.h"
#include "platform/ui/KeyCode.h"

namespace platform::ui {
class Button;
class InputField;
} // namespace platform::ui

class InGame_Chat_Input : public platform::Component {
public:
  platform::ui::Button *btn = nullptr;
  platform::ui::KeyCode Keycode = platform::ui::KeyCode::Return;
  platform::ui::KeyCode SecondKeycode = platform::ui::KeyCode::Return;
  bool HasTwoKeyCodes = false;
  platform::ui::InputField *inputField = nullptr;
  platform::ui::InputField *inputFieldNormal = nullptr;

  void Start() override;
  void LateUpdate() override;
  void OnEndEdit();

private:
  // Whether the last touch (the left button here) ended over a UI element; unset once used.
  std::optional<bool> touchOverUI_;
};
