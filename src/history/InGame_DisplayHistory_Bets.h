#pragma once
// The bets one player had at a past roll, drawn on the history's small layout: one spot view per
// board bet name, mapped when the table set-up has chosen the layout.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "history/PlayersHistoryAPI.h"
#include "platform/scene/Component.h"

class InGame_DisplayHistory_ShowBetUI;

class InGame_DisplayHistory_Bets : public platform::Component {
public:
  std::map<std::string, InGame_DisplayHistory_ShowBetUI *> Bets;
  std::vector<InGame_DisplayHistory_ShowBetUI *> Activated_Bets;

  // Maps the spot views under the layout in use (those active now) by their bet names.
  virtual void GetAllBets();
  // Draws a record's bets; none clears the layout.
  virtual void Show(const std::optional<PlayersHistoryAPI> &record);
  virtual void ClearBets();
};
