/*
 * Reduces the hover, press and selection flags to one tint colour on the target graphic. Pointer
 * handlers set a flag and then call ApplyTint, which works the colour out afresh from the current
 * state. Selection callbacks and writes to interactable do not tint by themselves; they show at
 * the next LateUpdate.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace platform::ui {

void Selectable::Awake() {
  if (!targetGraphic)
    targetGraphic = GetComponent<Graphic>();
  ApplyTint();
}

void Selectable::OnDisable() {
  hovered_ = false;
  pressed_ = false;
  ApplyTint();
}

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::EffectOn(gameObject()).interactable;
}

void Selectable::Select() {
  if (auto *es = EventSystem::current(); es && isActiveAndEnabled())
    es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData &data) {
  if (data.button != PointerButton::Left || !IsInteractable())
    return;
  Select();
  pressed_ = true;
  ApplyTint();
}

// Not gated by IsInteractable, so a widget that was switched off while held still lets go of its
// pressed state.
void Selectable::OnPointerUp(PointerEventData &data) {
  if (data.button != PointerButton::Left)
    return;
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData &) {
  hovered_ = true;
  ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData &) {
  hovered_ = false;
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic *g = targetGraphic.get();
  if (!g)
    return;
  if (transition != Transition::ColorTint) {
    g->tintColor = Color::white();
    return;
  }
  Color c = colors.normalColor;
  // The order is the priority: a selected widget that is hovered and held shows pressedColor, and
  // being disabled overrides all of these.
  if (!IsInteractable())
    c = colors.disabledColor;
  else if (pressed_)
    c = colors.pressedColor;
  else if (hovered_)
    c = colors.highlightedColor;
  else if (selected_)
    c = colors.selectedColor;
  const float m = colors.colorMultiplier;
  g->tintColor = Color(c.r * m, c.g * m, c.b * m, c.a * m);
}

} // namespace platform::ui
