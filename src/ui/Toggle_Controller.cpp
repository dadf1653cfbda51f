/*
 * Keeps one option of a group selected and reports its index. Start hooks the options' OnChange,
 * so a click runs through BeforeToggleInteracted to OnToggleInteracted, where Set_To also arrives
 * from code. That method turns the old option off and the new one on, stores the index and ends in
 * OnValueChanged, the step subclasses replace. SelectFirst reaches the same end by its own path.
 */
#include "ui/Toggle_Controller.h"

#include "platform/core/Log.h"
#include "ui/Modal.h"

void Toggle_Controller::Start() {
  for (auto &option : Toggles)
    if (Toggle_Changer *o = option.get())
      o->OnChange = [this](Toggle_Changer *changed, int id, bool playSound, bool overwrite) {
        BeforeToggleInteracted(changed, id, playSound, overwrite);
      };
  if (Set_First && !Toggles.empty() && Toggles.front())
    SelectFirst();
}

// Toggles must hold a set first entry; Start and Open check this before calling. The old option is
// turned off first, so option 0 ends up painted on even when it was already the current one.
void Toggle_Controller::SelectFirst() {
  if (Toggle_Changer *current = CurrentToggle.get())
    current->Change_Value(false, current->ID, false);
  currentToggle_ID = 0;
  Toggle_Changer *first = Toggles.front().get();
  first->Change_Value(true, first->ID, false);
  CurrentToggle = first;
  OnValueChanged(0);
}

void Toggle_Controller::Open(const std::vector<std::string> &names, bool /*isPublisher*/) {
  if (Toggles.empty() || !Toggles.front()) {
    platform::Debug::LogError("Toggle_Controller: Open on a group without options");
    return;
  }
  SelectFirst();
  ChangeTogglesNames(names);
}

void Toggle_Controller::ChangeTogglesNames(const std::vector<std::string> &names) {
  // Names and options pair by position; an empty name keeps the label that is there.
  for (std::size_t i = 0; i < names.size() && i < Toggles.size(); ++i)
    if (Toggle_Changer *option = Toggles[i].get(); option && !names[i].empty())
      option->ChangeLabel(names[i]);
}

void Toggle_Controller::Set_To(int id) {
  if (id == -1) {
    OnToggleInteracted(nullptr, -1, false, false);
    return;
  }
  if (id >= 0 && id < static_cast<int>(Toggles.size()) && Toggles[id])
    OnToggleInteracted(Toggles[id].get(), id, false, true);
}

void Toggle_Controller::Hide() {
  if (platform::GameObject *panel = mainPanel.get())
    panel->SetActive(false);
}

void Toggle_Controller::Show() {
  if (platform::GameObject *panel = mainPanel.get())
    panel->SetActive(true);
}

void Toggle_Controller::BeforeToggleInteracted(Toggle_Changer *option, int id, bool playSound,
                                               bool overwrite) {
  OnToggleInteracted(option, id, playSound, overwrite);
}

void Toggle_Controller::OnToggleInteracted(Toggle_Changer *option, int id, bool playSound, bool overwrite) {
  if (!overwrite && !Interactable)
    return;
  if (playSound)
    Modal::PlayClick();
  // Choosing the current option again repaints nothing, yet OnValueChanged still runs below, so
  // listeners must accept repeats.
  if (option != CurrentToggle.get()) {
    if (Toggle_Changer *current = CurrentToggle.get())
      current->Change_Value(false, current->ID, playSound);
    CurrentToggle = option;
    if (option)
      option->Change_Value(true, option->ID, playSound);
  }
  currentToggle_ID = id;
  OnValueChanged(id);
}

void Toggle_Controller::OnValueChanged(int id) {
  if (ToggleChanged)
    ToggleChanged(id);
}

int Toggle_Controller::Get_Value() { return currentToggle_ID; }

bool Toggle_Controller::Get_BValue() { return currentToggle_ID == 0; }
