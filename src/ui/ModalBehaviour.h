#pragma once
// A dialog window with a title, a message and a confirm caption taken from each request.

#include <string>

#include "platform/scene/Object.h"
#include "platform/ui/Text.h"
#include "ui/ModalBehaviour_Simple.h"

class ModalBehaviour : public ModalBehaviour_Simple {
public:
  std::string Title = "Modal Title";
  std::string Message = "Are you sure?";
  std::string ButtonText = "Yes I Am Sure";
  platform::Ref<platform::ui::Text> TitleText;
  platform::Ref<platform::ui::Text> MessageText;
  platform::Ref<platform::ui::Text> ButtonCaption;

  void updateUIText() override;
  void InstantiateModalMessage(ModalMessage *message) override;
};
