#pragma once
// The settings window: the table-settings and table-rules dialogs and, with RollScreen on, the
// manual-roll screen. Its message is always written; an empty title or caption leaves the
// scene's own text standing.

#include <string>

#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "ui/ModalBehaviour.h"

class ModalBehaviourGameSettings : public ModalBehaviour {
public:
  std::string message;
  bool RollScreen = false;
  platform::Ref<platform::ui::Button> ThirdButton;
  platform::Ref<platform::ui::Button> PublisherButton;

  void ModalInit() override { StartStep(); }
  void updateUIText() override;
  void StartStep() override;
  void HideMessage() override;
  void InstantiateModalMessage(ModalMessage *request) override;
};
