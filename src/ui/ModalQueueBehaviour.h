#pragma once
// The scene's dialog queue: a general first-in-first-out queue that feeds one queue per dialog
// kind, and the windows that show those kinds, one dialog open at a time in the whole game.
//
// Order: the general queue moves at most one request a frame (in LateUpdate, and only while no
// dialog is open); a window opens its kind's next request only when that request has waited
// longest of all the kind queues' heads, so which dialog opens next never depends on the order in
// which the windows update.

#include <cstdint>
#include <deque>
#include <map>

#include "platform/scene/Component.h"
#include "ui/ModalMessage.h"
#include "ui/UIModal.h"

class ModalBehaviour_Simple;

class ModalQueueBehaviour : public platform::Component {
public:
  struct Waiting {
    ModalMessage *message = nullptr;
    std::uint64_t order = 0; // when it entered its kind queue
  };
  using KindQueue = std::deque<Waiting>;

  static inline ModalQueueBehaviour *ModalQueue = nullptr;
  static inline std::deque<ModalMessage *> queue;
  static inline std::map<UIModal::Type, KindQueue> modalQueues;
  static inline std::map<UIModal::Type, ModalBehaviour_Simple *> modalBehaviours;

  UIModal::Type lastMessageType = UIModal::Type::CONFIRM;
  bool isOpen = false;
  // Only while on does the general queue drain; the game's scene turns it on.
  bool AlwaysOpen = false;

  void Awake() override;
  void Start() override { Register(); }
  void LateUpdate() override;
  void OnSceneLoaded() override { queue.clear(); }
  void OnDestroy() override;

  // Closes whichever dialog is open.
  void Hide();
  // Drops the requests waiting in the general queue; kind queues and the open dialog stay.
  void ResetQueQue();
  // Runs the named callback of the request the current window shows (its Events are not raised).
  void Invoke(UIModal::EventType event, const ModalArgs &args);
  // The window of the kind taken last, or null.
  ModalBehaviour_Simple *modalWindow() const;

  // Null when the kind has no window.
  static KindQueue *Queue(UIModal::Type kind);
  // Makes the kind the current one and takes its next request (null when none waits).
  ModalMessage *Dequeue(UIModal::Type kind);
  // Onto the kind's queue; false (and reported) when the kind has no window.
  static bool EnqueueMessage(ModalMessage *message);
  // Onto the general queue.
  static void Enqueue(ModalMessage *message);
  // The same as EnqueueMessage: onto the kind's queue; the flag changes nothing.
  static bool Enqueue(ModalMessage *message, bool /*unused*/) { return EnqueueMessage(message); }
  static std::size_t Count() { return queue.size(); }
  // True when at least one kind queue is empty.
  static bool readyForMore();

  // The kind whose waiting head came first; the only window allowed to open now.
  static bool IsNext(UIModal::Type kind);
  // Whether the request waits anywhere or is shown.
  static bool IsPending(const ModalMessage *message);

  // Finds the windows among the direct children ("Modal" + kind name); safe to call again.
  void Register();

  // Hooks of requests and windows going away, so that nothing points at them afterwards.
  static void Forget(const ModalMessage *message);
  static void HideRequest(ModalMessage *message);
  static void WindowGone(ModalBehaviour_Simple *window);

private:
  bool registered_ = false;
  static inline std::uint64_t next_order_ = 0;
};
