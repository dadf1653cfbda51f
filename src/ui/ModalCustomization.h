/*
 * Holds plain data in two separate groups: ModalCustomization sits by value inside each
 * ModalMessage, while ModalSettings maps element names to settings objects and can travel among a
 * request's extra objects, as it does for the table error.
 */
#pragma once
// The layout and styling records a dialog request carries. Builders pass fresh defaults and no
// window reads them; they keep the request's shape for the callers that fill them.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Object.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Text.h"

enum class PanelSize { Small = 0, Medium = 1, Big = 2 };

// The values run in blocks of three styles: 0 to 2 for one button, 3 to 5 for two, 6 to 8 for one
// button with an input, 9 to 11 for two buttons with two inputs.
enum class PanelType {
  OneButtonType1 = 0,
  OneButtonType2 = 1,
  OneButtonType3 = 2,
  TwoButtonsType1 = 3,
  TwoButtonsType2 = 4,
  TwoButtonsType3 = 5,
  OneButtonOneInputType1 = 6,
  OneButtonOneInputType2 = 7,
  OneButtonOneInputType3 = 8,
  TwoButtonsTwoInputsType1 = 9,
  TwoButtonsTwoInputsType2 = 10,
  TwoButtonsTwoInputType3 = 11,
};

enum class PanelMessage { Warning = 0, Confirm = 1, Error = 2, None = 3 };

struct PanelCustomisationType0 {
  platform::Ref<platform::ui::Text> HeaderText;
  platform::ui::Color HeaderColor;
  platform::Ref<platform::ui::Text> SubmitButton1;
};

struct PanelCustomisationType1 : PanelCustomisationType0 {
  platform::Ref<platform::ui::Text> SubmitButton2;
};

struct ModalCustomization {
  // The leading :: on the next two members is needed because each has the same name as its enum
  // and hides it inside the struct.
  PanelSize panel_size = PanelSize::Small;
  ::PanelType PanelType = ::PanelType::OneButtonType1;
  ::PanelMessage PanelMessage = ::PanelMessage::Warning;
  PanelCustomisationType0 PanelCustomization;
  PanelCustomisationType0 variablea;
  PanelCustomisationType1 variableb;
};

struct ModalGeneralSetting {
  // Makes the base polymorphic, so code holding an entry of the settings map can find its derived
  // type with dynamic_cast.
  virtual ~ModalGeneralSetting() = default;
  platform::ui::Color VariableColor;
};

struct ModalTextSettings : ModalGeneralSetting {
  float FontSizeMin = 0;
  float FontSizeMax = 0;
  bool AutoSize = false;
};

struct ModalmageSettings : ModalGeneralSetting {
  std::optional<std::string> ImageSprite; // taken only when given
};

struct ModalButtonSettings : ModalGeneralSetting {
  std::optional<std::string> ImageSprite;
};

struct ModalSettings {
  std::map<std::string, std::shared_ptr<ModalGeneralSetting>> generalSettings;
};
