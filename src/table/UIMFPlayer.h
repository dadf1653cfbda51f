#pragma once
// The group table's invite: the join code into the invite text, the text onto the clipboard and the
// short "copied" notice.

#include <functional>
#include <string>

#include "platform/core/Routine.h"

class UIMFPlayer {
public:
  UIMFPlayer() = delete;

  static void CopyGroupTableCode();
  static void ShareGroupDetail();
  // Shows the hub's "copied" notice for 2 s of game time; a timed routine on a host of the caller's.
  static platform::Routine NotifyGroupTableIDCopied();

  // Asks for a player's bankroll chart with the result the caller shows for him. Tests may set
  // ChartRequested to take the request instead.
  static void GetPlayerChart(const std::string &PlayerName, float WinLoss, bool IsOn);
  // Opens the CHART dialog and fills it from the server; a routine on the table hub.
  static platform::Routine GetPlayerChartAPI(std::string PlayerName, float UserWin);
  static inline std::function<void(const std::string &, float, bool)> ChartRequested;
};
