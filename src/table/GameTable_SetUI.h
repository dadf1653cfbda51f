#pragma once
// The table set-up: lays the whole table screen out from the current table record and the join answer
// when the player sits down, restores the player's bets, the puck and the history tabs, and hands the
// player's kind to round play. Two chains: the private chain (private and one-player tables, practice
// tables without an answer) and the group chain (group and live tables). A chain runs to its end in one
// call.

#include <string>
#include <string_view>
#include <vector>

#include "session/Acks.h"
#include "session/Tables.h"

class GameTable_SetUI {
public:
  GameTable_SetUI() = delete;

  // The marker in front of the admin's entry in a join answer's player list.
  static constexpr std::string_view kAdminMarker = "admin#";
  // Only an entry that starts with the marker names the admin.
  static bool IsAdminEntry(const std::string &entry);

  static void Table_Private_SetUI(bool guest, bool crapless, const Velmora::Type::TableJoinAck *answer,
                                  int connectedPlayers);
  static void Table_Group_SetUI(bool isAdmin, bool crapless, const Velmora::Type::TableJoinAck &answer,
                                int connectedPlayers);

  // The steps of the chains, in the order they run.
  static void SetGameStats(bool guest);
  static void SetVerticalTab(bool isPrivate);
  static void SetTableCrapless(bool isPrivate);
  static void SetTableTraditional(bool isPrivate, bool barTwelve);
  static void SetConferenceApp(bool isPrivate, bool admin, bool live);
  static void SetRebuys(int max, int done);
  static void SetGameSettings(bool guest, bool isPrivate, bool admin, bool live);
  static void SetTableRollType(bool isPrivate, bool admin, bool guest);
  static void SetOnlineButtons(bool guest, bool isPrivate, const std::string &name, bool crapless,
                               bool payoutWhole, bool live, bool admin);
  static void SetTableDetailsValue();
  static void SetTableDetailsOdds();
  static void SetTableSpecialBets(bool crapless);
  static void SetTablePayoutMatrix();
  static void SetTableUserData(bool guest);
  static void SetTableLowerPanel(bool crapless, bool isPrivate, bool admin, bool published);
  static void SetTableFinalLoading(bool guest, bool group);
  static void SetTableBetsAfterLoading(const Velmora::Type::TableJoinAck &answer);
  static void SetOnlineData(const Velmora::Type::TableJoinAck *answer);
  static void SetOfflineData();
  static void SetFooterToggles();

  // The roll option (0 to 7) of a table and player.
  static int RollOption(bool isPrivate, bool admin, bool guest, const std::string &rollType);
  // The puck a joined table shows: from the newest roll of its history (0 when off).
  static int PuckOfNewestRoll(int die1, int die2, int puckNumber, bool crapless);
  // The player's net at a private table when sitting down: the bankroll less the starting bankroll and
  // every rebuy's amount.
  static float NetAtSitDown(float bankroll, const Tables &table, int rebuysDone);
  // The practice table's rolls and shooters tabs open empty, with empty statistics.
  static void OpenEmptyHistoryTabs();
};
