#pragma once
// A 2D body: what makes the colliders on its object (and below it) take part in trigger checks.
// The game moves its dice by tweens, so nothing integrates the velocities; they are kept for the
// code that stops or reads them.

#include "platform/scene/Component.h"
#include "platform/ui/Geometry.h"

namespace platform::physics {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
  ui::Vector2 velocity;
  float angularVelocity = 0;
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  bool simulated = true; // false takes its colliders out of every check

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
};

} // namespace platform::physics
