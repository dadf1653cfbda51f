#pragma once
// Stand-in of the rolls tab that the history subsystem completes: only the newest roll it lists.

#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "session/TableRoll.h"

class RollsTab_Core : public platform::Component {
public:
  // Newest first.
  std::vector<Velmora::Type::TableRoll> Rolls;

  // None while the tab lists no roll.
  virtual std::optional<Velmora::Type::TableRoll> Get_LastRoll() const {
    if (Rolls.empty())
      return std::nullopt;
    return Rolls.front();
  }
};
