/*
 * Starts with the panels hidden except lastPanel, then swaps them in OnValueChanged, which the
 * base calls after each accepted selection.
 */
#include "ui/Toggle_ControllerPanels.h"

void Toggle_ControllerPanels::Start() {
  for (auto &panel : _panels)
    if (platform::GameObject *p = panel.get())
      p->SetActive(false);
  if (platform::GameObject *shown = lastPanel.get())
    shown->SetActive(true);
  Toggle_Controller::Start();
}

void Toggle_ControllerPanels::OnValueChanged(int id) {
  // A cleared selection (-1) names no panel and leaves the shown one.
  if (id < 0 || id >= static_cast<int>(_panels.size()))
    return;
  platform::GameObject *panel = _panels[id].get();
  // A repeated selection leaves its panel alone instead of hiding and showing it again.
  if (panel == lastPanel.get())
    return;
  if (platform::GameObject *shown = lastPanel.get())
    shown->SetActive(false);
  lastPanel = panel;
  if (panel)
    panel->SetActive(true);
}

void Toggle_ControllerPanels::Open(const std::vector<std::string> &names, bool isPublisher) {
  Toggle_Controller::Open(names, isPublisher);
  if (!Toggles.empty())
    if (Toggle_Changer *last = Toggles.back().get())
      last->gameObject()->SetActive(isPublisher);
  // When the base call finds no first option it selects nothing, yet panel 0 is still shown here.
  OnValueChanged(0);
}
