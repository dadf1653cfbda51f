/*
 * Keeps the object tree consistent: parent links, sibling order and the cached flag that tells
 * whether an object and its ancestors are all active. A root has no parent list, so its sibling
 * operations work on the scene's root list. When the cached flag changes, the change runs down the
 * subtree and the scene's Sync is called for the components on the way, which delivers their
 * callbacks.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace platform {

GameObject::GameObject(Scene &scene, std::string name) : scene_(&scene) { set_name(std::move(name)); }

GameObject::~GameObject() = default;

// Only the root's flag counts, because a reload keeps or destroys whole root trees.
bool GameObject::survivesReload() const {
  const GameObject *root = this;
  while (root->parent_)
    root = root->parent_;
  return root->survives_reload_;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component *raw = c.get();
  raw->game_object_ = this;
  if (raw->name().empty())
    raw->set_name(name());
  components_.push_back(std::move(c));
  // Comes last because it may run Awake and OnEnable at once, and those must already find the
  // owner, the name and the component in its object's list.
  scene_->Register(raw);
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active)
    return;
  active_self_ = active;
  RefreshHierarchy();
}

void GameObject::RefreshHierarchy() {
  const bool now = active_self_ && (parent_ ? parent_->active_in_hierarchy_ : true);
  // An unchanged result ends the walk, since children depend on this value alone. Under an
  // inactive parent, SetActive(true) still gives false here and no callback runs.
  if (now == active_in_hierarchy_)
    return;
  active_in_hierarchy_ = now;
  scene_->NoteChange();
  // Callbacks may add components or children, or change activity again: index-based walks over
  // what is there now, and every sync is idempotent.
  for (std::size_t i = 0; i < components_.size(); ++i)
    scene_->Sync(components_[i].get());
  // A callback may free or move children: a freed one reads null through its Ref, and a moved one
  // fails the parent check.
  std::vector<Ref<GameObject>> kids(children_.begin(), children_.end());
  for (auto &k : kids)
    if (auto *child = k.get(); child && child->parent_ == this)
      child->RefreshHierarchy();
}

void GameObject::SetParent(GameObject *parent) {
  if (parent == parent_ || parent == this)
    return;
  for (GameObject *p = parent; p; p = p->parent_) {
    if (p == this) {
      Debug::LogError("A game object cannot become a child of its own descendant");
      return;
    }
  }
  scene_->NoteChange();
  // Detach reads the old parent_ to know which list to leave, so it must run before the new one is
  // set.
  scene_->Detach(this);
  parent_ = parent;
  if (parent)
    parent->children_.push_back(this);
  else
    scene_->AddRoot(this);
  RefreshHierarchy();
}

int GameObject::GetSiblingIndex() const {
  const auto &list = parent_ ? parent_->children_ : scene_->CompactRoots();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto &list = parent_ ? parent_->children_ : scene_->CompactRoots();
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end())
    return;
  scene_->NoteChange();
  list.erase(it);
  // Clamped after the erase: of 3 siblings 2 remain, so any index above 2 becomes 2, the end.
  const auto at = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(list.size()));
  list.insert(list.begin() + at, this);
  // Detach locates a root by root_index_, so each index must match its position again.
  if (!parent_)
    for (std::size_t i = 0; i < list.size(); ++i)
      list[i]->root_index_ = i;
}

// Follows the first live match at each level without trying later siblings of the same name. An
// empty path gives null, not this object.
GameObject *GameObject::FindChild(std::string_view path) const {
  const GameObject *at = this;
  while (!path.empty() && at) {
    const auto slash = path.find('/');
    const auto part = path.substr(0, slash);
    const GameObject *next = nullptr;
    for (auto *c : at->children_)
      if (c->name() == part && !c->destroyed()) {
        next = c;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject *>(at == this ? nullptr : at);
}

} // namespace platform
