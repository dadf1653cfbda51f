#pragma once
// Stand-in of the rolls tab that the history subsystem completes: the newest roll it lists and the
// table's roll count.

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "session/TableRoll.h"

class RollsTab_Core : public platform::Component {
public:
  // Newest first.
  std::vector<Velmora::Type::TableRoll> Rolls;
  // The table's total roll count.
  int AdditionalPages = 0;

  // None while the tab lists no roll.
  virtual std::optional<Velmora::Type::TableRoll> Get_LastRoll() const {
    if (Rolls.empty())
      return std::nullopt;
    return Rolls.front();
  }
  // Puts the roll at the head of the list (added with round play's results) and lets the header's
  // table statistics count it with `AdditionalPages`, which the caller has already raised.
  virtual void Add_Roll(const Velmora::Type::TableRoll &roll);
  // The roll count as decimal text: the rank tab's roll-count id.
  virtual std::string Get_LastRollAllID() const { return std::to_string(AdditionalPages); }

  // What the table set-up calls (added with it).
  // Opens the tab; empty until it is started.
  virtual void Open() {}
  // The join's rolls, newest first.
  virtual void Started(const std::vector<Velmora::Type::TableRoll> &rolls) { Rolls = rolls; }
  // The number of rolls the tab holds.
  virtual int Get_TotalRows() const { return static_cast<int>(Rolls.size()); }
  // The screen changed: the rows are laid out again.
  virtual void RefreshListOnResolutionUpdate() {}
  // The side bar's refresh button while this tab is open (added with it): reloads from the top.
  virtual void RefreshTopWithButton() {}
};
