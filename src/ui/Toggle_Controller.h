#pragma once
// A segmented option group: its options behave as radio buttons. Settings code selects from code,
// reads the selected index and hears every change through one action; settings sections derive
// from it and replace OnValueChanged.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "ui/Toggle_Changer.h"

class Toggle_Controller : public platform::Component {
public:
  // Select option 0 when the group starts.
  bool Set_First = false;
  int currentToggle_ID = -1;
  bool Interactable = true;
  platform::Ref<platform::GameObject> mainPanel;
  // Each option's ID is its place here.
  std::vector<platform::Ref<Toggle_Changer>> Toggles;
  platform::Ref<Toggle_Changer> CurrentToggle;
  std::function<void(int id)> ToggleChanged;

  void Start() override;
  virtual void Open(const std::vector<std::string> &names = {}, bool isPublisher = false);
  virtual void ChangeTogglesNames(const std::vector<std::string> &names);
  // Selects from code, silently and even while the group is not interactable; -1 clears.
  virtual void Set_To(int id);
  virtual void Hide();
  virtual void Show();
  virtual void BeforeToggleInteracted(Toggle_Changer *option, int id, bool playSound, bool overwrite);
  virtual void OnToggleInteracted(Toggle_Changer *option, int id, bool playSound, bool overwrite);
  virtual void OnValueChanged(int id);
  virtual int Get_Value();
  // Two-option groups read option 0 as on.
  virtual bool Get_BValue();

  void SetInter(bool interactable) { Interactable = interactable; }
  void ToggleEvent(std::function<void(int id)> action) { ToggleChanged = std::move(action); }

protected:
  // Switches the selection to option 0, as starting with Set_First and opening do.
  void SelectFirst();
};
