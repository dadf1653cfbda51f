#pragma once
// A trigger area of the dice view: a collider entering it makes the view's left wall solid.

#include "platform/physics/Collider2D.h"
#include "platform/physics/TriggerHandler2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

class InGame_DiceRolling_AnimationController;

class CheckDiceCollision : public platform::Component, public platform::physics::TriggerHandler2D {
public:
  platform::Ref<InGame_DiceRolling_AnimationController> View;
  void OnTriggerEnter2D(platform::physics::Collider2D *other) override;
};
