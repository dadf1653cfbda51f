#pragma once
// The bet codec between the board's bet names and the server's bet types. Outgoing, a board name and a
// stake become one wire bet of "my-bets" (sent as BetType names, "PassLine"); incoming, the server's bets
// (in its own spellings, "PASSLINE", "DCODDS") become board names again.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bets/BetTypeHistory.h"
#include "session/Bet.h"
#include "session/BetData.h"
#include "session/BetDataWithEverything.h"
#include "session/BetType.h"

class BetCalculator {
public:
  BetCalculator() = delete;

  static const std::map<BetType, std::string> BetTypeNames;

  // A name outside the bet vocabulary goes out as type "None", its numbers as written, and the server
  // refuses it; the codec never turns it into another bet.
  static std::shared_ptr<Velmora::Type::BetData> CalculateBet(std::string_view betName, int amount);
  static std::string ToApiString(BetType type);

  // The letters of a board name ("DON'T PASS" gives "DONTPASS"; "3 WAY CRAPS" gives "3WAYCRAPS").
  static std::string PureAlphaNumericAlpha(std::string_view name);
  // The numbers of a board name: one ("PLACE 6"), two joined by "-" ("HOP 1-4"), or none. A "-" without
  // a whole number on each side gives none.
  static std::vector<int> PureAlphaNumericNumeric(std::string_view name);

  // One output per server bet, in the server's order.
  static std::vector<Velmora::Type::Bet>
  ProcessBets(const std::vector<Velmora::Type::BetDataWithEverything> &bets);
  static std::vector<Velmora::Type::BetsResult>
  ProcessRoundResultBets(const std::vector<Velmora::Type::BetDataWithEverything> &bets);
  static std::vector<BetTypeHistory>
  ProcessBetHistory(const std::vector<Velmora::Type::BetDataWithEverything> &bets);

private:
  // "UNKNOWN BET" for a server type outside the table; no spot has that name, so readers skip it.
  static std::string DetermineBetType(const Velmora::Type::BetDataWithEverything &bet);
};
