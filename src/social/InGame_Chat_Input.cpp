/*
 * Turns key presses and finished edits into presses of one send button. Start hooks the two
 * fields, LateUpdate polls the key and notes whether a left-button release hit the UI, and
 * OnEndEdit consumes that note, so one release leads to at most one press this way.
 */
#include "social/InGame_Chat_Input.h"

#include <cwctype>

#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Utf8.h"

namespace ui = platform::ui;

namespace {
std::string Upper(const std::string &text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();)
    ui::Utf8Append(out, static_cast<char32_t>(std::towupper(static_cast<wint_t>(ui::Utf8Next(text, i)))));
  return out;
}
} // namespace

void InGame_Chat_Input::Start() {
  if (inputField != nullptr)
    inputField->onValueChanged.AddListener([this](const std::string &typed) {
      // Writing back only on a difference, and without notifying, keeps this listener from
      // triggering itself.
      const std::string upper = Upper(typed);
      if (upper != typed)
        inputField->SetTextWithoutNotify(upper);
    });
  if (inputFieldNormal != nullptr)
    inputFieldNormal->onEndEdit.AddListener([this](const std::string &) { OnEndEdit(); });
}

void InGame_Chat_Input::LateUpdate() {
  if (ui::Input::GetMouseButtonUp(0)) {
    const ui::EventSystem *events = ui::EventSystem::current();
    touchOverUI_ = events != nullptr && events->Raycast(ui::Input::mousePosition()).has_value();
    // The key is not looked at in a frame in which the button is released.
    return;
  }
  const bool pressed = ui::Input::GetKeyDown(HasTwoKeyCodes ? SecondKeycode : Keycode);
  if (pressed && btn != nullptr)
    btn->Press();
}

void InGame_Chat_Input::OnEndEdit() {
  if (touchOverUI_.value_or(false) && btn != nullptr)
    btn->Press();
  touchOverUI_.reset();
}
