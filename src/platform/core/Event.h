#pragma once
// A multicast event with keyed listeners: adding under a key that is already there replaces that
// listener, so a component that subscribes again never doubles its calls.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

template <class... Args> class Event {
public:
  using Key = const void *;
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event &) = delete;
  Event &operator=(const Event &) = delete;
  Event(Event &&o) noexcept : listeners_(std::move(o.listeners_)) { o.listeners_.clear(); }
  Event &operator=(Event &&o) noexcept {
    if (this != &o) {
      Clear();
      listeners_ = std::move(o.listeners_);
      o.listeners_.clear();
    }
    return *this;
  }
  // Listeners of a destroyed event are not called, even by a dispatch under way.
  ~Event() { Clear(); }

  void Add(Key key, Listener fn) {
    Remove(key);
    listeners_.push_back(Entry{key, std::make_shared<Slot>(Slot{std::move(fn), true})});
  }

  void Remove(Key key) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
      if (it->key == key) {
        it->slot->active = false;
        listeners_.erase(it);
        return;
      }
    }
  }

  void Clear() {
    for (auto &e : listeners_)
      e.slot->active = false;
    listeners_.clear();
  }

  bool Has(Key key) const {
    for (const auto &e : listeners_)
      if (e.key == key)
        return true;
    return false;
  }

  std::size_t Count() const { return listeners_.size(); }

  // Dispatches over a snapshot: listeners added meanwhile wait for the next raise, listeners
  // removed meanwhile are skipped. The event itself may be destroyed by a listener.
  void Raise(Args... args) {
    std::vector<std::shared_ptr<Slot>> snapshot;
    snapshot.reserve(listeners_.size());
    for (const auto &e : listeners_)
      snapshot.push_back(e.slot);
    for (const auto &slot : snapshot) {
      if (slot->active && slot->fn)
        slot->fn(args...);
    }
  }

  void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

private:
  struct Slot {
    Listener fn;
    bool active;
  };
  struct Entry {
    Key key;
    std::shared_ptr<Slot> slot;
  };
  std::vector<Entry> listeners_;
};

} // namespace platform
