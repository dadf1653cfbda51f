/*
 * Tracks member toggles through weak-style references and switches them off on request. Toggles
 * register themselves and call NotifyToggleOn after turning on; the group then writes their state
 * directly and fires their events.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace platform::ui {

void ToggleGroup::RegisterToggle(Toggle *toggle) {
  for (const auto &t : toggles_)
    if (t.get() == toggle)
      return;
  toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle *toggle) {
  // Also sweeps out references whose toggles no longer exist.
  std::erase_if(toggles_, [toggle](const Ref<Toggle> &t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle *toggle, bool notify) {
  // Iterates over a copy because listeners may add, remove or destroy toggles. Each reference is
  // resolved only when its turn comes, so one destroyed meanwhile is skipped.
  for (auto &ref : std::vector<Ref<Toggle>>(toggles_)) {
    Toggle *t = ref.get();
    if (!t || t == toggle || !t->isOn())
      continue;
    t->is_on_ = false;
    t->ShowGraphic();
    if (notify)
      t->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle *> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle *> out;
  for (const auto &ref : toggles_)
    if (Toggle *t = ref.get(); t && t->isOn())
      out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  for (auto &ref : std::vector<Ref<Toggle>>(toggles_)) {
    Toggle *t = ref.get();
    if (!t || !t->isOn())
      continue;
    // Set would refuse to turn off the last toggle while allowSwitchOff is false, so the state is
    // written directly.
    t->is_on_ = false;
    t->ShowGraphic();
    if (notify)
      t->onValueChanged.Invoke(false);
  }
}

} // namespace platform::ui
