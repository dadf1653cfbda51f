/*
 * Holds an on/off state, shows it by enabling a graphic, and coordinates with an optional group.
 * Clicks and setters both go through Set, which applies the group's rule, stores the state, has
 * the group turn the others off, and then notifies its own listeners. Group membership follows
 * enabling and disabling.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace platform::ui {

void Toggle::Awake() {
  Selectable::Awake();
  ShowGraphic();
}

void Toggle::LateUpdate() {
  Selectable::LateUpdate();
  ShowGraphic();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup *g = group_.get())
    g->RegisterToggle(this);
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup *g = group_.get())
    g->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
  if (ToggleGroup *g = group_.get())
    g->UnregisterToggle(this);
}

void Toggle::set_group(ToggleGroup *group) {
  if (ToggleGroup *old = group_.get())
    old->UnregisterToggle(this);
  group_ = group;
  // An inactive toggle only remembers the group; OnEnable registers it later. One that joins while
  // on turns the other members off.
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (is_on_)
      group->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup *g = group_.get();
  // Group rules bind only while both the group and this toggle are active and enabled.
  const bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
  // The last toggle on in a group that must keep one on stays on.
  if (!on && grouped && !g->allowSwitchOff && is_on_) {
    bool other_on = false;
    for (Toggle *t : g->ActiveToggles())
      other_on = other_on || t != this;
    if (!other_on)
      return;
  }
  if (is_on_ == on)
    return;
  is_on_ = on;
  ShowGraphic();
  // The others' listeners run first and may destroy this toggle at once.
  const auto life = this->life();
  if (on && grouped)
    g->NotifyToggleOn(this, notify);
  if (notify && life->alive)
    onValueChanged.Invoke(is_on_);
}

void Toggle::ShowGraphic() {
  if (Graphic *gr = graphic.get())
    gr->set_enabled(is_on_);
}

void Toggle::OnPointerClick(PointerEventData &data) {
  if (data.button != PointerButton::Left || !IsInteractable())
    return;
  set_isOn(!is_on_);
}

} // namespace platform::ui
