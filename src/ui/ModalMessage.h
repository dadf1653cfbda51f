#pragma once
// A dialog request: its kind, three texts, extra objects some windows read, and callbacks stored
// under event names. Whoever builds it owns it; the queue and the windows only point at it, and a
// request destroyed while waiting or shown is forgotten by them.

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "ui/ModalCustomization.h"
#include "ui/UIModal.h"

using ModalArgs = std::vector<std::any>;
// Takes the list the window hands over with the event (empty for most events).
using ModalCallBackAction = std::function<void(const ModalArgs &)>;
using ModalCallbacks = std::map<std::string, ModalCallBackAction>;

class ModalMessage {
public:
  ModalMessage() = default;
  ModalMessage(UIModal::Type type, std::string title, std::string message, std::string okMessage,
               std::optional<ModalArgs> extras, std::optional<ModalCallbacks> callbacks,
               ModalCustomization customization);
  ModalMessage(const ModalMessage &) = delete;
  ModalMessage &operator=(const ModalMessage &) = delete;
  // Moving carries the contents only: where each object waits or shows stays with that object.
  ModalMessage(ModalMessage &&) = default;
  ModalMessage &operator=(ModalMessage &&) = default;
  ~ModalMessage();

  UIModal::Type Type = UIModal::Type::CONFIRM;
  // Raised for every event of this request, before the named callback.
  platform::Event<UIModal::EventType> Events;
  std::string Title;
  std::string Message;
  std::string OKMessage;
  std::optional<ModalArgs> NeccesaryNames;
  ModalCustomization modalCustomization;
  std::optional<ModalCallbacks> callbacks;

  // Click sound, then the general queue; the dialog opens when its turn comes.
  void Show();
  // Click sound, then straight onto its kind's queue, ahead of the general queue.
  void ShowNoRules();
  // Closes this dialog if it is the one shown, and withdraws it where it still waits; any other
  // dialog is left alone (ModalQueueBehaviour::Hide closes whatever is open).
  void Hide();

  void onEvent(UIModal::EventType event, const ModalArgs &args);
  // Runs the callback stored under the event's exact name, if any.
  void Invoke(UIModal::EventType event, const ModalArgs &args);
};
