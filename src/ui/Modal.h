#pragma once
// Building dialog requests and handing them to the queue.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/UIEvent.h"
#include "ui/ModalCustomization.h"
#include "ui/ModalMessage.h"
#include "ui/UIModal.h"

using ModalEventCallbacks = std::map<UIModal::EventType, ModalCallBackAction>;
// A widget event carrying the whole callback table by event; no window raises one.
using ModalEvent = platform::ui::UIEvent<const ModalEventCallbacks &>;

namespace Modal {

// The extras and callbacks are kept as given: a request built without callbacks never calls back.
ModalMessage CreateMessage(UIModal::Type type, std::string title, std::string message, std::string okMessage,
                           std::optional<ModalArgs> extras, std::optional<ModalCallbacks> callbacks,
                           ModalCustomization customization = {});

// Wraps `function` in a ModalEvent; none without a function.
std::unique_ptr<ModalEvent> CreateAction(std::function<void(const ModalEventCallbacks &)> function);

// Onto the general queue.
void SendMessage(ModalMessage *message);
// Onto the queue of the request's kind; a kind without a window is reported and the request
// dropped.
void SentMessageNoRules(ModalMessage *message);

// Runs `action` after `delay` seconds of game time in a routine hosted by `host`.
void Invoke(platform::Component *host, std::function<void()> action, double delay);

// The button-click sound at the game-sounds volume; silent while no sound manager is up.
void PlayClick();
// The undo sound of a cancelled dialog.
void PlayUndo();

} // namespace Modal
