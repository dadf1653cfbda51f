#pragma once
// The dealer-help win panel: a title, a message and up to four buttons, each running its own
// action from the request's win panel; a button does not close the dialog by itself.

#include <optional>

#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "table/WinPanelClass.h"
#include "ui/ModalBehaviour.h"

class ModalBehaviourWinPanel : public ModalBehaviour {
public:
  platform::Ref<platform::ui::Button> Button1;
  platform::Ref<platform::ui::Button> Button2;
  platform::Ref<platform::ui::Button> Button3;
  platform::Ref<platform::ui::Button> Button4;
  std::optional<WinPanelClass> winClass;

  void ModalInit() override { StartStep(); }
  void updateUIText() override;
  // A request without its win panel is reported and dropped; no dialog opens for it.
  void InstantiateModalMessage(ModalMessage *request) override;
};
