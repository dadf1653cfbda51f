/*
 * Declares the tree node, which owns its components but only points to its parent and children;
 * the scene owns the nodes themselves and, as a friend, creates them through the private
 * constructor. Component lookups use dynamic_cast, so asking for a base class also finds
 * components derived from it, in the order they were added. Component.h is included at the end
 * because it includes this header in turn, and the forward declarations cover what is needed until
 * then.
 */
#pragma once
// A node of the scene: a name, an own active flag, a parent, ordered children and components.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Object.h"

namespace platform {

class Component;
class Scene;

class GameObject : public Object {
public:
  ~GameObject() override;

  Scene &scene() const { return *scene_; }
  GameObject *parent() const { return parent_; }
  const std::vector<GameObject *> &children() const { return children_; }
  // Moves this object (with its subtree) under a new parent, or to the scene's roots for null.
  void SetParent(GameObject *parent);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // The index only has to exceed the length of the list; SetSiblingIndex clamps it to the end.
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  // A child by name, or a path of names separated by '/'.
  GameObject *FindChild(std::string_view path) const;

  void SetActive(bool active);
  bool activeSelf() const { return active_self_; }
  // Turns false as soon as teardown begins, while the cached flag may still be true; this is what
  // makes Sync send OnDisable to a dying object's components.
  bool activeInHierarchy() const { return active_in_hierarchy_ && !being_destroyed_; }
  bool survivesReload() const;

  // Outside a construction, Awake and OnEnable may already have run when this returns; inside one
  // they wait until it ends. The object owns the result.
  template <class T, class... A> T *AddComponent(A &&...args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T *raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T> T *GetComponent() const {
    for (const auto &c : components_)
      if (auto *t = dynamic_cast<T *>(c.get()); t && !t->destroyed())
        return t;
    return nullptr;
  }
  template <class T> std::vector<T *> GetComponents() const {
    std::vector<T *> out;
    for (const auto &c : components_)
      if (auto *t = dynamic_cast<T *>(c.get()))
        out.push_back(t);
    return out;
  }
  // Searches depth first, starting with this object. Unless inactive ones are included, an
  // inactive object hides its whole subtree.
  template <class T> T *GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !activeInHierarchy())
      return nullptr;
    if (auto *t = GetComponent<T>())
      return t;
    for (auto *child : children_)
      if (auto *t = child->GetComponentInChildren<T>(include_inactive))
        return t;
    return nullptr;
  }
  // Appends to out without clearing it, so results of several calls can be gathered in one list.
  template <class T>
  void GetComponentsInChildren(std::vector<T *> &out, bool include_inactive = false) const {
    if (!include_inactive && !activeInHierarchy())
      return;
    for (const auto &c : components_)
      if (auto *t = dynamic_cast<T *>(c.get()))
        out.push_back(t);
    for (auto *child : children_)
      child->GetComponentsInChildren<T>(out, include_inactive);
  }
  // Starts at this object itself and does not look at whether the ancestors are active.
  template <class T> T *GetComponentInParent() const {
    for (const GameObject *g = this; g; g = g->parent_)
      if (auto *t = g->GetComponent<T>())
        return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>> &components() const { return components_; }

private:
  friend class Scene;
  GameObject(Scene &scene, std::string name);
  void Attach(std::unique_ptr<Component> c);
  void RefreshHierarchy();

  Scene *scene_;
  GameObject *parent_ = nullptr;
  // Not owning; the order is the sibling order that SetSiblingIndex edits.
  std::vector<GameObject *> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::size_t root_index_ = 0; // its place in the scene's roots while it is one
  bool active_self_ = true;
  // Cached result of the own flag and the parent's cached flag. RefreshHierarchy updates it, and
  // the scene copies the parent's value into a new child.
  bool active_in_hierarchy_ = true;
  // Read on the root only, so a value set on a child has no effect while it has a parent.
  bool survives_reload_ = false;
  // A deferred destroy is queued; keeps the object from being queued twice.
  bool destroy_requested_ = false;
  // Teardown has begun, but the object still exists and its callbacks may be running.
  bool being_destroyed_ = false;
};

} // namespace platform

#include "platform/scene/Component.h"
