#pragma once
// Delivers one kind of event to the components of an object that implement its interface, and
// finds the object from a hit upwards that handles it. A throwing handler is logged; the others
// still hear the event.

#include <exception>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventHandlers.h"

namespace platform::ui {

inline bool Listening(const Component *c) {
  if (c->destroyed() || !c->isActiveAndEnabled())
    return false;
  auto *optional = dynamic_cast<const IOptionalHandler *>(c);
  return !optional || optional->HandlesEvents();
}

template <class I> bool HasHandler(const GameObject *object) {
  if (!object || !object->activeInHierarchy())
    return false;
  for (const auto &c : object->components())
    if (dynamic_cast<I *>(c.get()) && Listening(c.get()))
      return true;
  return false;
}

// The object itself or its nearest ancestor with a handler of I; null when none.
template <class I> GameObject *GetEventHandler(GameObject *object) {
  for (GameObject *g = object; g; g = g->parent())
    if (HasHandler<I>(g))
      return g;
  return nullptr;
}

// Calls `fn(handler)` on each handler of I on the object; returns whether there was one.
template <class I, class F> bool Execute(GameObject *object, F &&fn) {
  if (!HasHandler<I>(object))
    return false;
  std::vector<Ref<Component>> targets;
  for (const auto &c : object->components())
    if (dynamic_cast<I *>(c.get()))
      targets.emplace_back(c.get());
  for (auto &ref : targets) {
    Component *c = ref.get();
    if (!c || !Listening(c))
      continue;
    try {
      fn(*dynamic_cast<I *>(c));
    } catch (const std::exception &e) {
      Debug::LogError(std::string("UI event handler on '") + object->name() + "' failed: " + e.what());
    } catch (...) {
      Debug::LogError(std::string("UI event handler on '") + object->name() + "' failed");
    }
  }
  return true;
}

// Executes on the nearest handler from the object upwards; returns the object that handled it.
template <class I, class F> GameObject *ExecuteHierarchy(GameObject *object, F &&fn) {
  GameObject *handler = GetEventHandler<I>(object);
  if (handler)
    Execute<I>(handler, fn);
  return handler;
}

} // namespace platform::ui
