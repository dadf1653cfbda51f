/*
 * Edits a UTF-8 string at a caret counted in characters, translating to byte offsets on each
 * change. Typed, pasted and programmatically set text all pass through Insert, which filters and
 * limits it; Changed then refreshes the label and tells listeners. An edit starts in
 * ActivateInputField, which keeps the text for a later cancel, and finishes in End, whether by
 * submit, Escape or loss of selection.
 */
#include "platform/ui/InputField.h"

#include <algorithm>

#include "platform/render/InputEvent.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Utf8.h"

namespace platform::ui {

namespace {

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

} // namespace

void InputField::Awake() {
  Selectable::Awake();
  UpdateLabel();
}

void InputField::OnDisable() {
  // Disabling during an edit keeps the text and raises onEndEdit, but not onSubmit.
  if (focused_)
    End(false, false);
  Selectable::OnDisable();
}

void InputField::set_caretPosition(int position) { caret_ = std::clamp(position, 0, Utf8Length(text_)); }

// Judges one character against the whole text it would join. A minus passes only at position 0 and
// a decimal point at any position, each only if the text has none yet.
bool InputField::Accepts(char32_t c, const std::string &so_far, int at) const {
  if (c == '\n')
    return lineType == LineType::MultiLineNewline;
  // Control characters (a pasted tab or escape sequence) never enter the text.
  if (c < 0x20 || c == 0x7F)
    return false;
  switch (contentType) {
  case ContentType::Standard:
  case ContentType::Password:
    return true;
  case ContentType::Alphanumeric:
    return IsDigit(c) || IsAsciiLetter(c);
  case ContentType::Pin:
    return IsDigit(c);
  case ContentType::IntegerNumber:
    return IsDigit(c) || (c == '-' && at == 0 && so_far.find('-') == std::string::npos);
  case ContentType::DecimalNumber:
    return IsDigit(c) || (c == '-' && at == 0 && so_far.find('-') == std::string::npos) ||
           (c == '.' && so_far.find('.') == std::string::npos);
  }
  return false;
}

bool InputField::Insert(const std::string &typed) {
  // Utf8Starts gives each character's byte offset plus the end offset, hence the minus one, and a
  // caret at the very end still has a valid entry.
  auto starts = Utf8Starts(text_);
  int length = static_cast<int>(starts.size()) - 1;
  caret_ = std::clamp(caret_, 0, length);
  std::string before = text_.substr(0, starts[static_cast<std::size_t>(caret_)]);
  const std::string after = text_.substr(starts[static_cast<std::size_t>(caret_)]);
  bool changed = false;
  // The text is split at the caret and accepted characters grow the front half, so each is checked
  // against those accepted before it. In an IntegerNumber field holding "12" with the caret at 0,
  // typing "-3" gives "-312" and caret 2.
  for (std::size_t i = 0; i < typed.size();) {
    char32_t c = Utf8Next(typed, i);
    if (c == '\r')
      c = '\n';
    // Nothing later can fit either, so the loop stops. A rejected character is merely skipped, and
    // text already over the limit isn't shortened.
    if (characterLimit > 0 && length >= characterLimit)
      break;
    if (!Accepts(c, before + after, caret_))
      continue;
    Utf8Append(before, c);
    ++caret_;
    ++length;
    changed = true;
  }
  if (changed)
    text_ = before + after;
  return changed;
}

void InputField::SetText(const std::string &text, bool notify) {
  const std::string old = text_;
  text_.clear();
  caret_ = 0;
  // `text` may be this field's own text, which was just emptied.
  Insert(&text == &text_ ? old : text);
  UpdateLabel();
  // Compares the filtered result: setting "1a2" on a Pin field holding "12" yields "12" again and
  // raises nothing.
  if (notify && text_ != old)
    onValueChanged.Invoke(text_);
}

// Listeners may destroy the field, so callers touch no member after this, except End, which checks
// its life token first.
void InputField::Changed() {
  UpdateLabel();
  onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
  if (Text *label = textComponent.get()) {
    label->richText = false;
    // The mask has one mark per character, not per byte, so an accented letter shows as one.
    if (contentType == ContentType::Password || contentType == ContentType::Pin)
      label->text = std::string(static_cast<std::size_t>(Utf8Length(text_)), asteriskChar);
    else
      label->text = text_;
  }
  if (Graphic *p = placeholder.get())
    p->set_enabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable())
    return;
  // Set before Select(), because OnSelect calls back into this method and has to find the edit
  // already begun; otherwise it would recurse.
  focused_ = true;
  original_ = text_;
  caret_ = Utf8Length(text_);
  Select();
}

void InputField::DeactivateInputField() {
  if (focused_)
    End(false, false);
}

void InputField::End(bool submit, bool cancel) {
  // Listeners may destroy the field at once (a dialog closing on submit).
  const auto life = this->life();
  // Cleared before any callback, so an OnDeselect caused by the listeners or by the deselection
  // below finds no edit to end a second time.
  focused_ = false;
  if (cancel && text_ != original_) {
    text_ = original_;
    caret_ = Utf8Length(text_);
    Changed();
    if (!life->alive)
      return;
  }
  // Both events get a copy, which stays valid if a listener changes the text or destroys the
  // field.
  const std::string done = text_;
  if (submit)
    onSubmit.Invoke(done);
  if (life->alive)
    onEndEdit.Invoke(done);
  if (!life->alive)
    return;
  // A listener may have moved the selection to another object, which must keep it.
  if (auto *es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
    es->SetSelectedGameObject(nullptr);
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData &data) {
  if (data.button == PointerButton::Left)
    ActivateInputField();
}

void InputField::OnTextInput(const std::string &typed) {
  if (!focused_ || readOnly)
    return;
  if (Insert(typed))
    Changed();
}

void InputField::OnKeyDown(KeyCode key, int modifiers) {
  if (!focused_)
    return;
  const bool ctrl = (modifiers & (render::InputEvent::ModCtrl | render::InputEvent::ModGui)) != 0;
  // Secret fields refuse copy and cut but still accept paste.
  const bool secret = contentType == ContentType::Password || contentType == ContentType::Pin;
  const auto starts = Utf8Starts(text_);
  const int length = static_cast<int>(starts.size()) - 1;
  caret_ = std::clamp(caret_, 0, length);
  // Removes characters [from, to) using the offsets taken above, which are stale afterwards, so it
  // can run only once per key press. In "héy" with the caret at 2, Backspace calls erase(1, 2) and
  // removes the two bytes of "é".
  auto erase = [&](int from, int to) {
    text_.erase(starts[static_cast<std::size_t>(from)],
                starts[static_cast<std::size_t>(to)] - starts[static_cast<std::size_t>(from)]);
    caret_ = from;
    Changed();
  };
  switch (key) {
  case KeyCode::Backspace:
    if (!readOnly && caret_ > 0)
      erase(caret_ - 1, caret_);
    break;
  case KeyCode::Delete:
    if (!readOnly && caret_ < length)
      erase(caret_, caret_ + 1);
    break;
  case KeyCode::LeftArrow:
    caret_ = std::max(0, caret_ - 1);
    break;
  case KeyCode::RightArrow:
    caret_ = std::min(length, caret_ + 1);
    break;
  case KeyCode::Home:
    caret_ = 0;
    break;
  case KeyCode::End:
    caret_ = length;
    break;
  case KeyCode::Return:
  case KeyCode::KeypadEnter:
    // MultiLineSubmit submits just as SingleLine does. A read-only field can still submit, but
    // takes no newline.
    if (lineType == LineType::MultiLineNewline) {
      if (!readOnly && Insert("\n"))
        Changed();
    } else {
      End(true, false);
    }
    break;
  case KeyCode::Escape:
    End(false, true);
    break;
  case KeyCode::C:
    if (ctrl && !secret)
      Clipboard::set_text(text_);
    break;
  case KeyCode::X:
    if (ctrl && !secret && !readOnly && !text_.empty()) {
      Clipboard::set_text(text_);
      erase(0, length);
    }
    break;
  case KeyCode::V:
    if (ctrl && !readOnly && Insert(Clipboard::text()))
      Changed();
    break;
  default:
    break;
  }
}

} // namespace platform::ui
