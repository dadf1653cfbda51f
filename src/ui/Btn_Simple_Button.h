#pragma once
// A button configured from code: colours, sprite, an integer id handed to its one click action, an
// optional click sound, a short lock after a click and an outline while hovered.

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"

class Btn_Simple_Button : public platform::Component,
                          public platform::ui::IPointerEnterHandler,
                          public platform::ui::IPointerExitHandler {
public:
  using ClickAction = std::function<void(int)>;

  int ID = 0;
  bool PlaySound = false;
  float delayTime = 0.5f;
  bool Delay = false;
  // The object's own button when left unset.
  platform::Ref<platform::ui::Button> btn;
  platform::Ref<platform::ui::Text> txt_Label;
  bool ShowOutlineOnHover = false;
  platform::Ref<platform::ui::Outline> _outline;

  void Awake() override;

  void Set(bool interactable, platform::ui::Color imageColor, platform::ui::Color labelColor,
           ClickAction action, std::optional<std::string> sprite = std::nullopt);
  void Set_Interactible(bool interactable);
  void Set_ColorImg(platform::ui::Color color);
  void Set_ColorTxt(platform::ui::Color color);
  void Set_Sprite(const std::string &sprite);
  // Replaces every click listener by the click behaviour followed by `action(ID)`.
  void Set_Event(ClickAction action);
  // The click behaviour: sound and lock.
  void BtnClicked();

  void OnPointerEnter(platform::ui::PointerEventData &) override;
  void OnPointerExit(platform::ui::PointerEventData &) override;
};
