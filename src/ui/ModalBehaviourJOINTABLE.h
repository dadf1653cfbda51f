#pragma once
// The join-by-code window: the player types a table's code, and the confirm hands it over.

#include "platform/scene/Object.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/ModalBehaviour.h"

class ModalBehaviourJOINTABLE : public ModalBehaviour {
public:
  platform::Ref<platform::ui::Text> CodeText;
  platform::Ref<platform::ui::InputField> CodeInput;

  void ModalInit() override { StartStep(); }
  // Empties the input each time; title and message stay as the scene has them.
  void updateUIText() override;
  void StartStep() override;
};
