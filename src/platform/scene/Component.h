#pragma once
// A behaviour attached to a game object, with the lifecycle the frame loop drives:
// Awake once the object is first active, OnEnable/OnDisable as it becomes active and enabled or
// stops being so, Start before its first Update, OnDestroy when destroyed.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/scene/Object.h"

namespace platform {

class GameObject;
class Scene;

class Component : public Object, public RoutineHost {
public:
  Component() = default;
  ~Component() override;

  GameObject *gameObject() const { return game_object_; }
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool isActiveAndEnabled() const { return enable_state_; }

  template <class T> T *GetComponent() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Told on an object that survived a scene reload, once the new scene is built.
  virtual void OnSceneLoaded() {}

  // Delayed calls by name, in game time; they go on while the object is inactive and end with it.
  void Invoke(std::string name, double delay, std::function<void()> fn);
  void Invoke(const std::string &name, double delay); // a method made known by DefineInvokable
  void InvokeRepeating(std::string name, double delay, double rate, std::function<void()> fn);
  void InvokeRepeating(const std::string &name, double delay, double rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view name) const;
  void DefineInvokable(std::string name, std::function<void()> fn);

  // Runs when this component is destroyed; used to clear static instance slots.
  void AtDestroy(std::function<void()> fn) { at_destroy_.push_back(std::move(fn)); }

protected:
  bool CanStartRoutines() const override;
  const char *HostName() const override { return name().empty() ? "component" : name().c_str(); }

private:
  friend class GameObject;
  friend class Scene;

  GameObject *game_object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enable_state_ = false; // OnEnable delivered and not yet undone
  bool started_ = false;
  bool pending_construction_ = false;
  bool destroy_requested_ = false;
  bool being_destroyed_ = false;
  std::size_t scene_index_ = 0;
  std::vector<std::function<void()>> at_destroy_;
  std::unordered_map<std::string, std::function<void()>> invokables_;
};

} // namespace platform

#include "platform/scene/GameObject.h"

namespace platform {
template <class T> T *Component::GetComponent() const {
  return game_object_ ? game_object_->GetComponent<T>() : nullptr;
}
} // namespace platform
