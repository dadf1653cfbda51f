#pragma once
// The dialog kinds and dialog events. A kind's name is part of its window object's name, and an
// event's name is the key its callback is stored under, so both keep the game's spelling.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace UIModal {

enum class Type : int {
  CONFIRM = 0,
  WARNINGTTTTTFAKE = 1,
  WARNING2 = 2,
  WARNING4 = 3,
  ERROR = 4,
  REB = 5,
  REBREQ = 6,
  REBA = 7,
  WIN = 8,
  GAMESET = 9,
  TABRULES = 10,
  LOGOUT = 11,
  TESTPANEL = 12,
  JOINTABLE = 13,
  NEWTABLE = 15,
  LEADERBOARD = 16,
  TVELMORA = 17,
  TNORMAL = 18,
  DELETETABLE = 19,
  WARNING3 = 20,
  ROLLSCREEN = 21,
  TABLECODE = 22,
  WARNING5 = 23,
  CLOSENOX = 24,
  CHART = 25,
  WARNING3A = 26,
  USERPROFILE = 28,
  CONTACTUS = 29,
  HOUSEEDGE = 30,
  ROLLDISTRIBUTION = 31,
  DEFINITIONS = 32,
  ROLLSTATISTICS = 33,
  TIPEDEALER = 35,
  CCRECEIP = 36,
};

enum class EventType : int {
  Cancelled = 0,
  OK = 1,
  YES = 2,
  NO = 3,
  Closed = 4,
  Opened = 5,
  Opening = 6,
  NonN = 7,
};

// Every kind in ascending value.
const std::vector<Type> &AllTypes();
std::string TypeName(Type type);
// The kind spelled exactly so; none for any other text.
std::optional<Type> ParseType(std::string_view name);
std::string EventName(EventType event);

} // namespace UIModal
