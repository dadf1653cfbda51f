#pragma once
// The two-button window: a second confirm button whose caption the request's first extra sets
// (the previous caption stays when the request has none).

#include <string>

#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/ModalBehaviour.h"

class ModalBehaviourType1 : public ModalBehaviour {
public:
  platform::Ref<platform::ui::Button> SecondButton;
  platform::Ref<platform::ui::Text> SecondButtonCaption;
  std::string SecondButtonText;

  void ModalInit() override;
  void updateUIText() override;
  void StartStep() override;
  void InstantiateModalMessage(ModalMessage *request) override;
};

// Behaves as the two-button window; a second class so the scene can tell two layouts apart.
class ModalBehaviourType2 : public ModalBehaviourType1 {};
