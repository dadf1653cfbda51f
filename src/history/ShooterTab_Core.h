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

  // What the rolls tab calls (added with it).
  // The newest shooter's number; 0 without shooters.
  int Shooter_Number = 0;
  // A roll of a shooter who had not rolled yet.
  virtual void Add_Shooter(const ShooterStats_New &shooter) { Shooter_Number = shooter.shooter_number; }
  // A roll of the newest shooter; Pass when it made the point.
  virtual void AddRoll_LastShooter(const Velmora::Type::TableRoll & /*roll*/, bool /*Pass*/) {}
};
