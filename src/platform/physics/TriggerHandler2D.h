#pragma once
// Implemented by a component that wants to hear when a collider enters or leaves a trigger on its
// object (or on the colliders of its body). `other` is the collider on the far side.

namespace platform::physics {

class Collider2D;

class TriggerHandler2D {
public:
  virtual ~TriggerHandler2D() = default;
  virtual void OnTriggerEnter2D(Collider2D *other) { (void)other; }
  virtual void OnTriggerExit2D(Collider2D *other) { (void)other; }
};

} // namespace platform::physics
