#pragma once
// How the board tells its bet families apart by the words of a spot's bet name. The bars "COME" and
// "DC" are exact names; the numbered come and don't-come spots only contain those words.

#include <string_view>

namespace BetNames {

inline bool Has(std::string_view name, std::string_view word) {
  return name.find(word) != std::string_view::npos;
}

inline bool IsComeBar(std::string_view name) { return name == "COME"; }
inline bool IsDontComeBar(std::string_view name) { return name == "DC"; }
inline bool IsOddsName(std::string_view name) { return Has(name, "ODDS"); }
inline bool IsComeOdds(std::string_view name) { return Has(name, "COME") && IsOddsName(name); }
inline bool IsDontComeOdds(std::string_view name) { return Has(name, "DC") && IsOddsName(name); }
inline bool IsComeNumber(std::string_view name) {
  return Has(name, "COME") && !IsOddsName(name) && !IsComeBar(name);
}
inline bool IsDontComeNumber(std::string_view name) {
  return Has(name, "DC") && !IsOddsName(name) && !IsDontComeBar(name);
}
inline bool IsPlace(std::string_view name) { return Has(name, "PLACE"); }
inline bool IsBuy(std::string_view name) { return Has(name, "BUY"); }
inline bool IsLay(std::string_view name) { return Has(name, "LAY"); }
inline bool IsHard(std::string_view name) { return Has(name, "HARD"); }
inline bool IsHop(std::string_view name) { return Has(name, "HOP"); }
inline bool IsTown(std::string_view name) { return Has(name, "TOWN"); }
inline bool IsHorn(std::string_view name) { return Has(name, "HORN"); }
inline bool IsWorld(std::string_view name) { return Has(name, "WORLD"); }

} // namespace BetNames
