/*
 * Builds dialog requests, passes them to ModalQueueBehaviour, and offers small helpers for delayed
 * actions and dialog sounds. The queue functions forward the caller's pointer as it is.
 */
#include "ui/Modal.h"

#include "platform/core/Routine.h"
#include "table/SoundManager.h"
#include "ui/ModalQueueBehaviour.h"

namespace Modal {
namespace {

// The action is taken by value because the coroutine outlives the call that starts it; a reference
// would dangle by the time the wait ends.
platform::Routine Delayed(std::function<void()> action, double delay) {
  co_await platform::WaitForSeconds(delay);
  if (action)
    action();
}

} // namespace

ModalMessage CreateMessage(UIModal::Type type, std::string title, std::string message, std::string okMessage,
                           std::optional<ModalArgs> extras, std::optional<ModalCallbacks> callbacks,
                           ModalCustomization customization) {
  return ModalMessage(type, std::move(title), std::move(message), std::move(okMessage), std::move(extras),
                      std::move(callbacks), std::move(customization));
}

std::unique_ptr<ModalEvent> CreateAction(std::function<void(const ModalEventCallbacks &)> function) {
  if (!function)
    return nullptr;
  auto event = std::make_unique<ModalEvent>();
  event->AddListener(std::move(function));
  return event;
}

void SendMessage(ModalMessage *message) { ModalQueueBehaviour::Enqueue(message); }

void SentMessageNoRules(ModalMessage *message) { ModalQueueBehaviour::EnqueueMessage(message); }

// Without a host the action is dropped. The routine belongs to the host, so stopping the host's
// routines during the delay also loses the action.
void Invoke(platform::Component *host, std::function<void()> action, double delay) {
  if (host)
    host->StartRoutine(Delayed(std::move(action), delay));
}

void PlayClick() {
  if (auto *sound = SoundManager::instance)
    sound->playForOneShot(sound->ButtonClickClip, sound->gamesoundsVol);
}

void PlayUndo() {
  if (auto *sound = SoundManager::instance)
    sound->playForOneShot(sound->UndoLastMoveClip, sound->gamesoundsVol);
}

} // namespace Modal
