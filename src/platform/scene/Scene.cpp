/*
 * Drives the lifecycle of a scene's objects from hooks in the engine's frame phases. Starts run
 * ahead of the updates, and the end of the frame carries out queued destroys, then a requested
 * reload, then compaction. Sync compares the state a component should be in with what it was last
 * told, and sends Awake, OnEnable or OnDisable to close the gap. Freed components, and roots taken
 * from mid-list, leave null holes; compaction removes these later and renumbers the stored
 * indexes.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// An exception is logged and goes no further, so one failing component does not keep the others
// from their callbacks. Callers set their state flags first, so a failed callback is not tried
// again.
template <class F> void Guarded(const char *what, Component *c, F &&f) {
  try {
    f();
  } catch (const std::exception &e) {
    Debug::LogError(std::string(what) + " of " + c->name() + " failed: " + e.what());
  } catch (...) {
    Debug::LogError(std::string(what) + " of " + c->name() + " failed");
  }
}

} // namespace

Scene::Scene(Engine &engine) : engine_(engine) {
  if (!current_)
    current_ = this;
  // Starts are hooked before both kinds of update, so Start comes first whichever would reach a
  // new component sooner.
  engine_.AddHook(FramePhase::BeforeFixed, this, [this] { RunStarts(); });
  engine_.AddHook(FramePhase::FixedStep, this, [this] { RunFixed(); });
  engine_.AddHook(FramePhase::BeforeUpdate, this, [this] { RunStarts(); });
  engine_.AddHook(FramePhase::Update, this, [this] { RunUpdate(); });
  engine_.AddHook(FramePhase::LateUpdate, this, [this] { RunLateUpdate(); });
  engine_.AddHook(FramePhase::EndOfFrame, this, [this] { ProcessEndOfFrame(); });
}

Scene::~Scene() {
  // The hooks capture this, so they are removed before anything is torn down.
  engine_.RemoveHooks(this);
  // Everything goes, survivors included, so that no static instance outlives its world.
  CompactRoots();
  // back() is not null here: CompactRoots removed the holes, and Detach trims any that reach the
  // end.
  while (!roots_.empty())
    DestroyTree(roots_.back());
  if (current_ == this)
    current_ = nullptr;
}

GameObject *Scene::CreateObject(std::string name, GameObject *parent) {
  NoteChange();
  // Uses new because std::make_unique has no access to the private constructor.
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject *go = owned.get();
  objects_.emplace(go, std::move(owned));
  go->parent_ = parent;
  if (parent) {
    parent->children_.push_back(go);
    // A child made under an inactive parent starts inactive, so its components stay asleep until
    // the parent is activated.
    go->active_in_hierarchy_ = parent->active_in_hierarchy_;
  } else {
    AddRoot(go);
  }
  return go;
}

void Scene::AddRoot(GameObject *object) {
  object->root_index_ = roots_.size();
  roots_.push_back(object);
}

// Drops the holes and renumbers: [A, null, C] becomes [A, C] and C's index goes from 2 to 1. The
// reference is to the live list, so callers that run callbacks should copy it first, as Reload
// does.
std::vector<GameObject *> &Scene::CompactRoots() const {
  if (root_holes_ > 0) {
    std::erase(roots_, nullptr);
    for (std::size_t i = 0; i < roots_.size(); ++i)
      roots_[i]->root_index_ = i;
    root_holes_ = 0;
  }
  return roots_;
}

const std::vector<GameObject *> &Scene::Roots() const { return CompactRoots(); }

void Scene::Register(Component *c) {
  NoteChange();
  // Remembering the slot lets a freed component be nulled out without a search.
  c->scene_index_ = components_.size();
  components_.push_back(c);
  // Held back while a construction is open, so that Awake sees the finished subtree.
  if (construction_depth_ > 0) {
    c->pending_construction_ = true;
    constructing_.push_back(c);
  } else {
    Sync(c);
  }
}

// Safe to call at any time and again from inside a callback: each flag is set before its callback
// runs, so a nested call sees that step as done and does not repeat it.
void Scene::Sync(Component *c) {
  if (!c || c->destroyed() || c->pending_construction_)
    return;
  GameObject *go = c->game_object_;
  const auto active = [go, c] { return go->activeInHierarchy() && !c->being_destroyed_; };
  // Awake needs only an active object; a disabled component is woken too.
  if (active() && !c->awoken_) {
    c->awoken_ = true;
    Guarded("Awake", c, [c] { c->Awake(); });
  }
  // Activity is evaluated anew because Awake may have deactivated the object or disabled the
  // component.
  const bool want = active() && c->enabled_;
  if (want && !c->enable_state_) {
    c->enable_state_ = true;
    // Toggling before the first Start can queue a component twice; RunStarts skips the second
    // entry through started_.
    if (!c->started_)
      start_pending_.push_back(c);
    Guarded("OnEnable", c, [c] { c->OnEnable(); });
  } else if (!want && c->enable_state_) {
    c->enable_state_ = false;
    Guarded("OnDisable", c, [c] { c->OnDisable(); });
  }
  // Merely disabling a component leaves its routines running; an inactive object or teardown ends
  // them.
  if (!active())
    c->StopAllRoutines();
}

void Scene::EndConstruction() {
  // Constructions nest, and only the outermost wakes anything: at depth 2 this returns with 1, and
  // at depth 1 it goes on.
  if (--construction_depth_ > 0)
    return;
  NoteChange();
  auto woken = std::move(constructing_);
  constructing_.clear();
  // Every pending flag is cleared before the first Sync, so an Awake can activate components later
  // in the list. The Refs cover those that an earlier callback destroys.
  std::vector<Ref<Component>> refs;
  refs.reserve(woken.size());
  for (auto *c : woken) {
    c->pending_construction_ = false;
    refs.emplace_back(c);
  }
  for (auto &r : refs)
    Sync(r.get());
}

void Scene::Build() {
  if (!builder_)
    return;
  // Holds Awake back until the builder is done. Objects made before a caught failure stay in the
  // scene.
  Construction construction(*this);
  try {
    builder_(*this);
  } catch (const std::exception &e) {
    Debug::LogError(std::string("Building the scene failed: ") + e.what());
  }
}

// Only sets a flag, so the caller's objects live until the end of the frame and repeated requests
// lead to one reload.
void Scene::LoadScene() { reload_pending_ = true; }

void Scene::RunStarts() {
  // The list is taken out first; components enabled by a Start are queued in the emptied one for
  // the next run.
  auto pending = std::move(start_pending_);
  start_pending_.clear();
  for (auto *c : pending) {
    // Freed components were nulled out of this list; disabled ones are queued again on OnEnable.
    if (!c || c->started_ || !c->enable_state_)
      continue;
    c->started_ = true;
    Guarded("Start", c, [c] { c->Start(); });
  }
}

void Scene::RunEach(const char *what, void (Component::*callback)()) {
  // Components added meanwhile wait for the next frame; freed ones are null.
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Read by index each time, since a callback that adds components may reallocate the list.
    Component *c = components_[i];
    if (c && c->enable_state_ && c->started_)
      Guarded(what, c, [c, callback] { (c->*callback)(); });
  }
}

void Scene::RunFixed() { RunEach("FixedUpdate", &Component::FixedUpdate); }
void Scene::RunUpdate() { RunEach("Update", &Component::Update); }
void Scene::RunLateUpdate() { RunEach("LateUpdate", &Component::LateUpdate); }

// Deferred: the object stays usable until the end of the frame, and a repeated request is ignored.
void Scene::Destroy(GameObject *object) {
  if (!object || object->destroyed() || object->destroy_requested_)
    return;
  object->destroy_requested_ = true;
  destroy_objects_.emplace_back(object);
}

void Scene::Destroy(Component *component) {
  if (!component || component->destroyed() || component->destroy_requested_)
    return;
  component->destroy_requested_ = true;
  destroy_components_.emplace_back(component);
}

// The being_destroyed_ check ignores a call made from the object's own OnDisable or OnDestroy.
void Scene::DestroyImmediate(GameObject *object) {
  if (object && !object->destroyed() && !object->being_destroyed_)
    DestroyTree(object);
}

void Scene::DestroyImmediate(Component *component) {
  if (component && !component->destroyed() && !component->being_destroyed_)
    DestroyComponentNow(component);
}

void Scene::DontDestroyOnLoad(GameObject *object) {
  if (!object)
    return;
  if (object->parent_) {
    Debug::LogWarning("Only root objects survive a reload; " + object->name() + " is moved to the root");
    object->SetParent(nullptr);
  }
  object->survives_reload_ = true;
}

GameObject *Scene::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const auto head = path.substr(0, slash);
  for (auto *r : CompactRoots()) {
    if (r->name() != head || r->destroyed())
      continue;
    if (slash == std::string_view::npos)
      return r;
    // Roots may share a name, so when the rest of the path fails under one, the next is tried.
    if (auto *found = r->FindChild(path.substr(slash + 1)))
      return found;
  }
  return nullptr;
}

void Scene::ProcessEndOfFrame() {
  ProcessDestroys();
  if (reload_pending_)
    Reload();
  CompactComponents();
}

void Scene::ProcessDestroys() {
  // OnDestroy may destroy more; keep going until nothing is left to do.
  while (!destroy_objects_.empty() || !destroy_components_.empty()) {
    // Both lists are emptied before callbacks run, so that new requests land in the members for
    // the next round. Entries freed in the meantime read null through their Ref.
    auto objects = std::move(destroy_objects_);
    destroy_objects_.clear();
    auto components = std::move(destroy_components_);
    destroy_components_.clear();
    for (auto &c : components)
      if (auto *p = c.get(); p && !p->being_destroyed_)
        DestroyComponentNow(p);
    for (auto &o : objects)
      if (auto *p = o.get(); p && !p->being_destroyed_)
        DestroyTree(p);
  }
}

void Scene::DestroyTree(GameObject *object) {
  NoteChange();
  std::vector<GameObject *> tree;
  tree.push_back(object);
  for (std::size_t i = 0; i < tree.size(); ++i)
    for (auto *child : tree[i]->children_)
      tree.push_back(child);

  // The whole tree is marked before any callback runs, so none of them finds a part of it still
  // active.
  for (auto *g : tree)
    g->being_destroyed_ = true;
  for (auto *g : tree)
    for (auto &c : g->components_)
      c->being_destroyed_ = true;
  // First every component is disabled and loses its routines, then each is told it is destroyed.
  for (auto *g : tree)
    for (std::size_t i = 0; i < g->components_.size(); ++i)
      Sync(g->components_[i].get());
  for (auto *g : tree)
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
      Component *c = g->components_[i].get();
      // Matters for a component that a callback added after the marking above; for the others this
      // and the Sync change nothing.
      c->being_destroyed_ = true;
      Sync(c);
      if (c->awoken_)
        Guarded("OnDestroy", c, [c] { c->OnDestroy(); });
    }
  FreeTree(object);
}

void Scene::DestroyComponentNow(Component *c) {
  NoteChange();
  c->being_destroyed_ = true;
  Sync(c);
  if (c->awoken_)
    Guarded("OnDestroy", c, [c] { c->OnDestroy(); });
  GameObject *go = c->game_object_;
  // Searched only after the callbacks, which may have added to or reordered the list.
  auto it = std::find_if(go->components_.begin(), go->components_.end(),
                         [c](const auto &p) { return p.get() == c; });
  if (it == go->components_.end())
    return;
  // Moved out of the list first, so the at-destroy functions run while the component is still
  // alive but no longer found by lookups.
  auto owned = std::move(*it);
  go->components_.erase(it);
  for (auto &fn : c->at_destroy_)
    fn();
  c->CancelInvoke();
  c->StopAllRoutines();
  components_[c->scene_index_] = nullptr;
  ++freed_components_;
  std::replace(start_pending_.begin(), start_pending_.end(), c, static_cast<Component *>(nullptr));
  owned.reset();
}

// Children are freed with detach false because their parent's list has already been emptied; only
// the top object has to leave a list.
void Scene::FreeTree(GameObject *object, bool detach) {
  NoteChange();
  // Components added during OnDestroy are freed as well; children first. They leave this object's
  // list all at once, so that no list names a freed object and none is searched once per child.
  auto kids = std::move(object->children_);
  object->children_.clear();
  for (auto *child : kids)
    FreeTree(child, false);
  for (auto &c : object->components_) {
    for (auto &fn : c->at_destroy_)
      fn();
    c->at_destroy_.clear();
    c->CancelInvoke();
    c->StopAllRoutines();
    components_[c->scene_index_] = nullptr;
    ++freed_components_;
    std::replace(start_pending_.begin(), start_pending_.end(), c.get(), static_cast<Component *>(nullptr));
    std::replace(constructing_.begin(), constructing_.end(), c.get(), static_cast<Component *>(nullptr));
  }
  object->components_.clear();
  if (detach)
    Detach(object);
  object->parent_ = nullptr;
  // Erasing the entry deletes the object, so nothing may touch it afterwards.
  objects_.erase(object);
}

void Scene::Detach(GameObject *object) {
  if (object->parent_) {
    auto &list = object->parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
    object->parent_ = nullptr;
    return;
  }
  // The stored index avoids a search; an object not found at that place is not a root and is left
  // alone.
  const std::size_t at = object->root_index_;
  if (at >= roots_.size() || roots_[at] != object)
    return;
  // Removing B from [A, B, C] leaves [A, null, C] with one hole. Removing C then pops it, and the
  // loop below drops the null too, leaving [A] and no holes.
  if (at + 1 == roots_.size()) {
    roots_.pop_back();
  } else {
    roots_[at] = nullptr;
    ++root_holes_;
  }
  // Trailing holes go at once, so that the last root is always the list's last element.
  while (!roots_.empty() && roots_.back() == nullptr) {
    roots_.pop_back();
    --root_holes_;
  }
}

void Scene::CompactComponents() {
  // Compacts once 64 slots are free or at least a quarter of the list is: 10 freed of 100 waits
  // (40 < 100), 25 of 100 does not.
  if (freed_components_ < 64 && freed_components_ * 4 < components_.size())
    return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (!components_[i])
      continue;
    components_[i]->scene_index_ = out;
    components_[out++] = components_[i];
  }
  components_.resize(out);
  freed_components_ = 0;
}

void Scene::Reload() {
  // Cleared first, so a LoadScene called during the reload is kept for the next end of frame.
  reload_pending_ = false;
  // A copy, because DestroyTree changes the root list during the walk.
  auto roots = CompactRoots();
  for (auto *r : roots)
    if (!r->survives_reload_ && !r->destroyed())
      DestroyTree(r);
  // Destroys requested by the OnDestroy callbacks finish here, before the new scene is built.
  ProcessDestroys();
  CompactComponents();
  Build();
  ++load_count_;
  // Collected before any callback as Refs, since one OnSceneLoaded may destroy a later survivor.
  // Components on inactive objects are told as well.
  std::vector<Ref<Component>> survivors;
  for (auto *r : CompactRoots()) {
    if (!r->survives_reload_)
      continue;
    std::vector<Component *> all;
    r->GetComponentsInChildren<Component>(all, true);
    for (auto *c : all)
      survivors.emplace_back(c);
  }
  for (auto &s : survivors)
    if (auto *c = s.get())
      Guarded("OnSceneLoaded", c, [c] { c->OnSceneLoaded(); });
}

void Destroy(GameObject *object) {
  if (object)
    object->scene().Destroy(object);
}
// A component not attached to an object has no scene to queue it, so the call does nothing.
void Destroy(Component *component) {
  if (component && component->gameObject())
    component->gameObject()->scene().Destroy(component);
}
void DestroyImmediate(GameObject *object) {
  if (object)
    object->scene().DestroyImmediate(object);
}
void DontDestroyOnLoad(GameObject *object) {
  if (object)
    object->scene().DontDestroyOnLoad(object);
}

} // namespace platform
