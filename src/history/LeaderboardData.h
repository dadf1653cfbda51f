#pragma once
// The leaderboard's opening (the LEADERBOARD dialog on the placement the caller gave its background)
// and the fetch of one page: which roll and shooter the page is asked for, the request, and the
// answer handed to the panel.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "platform/ui/RectTransform.h"
#include "session/ApiResponse.h"
#include "session/Leaderboard.h"
#include "session/TableRoll.h"
#include "session/Tables.h"

class Leaderboard_Core;

class LeaderboardData : public platform::Component {
public:
  static inline LeaderboardData *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // The dialog's background and its layout at the table (part of the screen).
  platform::ui::RectTransform *thisBackground = nullptr;
  platform::ui::RectTransform *backgroundPartial = nullptr;
  // Its layout in the lobby (the whole screen).
  platform::ui::RectTransform *backgroundFull = nullptr;

  // Shows the LEADERBOARD dialog; its "Opened" opens the panel.
  virtual void ShowLeaderboardInGame();

  using Done = std::function<void(ApiResponse)>;

  // Fetches one page of the current table for the panel and hands it on; Done ends the fetch.
  static platform::Routine isGroupPlayerList(Leaderboard_Core *panel, std::string tableID,
                                             std::string AdminName, bool PayoutWhole, float starting_bankroll,
                                             int PerPageCount, int tab, Done done);
  // Gives a private table's bots their display names, then merges the page into the panel.
  static void ShowGroup(Leaderboard_Core *panel, Velmora::Type::PlayerListLeaderBoard PlayerList,
                        const std::string &AdminName, bool PayoutWhole, float starting_bankroll, int Tab,
                        Done done);
  // A page's answer as the fetch takes it: read, texts written, merged; anything else ends it.
  static void TakeAnswer(Leaderboard_Core *panel, ApiResponse response, const std::string &body,
                         const std::string &AdminName, bool PayoutWhole, float starting_bankroll, int tab,
                         const Done &done);

  struct RollQuery {
    int roll = -1;
    int shooter = -1;
  };
  // In game: the rolls tab's newest roll (a seven-out asks roll 0 of the next shooter); in the lobby:
  // the table record's numbers. Anything missing or negative is -1.
  static RollQuery QueryAtTable(const std::optional<Velmora::Type::TableRoll> &newest);
  static RollQuery QueryInLobby(const Tables &record);
  // The display names of a private table's bots, and which of them the table enables.
  static void NameBots(std::vector<Velmora::Type::Player> &players, const Tables &record);
};
