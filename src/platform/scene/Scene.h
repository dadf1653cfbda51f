#pragma once
// The one scene of an engine: owns every game object, drives the component lifecycle from the
// frame loop, destroys at the end of the frame and reloads by running its builder again.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/GameObject.h"

namespace platform {

class Engine;

class Scene {
public:
  using Builder = std::function<void(Scene &)>;

  explicit Scene(Engine &engine);
  ~Scene();
  Scene(const Scene &) = delete;
  Scene &operator=(const Scene &) = delete;

  static Scene *Current() { return current_; }
  Engine &engine() const { return engine_; }

  GameObject *CreateObject(std::string name, GameObject *parent = nullptr);

  void SetBuilder(Builder builder) { builder_ = std::move(builder); }
  void Build();     // runs the builder now, as one construction
  void LoadScene(); // reloads at the end of this frame
  bool ReloadPending() const { return reload_pending_; }
  int LoadCount() const { return load_count_; }

  void Destroy(GameObject *object); // at the end of this frame
  void Destroy(Component *component);
  void DestroyImmediate(GameObject *object);
  void DestroyImmediate(Component *component);
  void DontDestroyOnLoad(GameObject *object);

  const std::vector<GameObject *> &Roots() const;
  // A root by name, or a path from a root ("Canvas/Menu/Lobby").
  GameObject *Find(std::string_view path) const;
  std::size_t ObjectCount() const { return objects_.size(); }
  // Changes whenever objects or components come or go, move to another parent or place, or change
  // their active or enabled state, and no scene ever has the same value twice: what is worked out
  // from the tree's shape (what to draw, where layout applies) can be kept until it changes.
  std::uint64_t changeStamp() const { return change_stamp_; }
  void NoteChange() { change_stamp_ = ++last_stamp_; }

  // While a construction is open, new components get no lifecycle calls; when the outermost one
  // closes they are woken in the order they were added, as a designed scene or prefab would be.
  class Construction {
  public:
    explicit Construction(Scene &scene) : scene_(scene) { ++scene_.construction_depth_; }
    ~Construction() { scene_.EndConstruction(); }
    Construction(const Construction &) = delete;
    Construction &operator=(const Construction &) = delete;

  private:
    Scene &scene_;
  };

private:
  friend class GameObject;
  friend class Component;

  void Register(Component *c);
  void Sync(Component *c);
  void EndConstruction();
  void RunStarts();
  void RunEach(const char *what, void (Component::*callback)());
  void RunFixed();
  void RunUpdate();
  void RunLateUpdate();
  void ProcessEndOfFrame();
  void ProcessDestroys();
  void Reload();
  void DestroyTree(GameObject *object);
  void DestroyComponentNow(Component *c);
  // `detach` false for the children of an object being freed, which lets go of all of them at once.
  void FreeTree(GameObject *object, bool detach = true);
  void Detach(GameObject *object);
  void AddRoot(GameObject *object);
  // Roots are taken out by leaving a hole, so that removing one costs the same however many there
  // are; the list closes up when it is next read.
  std::vector<GameObject *> &CompactRoots() const;
  void CompactComponents();

  static inline Scene *current_ = nullptr;
  static inline std::uint64_t last_stamp_ = 0;

  Engine &engine_;
  Builder builder_;
  std::unordered_map<GameObject *, std::unique_ptr<GameObject>> objects_;
  mutable std::vector<GameObject *> roots_;
  mutable std::size_t root_holes_ = 0;
  std::vector<Component *> components_; // creation order, null once freed
  std::size_t freed_components_ = 0;
  std::vector<Component *> start_pending_;
  std::vector<Component *> constructing_;
  int construction_depth_ = 0;
  std::vector<Ref<GameObject>> destroy_objects_;
  std::vector<Ref<Component>> destroy_components_;
  bool reload_pending_ = false;
  int load_count_ = 0;
  std::uint64_t change_stamp_ = ++last_stamp_;
};

// Free functions in the style game code uses, acting on the object's own scene.
void Destroy(GameObject *object);
void Destroy(Component *component);
void DestroyImmediate(GameObject *object);
void DontDestroyOnLoad(GameObject *object);

} // namespace platform
