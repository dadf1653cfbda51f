/*
 * Moves dialog requests from the general queue into one queue per kind and decides whose turn it
 * is to open. Register links each kind to its window, LateUpdate feeds the kind queues, IsNext
 * names the kind that may open and Dequeue hands out its request. The queues and maps are static
 * and hold plain pointers they do not own, so Forget and WindowGone must run while the request or
 * window still exists.
 */
#include "ui/ModalQueueBehaviour.h"

#include <algorithm>
#include <limits>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instance.h"
#include "ui/ModalBehaviour_Simple.h"

void ModalQueueBehaviour::Awake() {
  platform::ClaimInstance(ModalQueue, this, platform::InstancePolicy::NewerDestroysOlder);
}

void ModalQueueBehaviour::Register() {
  // The maps are shared by all instances, so only the current one may fill them, and only once: a
  // second pass would clear requests already waiting.
  if (registered_ || ModalQueue != this)
    return;
  registered_ = true;
  modalQueues.clear();
  modalBehaviours.clear();
  for (const auto kind : UIModal::AllTypes()) {
    const std::string name = "Modal" + UIModal::TypeName(kind);
    for (auto *child : gameObject()->children()) {
      if (child->name() != name)
        continue;
      if (auto *window = child->GetComponent<ModalBehaviour_Simple>()) {
        modalBehaviours[kind] = window;
        modalQueues[kind] = {};
        break;
      }
    }
  }
}

void ModalQueueBehaviour::OnDestroy() {
  // An instance that has been replaced must leave the shared maps to its successor.
  if (ModalQueue != this)
    return;
  queue.clear();
  modalQueues.clear();
  modalBehaviours.clear();
}

void ModalQueueBehaviour::LateUpdate() {
  Register();
  if (!AlwaysOpen || isOpen)
    return;
  // A request whose kind has no window is reported and dropped here, so it never holds up the
  // ones behind it; at most one request that can be shown moves per frame.
  while (!queue.empty() && readyForMore()) {
    ModalMessage *next = queue.front();
    queue.pop_front();
    if (EnqueueMessage(next))
      return;
  }
}

bool ModalQueueBehaviour::readyForMore() {
  // Kind queues of length 1, 0 and 2 give true; 1, 1 and 2 give false. With no window registered
  // there is no queue to test, so the result is false and the general queue stands still.
  return std::any_of(modalQueues.begin(), modalQueues.end(), [](const auto &q) { return q.second.empty(); });
}

ModalQueueBehaviour::KindQueue *ModalQueueBehaviour::Queue(UIModal::Type kind) {
  const auto it = modalQueues.find(kind);
  return it == modalQueues.end() ? nullptr : &it->second;
}

ModalMessage *ModalQueueBehaviour::Dequeue(UIModal::Type kind) {
  // Set even when nothing waits. Hide and Invoke find their window through this value, by way of
  // modalWindow.
  lastMessageType = kind;
  auto *q = Queue(kind);
  if (!q || q->empty())
    return nullptr;
  ModalMessage *message = q->front().message;
  q->pop_front();
  return message;
}

bool ModalQueueBehaviour::EnqueueMessage(ModalMessage *message) {
  if (!message)
    return false;
  // Registering comes first because Register clears the kind queues: done after the push, it would
  // lose this request.
  if (ModalQueue)
    ModalQueue->Register();
  auto *q = Queue(message->Type);
  if (!q) {
    platform::Debug::LogError("Dialog of kind " + UIModal::TypeName(message->Type) +
                              " dropped: no window shows that kind");
    return false;
  }
  // One counter numbers the requests of all kinds and only grows, so the head of a kind queue is
  // its oldest entry.
  q->push_back(Waiting{message, next_order_++});
  return true;
}

void ModalQueueBehaviour::Enqueue(ModalMessage *message) {
  if (message)
    queue.push_back(message);
}

bool ModalQueueBehaviour::IsNext(UIModal::Type kind) {
  // Comparing the heads is enough, as each queue is in rising order. With WIN's head at 5 and
  // WARNING3's at 7, WIN is next. When nothing waits, first stays empty and equals no kind, so
  // each window gets false.
  std::uint64_t best = std::numeric_limits<std::uint64_t>::max();
  std::optional<UIModal::Type> first;
  for (const auto &[k, q] : modalQueues) {
    // A window that cannot run (inactive or disabled) must not hold up the other kinds.
    const auto window = modalBehaviours.find(k);
    if (window == modalBehaviours.end() || !window->second->isActiveAndEnabled())
      continue;
    if (!q.empty() && q.front().order < best) {
      best = q.front().order;
      first = k;
    }
  }
  return first == kind;
}

bool ModalQueueBehaviour::IsPending(const ModalMessage *message) {
  if (std::find(queue.begin(), queue.end(), message) != queue.end())
    return true;
  for (const auto &[k, q] : modalQueues)
    for (const auto &w : q)
      if (w.message == message)
        return true;
  for (const auto &[k, window] : modalBehaviours)
    if (window->modalMessage == message)
      return true;
  return false;
}

ModalBehaviour_Simple *ModalQueueBehaviour::modalWindow() const {
  const auto it = modalBehaviours.find(lastMessageType);
  return it == modalBehaviours.end() ? nullptr : it->second;
}

void ModalQueueBehaviour::Hide() {
  if (auto *window = modalWindow())
    window->HideMessage();
}

void ModalQueueBehaviour::ResetQueQue() { queue.clear(); }

void ModalQueueBehaviour::Invoke(UIModal::EventType event, const ModalArgs &args) {
  auto *window = modalWindow();
  if (window && window->modalMessage)
    window->modalMessage->Invoke(event, args);
}

namespace {
void Withdraw(const ModalMessage *message) {
  auto &general = ModalQueueBehaviour::queue;
  // Removes every occurrence, so a request queued twice leaves no pointer behind.
  general.erase(std::remove(general.begin(), general.end(), message), general.end());
  for (auto &[k, q] : ModalQueueBehaviour::modalQueues)
    q.erase(std::remove_if(q.begin(), q.end(), [&](const auto &w) { return w.message == message; }), q.end());
}
} // namespace

void ModalQueueBehaviour::Forget(const ModalMessage *message) {
  Withdraw(message);
  // Only the pointer is cleared here; unlike HideRequest, this does not call HideMessage on the
  // window.
  for (auto &[k, window] : modalBehaviours)
    if (window->modalMessage == message)
      window->modalMessage = nullptr;
}

void ModalQueueBehaviour::HideRequest(ModalMessage *message) {
  Withdraw(message);
  for (auto &[k, window] : modalBehaviours)
    if (window->modalMessage == message)
      window->HideMessage();
}

void ModalQueueBehaviour::WindowGone(ModalBehaviour_Simple *window) {
  for (auto it = modalBehaviours.begin(); it != modalBehaviours.end(); ++it) {
    if (it->second != window)
      continue;
    const auto kind = it->first;
    // The erase invalidates the iterator, so the kind is copied first and the loop ends with
    // break.
    modalBehaviours.erase(it);
    if (auto q = modalQueues.find(kind); q != modalQueues.end()) {
      if (!q->second.empty())
        platform::Debug::LogError(std::to_string(q->second.size()) + " dialog(s) of kind " +
                                  UIModal::TypeName(kind) + " dropped: their window was destroyed");
      modalQueues.erase(q);
    }
    break;
  }
  // Without this, LateUpdate would go on seeing an open dialog and move no further request.
  if (window->_isOpen && ModalQueue)
    ModalQueue->isOpen = false;
}
