#pragma once
// The chat's text field: a click or a selection puts the caret after the text, so a line is always
// continued, never split.

#include "platform/ui/InputField.h"
#include "platform/ui/PointerEventData.h"

class InputChat : public platform::ui::InputField {
public:
  void OnPointerClick(platform::ui::PointerEventData &data) override;
  void OnSelect() override;

private:
  void CaretToEnd();
};
