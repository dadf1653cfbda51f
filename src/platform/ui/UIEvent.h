#pragma once
// The listener list of a widget event (a button's onClick, a slider's onValueChanged): listeners
// are added anonymously and called in order; adding or removing during a call affects the next one.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform::ui {

template <class... Args> class UIEvent {
public:
  using Listener = std::function<void(Args...)>;
  using Id = std::size_t;

  UIEvent() = default;
  UIEvent(const UIEvent &) = delete;
  UIEvent &operator=(const UIEvent &) = delete;
  ~UIEvent() { RemoveAllListeners(); }

  // Returns an id for RemoveListener.
  Id AddListener(Listener fn) {
    listeners_.push_back(Entry{++last_id_, std::make_shared<Slot>(Slot{std::move(fn), true})});
    return last_id_;
  }
  void RemoveListener(Id id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
      if (it->id == id) {
        it->slot->active = false;
        listeners_.erase(it);
        return;
      }
    }
  }
  void RemoveAllListeners() {
    for (auto &e : listeners_)
      e.slot->active = false;
    listeners_.clear();
  }
  std::size_t GetListenerCount() const { return listeners_.size(); }

  // Listeners removed during the call are skipped; the event may be destroyed by a listener.
  void Invoke(Args... args) {
    std::vector<std::shared_ptr<Slot>> snapshot;
    snapshot.reserve(listeners_.size());
    for (const auto &e : listeners_)
      snapshot.push_back(e.slot);
    for (const auto &slot : snapshot)
      if (slot->active && slot->fn)
        slot->fn(args...);
  }

private:
  struct Slot {
    Listener fn;
    bool active;
  };
  struct Entry {
    Id id;
    std::shared_ptr<Slot> slot;
  };
  std::vector<Entry> listeners_;
  Id last_id_ = 0;
};

} // namespace platform::ui
