/*
 * Shows the settings dialogs with their own text rules, and clears the table's OnSettings flag
 * whenever a close is asked, even a repeated one.
 */
#include "ui/ModalBehaviourGameSettings.h"

#include "lobby/TableSettings.h"
#include "round/DiceManager.h"

void ModalBehaviourGameSettings::InstantiateModalMessage(ModalMessage *request) {
  if (request) {
    // Copied before the base call, because that call leads through reveal to updateUIText, which
    // reads this field instead of Message.
    message = request->Message;
    Title = request->Title;
  }
  ModalBehaviour::InstantiateModalMessage(request);
}

void ModalBehaviourGameSettings::updateUIText() {
  if (auto *t = MessageText.get())
    t->text = message;
  if (auto *t = TitleText.get(); t && !Title.empty())
    t->text = Title;
  if (auto *t = ButtonCaption.get(); t && !ButtonText.empty())
    t->text = ButtonText;
  if (RollScreen && DiceManager::ins)
    DiceManager::ins->Admin_ManualRoll = true;
}

void ModalBehaviourGameSettings::HideMessage() {
  if (TableSettings::ins)
    TableSettings::ins->OnSettings = false;
  // Sampled before the base call, which may set the closing flag; comparing both values shows
  // whether this call began the close.
  const bool wasClosing = isClosing();
  ModalBehaviour::HideMessage();
  // Only a close that has just begun stops the routines; a late one must not cut the confirm pause.
  if (!wasClosing && isClosing())
    StopAllRoutines();
}

void ModalBehaviourGameSettings::StartStep() {
  ModalBehaviour::StartStep();
  for (auto *button : {ThirdButton.get(), PublisherButton.get()})
    if (button)
      button->onClick.AddListener([this] { HideMessage(); });
}
