#pragma once
// Stand-in of the shooters tab that the history subsystem completes: its opening and its start from the
// join answer.

#include <vector>

#include "history/ShooterStats.h"
#include "platform/scene/Component.h"
#include "session/TableRoll.h"

class ShooterTab_Core : public platform::Component {
public:
  // Opens the tab; empty until it is started.
  virtual void Open() {}
  // The join's shooters, newest first, with the join's rolls.
  virtual void Started(const std::vector<ShooterStats_New> &shooters,
                       const std::vector<Velmora::Type::TableRoll> & /*rolls*/) {
    Shooters = shooters;
  }
  // The screen changed: the rows are laid out again.
  virtual void RefreshListOnResolutionUpdate() {}
  // The side bar's refresh button while this tab is open (added with it): reloads from the top.
  virtual void RefreshTopWithButton() {}

  std::vector<ShooterStats_New> Shooters;
};
