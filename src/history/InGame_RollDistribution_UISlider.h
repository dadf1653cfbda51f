#pragma once
// One bar of the roll distribution: the number it stands for. A stand-in: the history subsystem
// completes it with the bar, its texts and its marker.

#include "platform/scene/Component.h"

class InGame_RollDistribution_UISlider : public platform::Component {
public:
  float amt = 0;

  virtual void Reset() { amt = 0; }
  virtual void Set(float amount) { amt = amount; }
  virtual void Add(float amount) { amt += amount; }
  virtual void Add() { Add(1); }
  float Get() const { return amt; }
};
