#pragma once
// A choice among options: the caption shows the chosen option; a click opens a list of the
// options under the dropdown (drawn over everything, with a blocker behind it that closes it);
// picking an option sets the value, raises onValueChanged and closes the list.

#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace platform::ui {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
  struct OptionData {
    std::string text;
    std::string image; // a sprite name, or empty
  };

  std::vector<OptionData> options;
  Ref<Text> captionText;
  Ref<Image> captionImage;
  // The list's rows: this tall (the dropdown's own height when 0), this colour and font size.
  float itemHeight = 0.0f;
  Color listColor = Color::white();
  Color itemTextColor{0.19607843f, 0.19607843f, 0.19607843f, 1.0f};
  UIEvent<int> onValueChanged;

  int value() const { return value_; }
  void set_value(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void AddOptions(const std::vector<std::string> &texts);
  void ClearOptions();
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return list_.get() != nullptr; }
  // The open list's rows, in option order; empty while closed.
  std::vector<GameObject *> Items() const;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override { Close(false); }
  void OnPointerClick(PointerEventData &data) override;

private:
  void Set(int v, bool notify);
  // `hide_now` takes the list out of drawing and hits at once; not while the scene tears down.
  void Close(bool hide_now);

  int value_ = 0;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
  std::vector<Ref<GameObject>> items_;
};

} // namespace platform::ui
