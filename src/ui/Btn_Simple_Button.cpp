/*
 * Configures a button and wraps its click in shared behaviour. Set passes each setting to its own
 * setter, and Set_Event installs a listener that runs BtnClicked for the sound and lock before
 * calling the owner's action. The setters do nothing when the button, image or label they need is
 * absent, so a partly wired object is tolerated.
 */
#include "ui/Btn_Simple_Button.h"

#include "platform/ui/Image.h"
#include "ui/Modal.h"

namespace {
constexpr const char *kUnlock = "Unlock";
}

void Btn_Simple_Button::Awake() {
  if (!btn)
    btn = GetComponent<platform::ui::Button>();
}

void Btn_Simple_Button::Set(bool interactable, platform::ui::Color imageColor, platform::ui::Color labelColor,
                            ClickAction action, std::optional<std::string> sprite) {
  Set_Interactible(interactable);
  Set_ColorImg(imageColor);
  Set_ColorTxt(labelColor);
  Set_Event(std::move(action));
  if (auto *outline = _outline.get())
    outline->set_enabled(false);
  if (sprite)
    Set_Sprite(*sprite);
}

void Btn_Simple_Button::Set_Interactible(bool interactable) {
  if (auto *b = btn.get())
    b->interactable = interactable;
}

void Btn_Simple_Button::Set_ColorImg(platform::ui::Color color) {
  if (auto *b = btn.get())
    if (auto *image = b->GetComponent<platform::ui::Image>())
      image->color = color;
}

void Btn_Simple_Button::Set_ColorTxt(platform::ui::Color color) {
  if (auto *label = txt_Label.get())
    label->color = color;
}

void Btn_Simple_Button::Set_Sprite(const std::string &sprite) {
  if (auto *b = btn.get())
    if (auto *image = b->GetComponent<platform::ui::Image>())
      image->sprite = sprite;
}

void Btn_Simple_Button::Set_Event(ClickAction action) {
  auto *b = btn.get();
  if (!b)
    return;
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener([this, action = std::move(action)] {
    // ID is read at the click, so changing it later needs no new Set_Event; with Delay set, the
    // lock is already on when the action runs.
    BtnClicked();
    if (action)
      action(ID);
  });
}

void Btn_Simple_Button::BtnClicked() {
  if (PlaySound)
    Modal::PlayClick();
  if (Delay) {
    Set_Interactible(false);
    // Dropping a pending unlock makes the lock run its full delayTime from the latest click.
    CancelInvoke(kUnlock);
    Invoke(kUnlock, delayTime, [this] { Set_Interactible(true); });
  }
}

void Btn_Simple_Button::OnPointerEnter(platform::ui::PointerEventData &) {
  if (auto *outline = _outline.get(); outline && ShowOutlineOnHover)
    outline->set_enabled(true);
}

void Btn_Simple_Button::OnPointerExit(platform::ui::PointerEventData &) {
  // Hiding ignores ShowOutlineOnHover, so clearing that flag during a hover cannot leave the
  // outline showing.
  if (auto *outline = _outline.get())
    outline->set_enabled(false);
}
