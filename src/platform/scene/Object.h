#pragma once
// Base of game objects and components, and Ref<T>: a reference that turns null once its object
// has been destroyed, so code may keep references across frames safely.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace platform {

struct LifeToken {
  bool alive = true;
};

class Object {
public:
  Object() : life_(std::make_shared<LifeToken>()) {}
  virtual ~Object() { life_->alive = false; }
  Object(const Object &) = delete;
  Object &operator=(const Object &) = delete;

  const std::string &name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  bool destroyed() const { return !life_->alive; }
  const std::shared_ptr<LifeToken> &life() const { return life_; }

protected:
  void MarkDestroyed() { life_->alive = false; }

private:
  std::string name_;
  std::shared_ptr<LifeToken> life_;
};

template <class T> class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T *p) : p_(p), life_(p ? p->life() : nullptr) {}

  T *get() const { return (p_ && life_ && life_->alive) ? p_ : nullptr; }
  T *operator->() const { return get(); }
  T &operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref &o) const { return get() == o.get(); }
  bool operator==(const T *p) const { return get() == p; }
  void reset() {
    p_ = nullptr;
    life_.reset();
  }

private:
  T *p_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

} // namespace platform
