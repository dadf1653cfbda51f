/*
 * Converts dialog kinds to and from their names, and events to names. One table of kind and name
 * pairs serves the kind functions: AllTypes copies out the kinds, TypeName scans by value and
 * ParseType by text. Events go one way only, through an array indexed by value.
 */
#include "ui/UIModal.h"

#include <array>
#include <utility>

namespace UIModal {
namespace {

using Entry = std::pair<Type, const char *>;
// A new enumerator needs an entry here, or AllTypes skips it, ParseType rejects its name and
// TypeName gives its number. Entries stand in ascending value, an order AllTypes passes on. The
// values have gaps (13 is followed by 15), so a position here is not a value.
constexpr std::array kTypes{
    Entry{Type::CONFIRM, "CONFIRM"},
    Entry{Type::WARNINGTTTTTFAKE, "WARNINGTTTTTFAKE"},
    Entry{Type::WARNING2, "WARNING2"},
    Entry{Type::WARNING4, "WARNING4"},
    Entry{Type::ERROR, "ERROR"},
    Entry{Type::REB, "REB"},
    Entry{Type::REBREQ, "REBREQ"},
    Entry{Type::REBA, "REBA"},
    Entry{Type::WIN, "WIN"},
    Entry{Type::GAMESET, "GAMESET"},
    Entry{Type::TABRULES, "TABRULES"},
    Entry{Type::LOGOUT, "LOGOUT"},
    Entry{Type::TESTPANEL, "TESTPANEL"},
    Entry{Type::JOINTABLE, "JOINTABLE"},
    Entry{Type::NEWTABLE, "NEWTABLE"},
    Entry{Type::LEADERBOARD, "LEADERBOARD"},
    Entry{Type::TVELMORA, "TVELMORA"},
    Entry{Type::TNORMAL, "TNORMAL"},
    Entry{Type::DELETETABLE, "DELETETABLE"},
    Entry{Type::WARNING3, "WARNING3"},
    Entry{Type::ROLLSCREEN, "ROLLSCREEN"},
    Entry{Type::TABLECODE, "TABLECODE"},
    Entry{Type::WARNING5, "WARNING5"},
    Entry{Type::CLOSENOX, "CLOSENOX"},
    Entry{Type::CHART, "CHART"},
    Entry{Type::WARNING3A, "WARNING3A"},
    Entry{Type::USERPROFILE, "USERPROFILE"},
    Entry{Type::CONTACTUS, "CONTACTUS"},
    Entry{Type::HOUSEEDGE, "HOUSEEDGE"},
    Entry{Type::ROLLDISTRIBUTION, "ROLLDISTRIBUTION"},
    Entry{Type::DEFINITIONS, "DEFINITIONS"},
    Entry{Type::ROLLSTATISTICS, "ROLLSTATISTICS"},
    Entry{Type::TIPEDEALER, "TIPEDEALER"},
    Entry{Type::CCRECEIP, "CCRECEIP"},
};

// Indexed by the value of EventType, so the order must match the enum.
constexpr std::array<const char *, 8> kEvents{"Cancelled", "OK",     "YES",     "NO",
                                              "Closed",    "Opened", "Opening", "NonN"};

} // namespace

const std::vector<Type> &AllTypes() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<Type> all = [] {
    std::vector<Type> out;
    for (const auto &e : kTypes)
      out.push_back(e.first);
    return out;
  }();
  return all;
}

std::string TypeName(Type type) {
  for (const auto &e : kTypes)
    if (e.first == type)
      return e.second;
  // A value outside the table comes back as its number, 14 as "14".
  return std::to_string(static_cast<int>(type));
}

std::optional<Type> ParseType(std::string_view name) {
  for (const auto &e : kTypes)
    if (name == e.second)
      return e.first;
  return std::nullopt;
}

std::string EventName(EventType event) {
  // A negative value becomes a huge size_t, so the one bound check covers both ends.
  const auto i = static_cast<std::size_t>(event);
  return i < kEvents.size() ? kEvents[i] : std::to_string(static_cast<int>(event));
}

} // namespace UIModal
