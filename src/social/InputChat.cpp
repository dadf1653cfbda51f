/*
 * Moves the caret to the end, counted in UTF-8 characters, both before and after the base selects.
 */
#include "social/InputChat.h"

#include "platform/ui/Utf8.h"

void InputChat::CaretToEnd() { set_caretPosition(platform::ui::Utf8Length(text())); }

void InputChat::OnPointerClick(platform::ui::PointerEventData &data) {
  CaretToEnd();
  InputField::OnPointerClick(data);
}

void InputChat::OnSelect() {
  CaretToEnd();
  InputField::OnSelect();
  CaretToEnd();
}
