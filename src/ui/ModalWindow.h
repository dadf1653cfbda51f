#pragma once
// A plain confirm/cancel pop-up outside the dialog queue: cancel hides it at once, confirm 3 s
// later.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"

class ModalWindow : public platform::Component {
public:
  static constexpr double kConfirmHideSeconds = 3;

  platform::Ref<platform::ui::Button> OnConfirm;
  platform::Ref<platform::ui::Button> OnCancle;

  void Start() override;
  void SetDisable() { gameObject()->SetActive(false); }
};
