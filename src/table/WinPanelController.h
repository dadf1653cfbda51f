#pragma once
// The queue of dealer-help win panels. So far only the saved list the dialog holder empties; the
// win panels complete it.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "table/WinPanelClass.h"

class WinPanelController : public platform::Component {
public:
  static inline WinPanelController *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  std::vector<WinPanelClass> SaveListModals;
};
