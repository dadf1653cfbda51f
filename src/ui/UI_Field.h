#pragma once
// A text field of a settings screen: put a text in, read what the player typed.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/InputField.h"

class UI_Field : public platform::Component {
public:
  platform::Ref<platform::ui::InputField> field;
  platform::Ref<platform::GameObject> mainPanel;

  void Open(const std::string &text) {
    if (platform::ui::InputField *f = field.get())
      f->set_text(text);
  }
  std::string Get_Input() const {
    const platform::ui::InputField *f = field.get();
    return f ? f->text() : std::string();
  }
  void Hide() {
    if (platform::GameObject *panel = mainPanel.get())
      panel->SetActive(false);
  }
  void Show() {
    if (platform::GameObject *panel = mainPanel.get())
      panel->SetActive(true);
  }
};
