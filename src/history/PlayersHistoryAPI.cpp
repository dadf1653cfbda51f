/*
 * Lists the wire fields of a server roll record and converts such a record for the client.
 */
#include "history/PlayersHistoryAPI.h"

#include "session/BetCalculator.h"

#define FIELDS(F) F(roll_id) F(screen_name) F(bankroll_changes) F(bankroll) F(bet_result)
VELMORA_WIRE_RECORD(PlayersHistoryAPI_FromServer, FIELDS)
#undef FIELDS

PlayersHistoryAPI ToHistoryRecord(const PlayersHistoryAPI_FromServer &server, int rollNum, int shooterNum) {
  PlayersHistoryAPI record;
  // Copies the shared base fields first; the asked numbers then overwrite their texts, and the
  // differently typed bets are converted separately.
  static_cast<PlayersHistoryAPIMain &>(record) = server;
  record.shooterNumServer = std::to_string(shooterNum);
  record.rollNumServer = std::to_string(rollNum);
  record.bet_result = BetCalculator::ProcessBetHistory(server.bet_result);
  return record;
}
