#pragma once
// An option group that shows one panel per option, the selected one's; it raises no change action.

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "ui/Toggle_Controller.h"

class Toggle_ControllerPanels : public Toggle_Controller {
public:
  std::vector<platform::Ref<platform::GameObject>> _panels;
  platform::Ref<platform::GameObject> lastPanel;

  void Start() override;
  void OnValueChanged(int id) override;
  // The last option is shown only to a publisher.
  void Open(const std::vector<std::string> &names = {}, bool isPublisher = false) override;
};
