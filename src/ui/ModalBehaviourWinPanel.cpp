/*
 * Fills a panel of up to four buttons from the request's first extra. The extra is stored before
 * the base call, because opening the dialog runs updateUIText, which sets up each button from it.
 */
#include "ui/ModalBehaviourWinPanel.h"

#include "platform/core/Log.h"
#include "platform/ui/Text.h"

void ModalBehaviourWinPanel::InstantiateModalMessage(ModalMessage *request) {
  if (!request || !request->NeccesaryNames || request->NeccesaryNames->empty()) {
    platform::Debug::LogError("Win-panel dialog dropped: the request carries no win panel");
    return;
  }
  const auto *panel = std::any_cast<WinPanelClass>(&request->NeccesaryNames->front());
  // An extra of another type clears the panel left by the previous request; the dialog still
  // opens, with default button records.
  winClass = panel ? std::optional<WinPanelClass>(*panel) : std::nullopt;
  ModalBehaviour::InstantiateModalMessage(request);
}

void ModalBehaviourWinPanel::updateUIText() {
  if (auto *t = TitleText.get())
    t->text = modalMessage ? modalMessage->Title : Title;
  if (auto *t = MessageText.get())
    t->text = modalMessage ? modalMessage->Message : Message;
  const WinPanelCustomizationButton none;
  const WinPanelCustomizationButton *records[] = {
      winClass ? &winClass->FirstButton : &none, winClass ? &winClass->SecondButton : &none,
      winClass ? &winClass->ThirdButton : &none, winClass ? &winClass->FourthButton : &none};
  platform::ui::Button *buttons[] = {Button1.get(), Button2.get(), Button3.get(), Button4.get()};
  for (int i = 0; i < 4; ++i) {
    auto *button = buttons[i];
    if (!button)
      continue;
    const auto &record = *records[i];
    button->gameObject()->SetActive(record.IsOn);
    if (!record.IsOn)
      continue;
    // Buttons are reused between requests, so the previous request's action must go before the new
    // one is added.
    button->onClick.RemoveAllListeners();
    if (auto *label = button->gameObject()->GetComponentInChildren<platform::ui::Text>(true))
      label->text = record.ButtonName;
    // The listener keeps its own copy, since winClass is overwritten by the next request.
    auto action = record.CallBack;
    button->onClick.AddListener([action] {
      if (action)
        action();
    });
  }
}
