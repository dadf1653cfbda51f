#pragma once
// A line (or block) of text the player types into. A click or Select() starts editing; typed text
// is inserted at the caret, filtered by the content type and cut at the character limit (counted in
// characters, not bytes). Return submits a single line (onSubmit, then onEndEdit); Escape ends the
// edit restoring the text it began with; losing the selection ends it keeping the text.
// Ctrl+C / Ctrl+X / Ctrl+V copy, cut and paste the whole text through the clipboard (never for a
// password).

#include <string>

#include "platform/scene/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace platform::ui {

class InputField : public Selectable, public IPointerClickHandler, public IKeyboardHandler {
public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password, Pin };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  // Shows the text (masked for passwords, with rich text off); the placeholder shows while empty.
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0; // 0: no limit
  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;
  bool readOnly = false;
  char asteriskChar = '*';
  UIEvent<const std::string &> onValueChanged;
  UIEvent<const std::string &> onSubmit;
  UIEvent<const std::string &> onEndEdit;

  const std::string &text() const { return text_; }
  // Filtered and limited as typed text would be.
  void set_text(const std::string &text) { SetText(text, true); }
  void SetTextWithoutNotify(const std::string &text) { SetText(text, false); }
  // In characters from the start.
  int caretPosition() const { return caret_; }
  void set_caretPosition(int position);
  bool isFocused() const { return focused_; }

  void ActivateInputField();
  void DeactivateInputField();

  void Awake() override;
  void OnDisable() override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnPointerClick(PointerEventData &data) override;
  void OnKeyDown(KeyCode key, int modifiers) override;
  void OnTextInput(const std::string &text) override;

private:
  void SetText(const std::string &text, bool notify);
  // Inserts what passes the filter and the limit at the caret; returns whether anything changed.
  bool Insert(const std::string &typed);
  bool Accepts(char32_t c, const std::string &so_far, int at) const;
  void Changed();
  void UpdateLabel();
  void End(bool submit, bool cancel);

  std::string text_;
  int caret_ = 0;
  bool focused_ = false;
  std::string original_;
};

} // namespace platform::ui
