/*
 * Translates bets both ways between the board's spot names and the server's bet types.
 * CalculateBet splits a board name into letters and numbers, picks a BetType from them and builds
 * the data object that has room for those numbers and the contract mark. DetermineBetType goes
 * back, filling the number into a name template, and the three Process functions apply it to whole
 * lists. The two directions spell the types differently, BetTypeNames for one and ServerRows for
 * the other, so a change to a bet kind has to be checked in both. The puck's state matters only to
 * the pass line.
 */
#include "session/BetCalculator.h"

#include <charconv>
#include <cstddef>
#include <optional>

#include "bets/PuckState.h"
#include "session/ProtocolLog.h"

using Velmora::Type::Bet;
using Velmora::Type::BetData;
using Velmora::Type::BetDataWithEverything;
using Velmora::Type::BetsResult;

// The None entry has to stay: ToApiString falls back to it through at(), which throws when the key
// is absent.
const std::map<BetType, std::string> BetCalculator::BetTypeNames = {
    {BetType::None, "None"},
    {BetType::Place, "Place"},
    {BetType::Lay, "Lay"},
    {BetType::Buy, "Buy"},
    {BetType::Field, "Field"},
    {BetType::PLCome, "PLCome"},
    {BetType::DoOdds, "DoOdds"},
    {BetType::DontOdds, "DontOdds"},
    {BetType::DPDC, "DPDC"},
    {BetType::AnySeven, "AnySeven"},
    {BetType::AnyCraps, "AnyCraps"},
    {BetType::Hop, "Hop"},
    {BetType::HardBets, "HardBets"},
    {BetType::Come, "Come"},
    {BetType::Put, "Put"},
    {BetType::ComeOdds, "ComeOdds"},
    {BetType::DontCome, "DontCome"},
    {BetType::DontComeOdds, "DontComeOdds"},
    {BetType::PassLine, "PassLine"},
    {BetType::PassOdds, "PassOdds"},
    {BetType::DontPass, "DontPass"},
    {BetType::DontPassOdds, "DontPassOdds"},
    {BetType::DownTown, "DownTown"},
    {BetType::UpTown, "UpTown"},
    {BetType::TownAll, "TownAll"},
    {BetType::HornHigh, "HornHigh"},
    {BetType::HornBet, "HornBet"},
    {BetType::WorldBet, "WorldBet"},
    {BetType::MenageaTrois, "MenageaTrois"},
    {BetType::CandE, "CandE"},
};

namespace {

constexpr std::string_view kUnknownBet = "UNKNOWN BET";

bool IsTrimmed(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Returns a view into the argument, so the text behind it must outlive the result.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsTrimmed(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && IsTrimmed(s.back()))
    s.remove_suffix(1);
  return s;
}

// This name is matched whole and in either letter case because its 3 is part of the name, not a
// place number.
bool IsThreeWayCraps(std::string_view name) {
  const std::string_view t = Trim(name);
  constexpr std::string_view kName = "3 WAY CRAPS";
  if (t.size() != kName.size())
    return false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i] >= 'a' && t[i] <= 'z' ? static_cast<char>(t[i] - 'a' + 'A') : t[i];
    if (c != kName[i])
      return false;
  }
  return true;
}

// The whole text must be one number. Empty text, leftover characters or a value too large for int
// give nullopt.
std::optional<int> WholeNumber(std::string_view s) {
  int n = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size())
    return std::nullopt;
  return n;
}

struct NameNumbers {
  std::vector<int> numbers;
  bool inVocabulary = true; // false for a "-" without a whole number on each side
};

// Keeps only digits and dashes, then splits at the first dash. "PLACE 6" gives {6}, "HOP 3-4"
// gives {3, 4} and "FIELD" gives an empty list. A dash with nothing before or after it, as in "HOP
// 3-", puts the name outside the vocabulary.
NameNumbers SplitNumbers(std::string_view name) {
  // Two zeros stand for no number; otherwise the 3 would be read as a place.
  if (IsThreeWayCraps(name))
    return {{0, 0}, true};
  std::string kept;
  for (char c : name)
    if ((c >= '0' && c <= '9') || c == '-')
      kept += c;
  const std::size_t dash = kept.find('-');
  if (dash == std::string::npos) {
    const auto n = WholeNumber(kept);
    return {n ? std::vector<int>{*n} : std::vector<int>{}, true};
  }
  const std::string_view text = kept;
  const auto first = WholeNumber(text.substr(0, dash));
  const auto second = WholeNumber(text.substr(dash + 1));
  if (!first || !second)
    return {{}, false};
  return {{*first, *second}, true};
}

bool IsFace(int n) { return n >= 1 && n <= 6; }

// Besides the type, this may change the caller's number and contract mark, and both decide which
// data object CalculateBet builds.
BetType TypeWithoutNumber(const std::string &l, int &first, bool &contracted) {
  if (l == "FIELD")
    return BetType::Field;
  if (l == "DC")
    return BetType::DontCome;
  if (l == "3WAYCRAPS")
    return BetType::MenageaTrois;
  if (l == "COME")
    return BetType::Come;
  if (l == "TOWNALL")
    return BetType::TownAll;
  if (l == "PASSLINE") {
    // A bare pass line takes its number from the puck. With the point on 6, first becomes 6 and
    // the bet goes out as a contracted bet with one place number; with the puck off it stays a
    // plain bet.
    first = velmora::puck::IsOn() ? velmora::puck::Point() : 0;
    contracted = velmora::puck::IsOn();
    return BetType::PassLine;
  }
  if (l == "CE")
    return BetType::CandE;
  if (l == "HORNBET")
    return BetType::HornBet;
  if (l == "ANYCRAPS")
    return BetType::AnyCraps;
  if (l == "UPTOWN")
    return BetType::UpTown;
  if (l == "DOWNTOWN")
    return BetType::DownTown;
  if (l == "DONTPASS")
    return BetType::DontPass;
  // A put bet is sent as a contracted Come, so the BetType::Put name is not used here.
  if (l == "PUT") {
    contracted = true;
    return BetType::Come;
  }
  if (l == "WORLDBET")
    return BetType::WorldBet;
  if (l == "ANYSEVEN")
    return BetType::AnySeven;
  return BetType::None;
}

// The number comes from the name and is left alone. For the pass line the puck decides only the
// contract mark, even if its point differs from the number given.
BetType TypeWithOneNumber(const std::string &l, bool &contracted) {
  if (l == "PASSODDS")
    return BetType::PassOdds;
  if (l == "DC")
    return BetType::DontCome;
  if (l == "COME")
    return BetType::Come;
  if (l == "PASSLINE") {
    contracted = velmora::puck::IsOn();
    return BetType::PassLine;
  }
  if (l == "HORNHIGH")
    return BetType::HornHigh;
  if (l == "DPODDS")
    return BetType::DontPassOdds;
  if (l == "COMEODDS")
    return BetType::ComeOdds;
  if (l == "LAY")
    return BetType::Lay;
  if (l == "PLACE")
    return BetType::Place;
  if (l == "DONTPASS")
    return BetType::DontPass;
  if (l == "BUY")
    return BetType::Buy;
  if (l == "PUT") {
    contracted = true;
    return BetType::Come;
  }
  if (l == "DCODDS")
    return BetType::DontComeOdds;
  return BetType::None;
}

struct ServerRow {
  std::string_view plain;
  std::string_view numbered; // empty when the row has no form with a number
};

// Keys are the server's own spellings and must match exactly, including case: "Place" is found,
// "PLACE" is not. Hops, hard bets and don't-come odds have no row because DetermineBetType handles
// them before the lookup.
const std::map<std::string, ServerRow, std::less<>> &ServerRows() {
  static const std::map<std::string, ServerRow, std::less<>> rows = {
      {"Any Seven", {"ANY SEVEN", ""}},
      {"Field", {"FIELD", ""}},
      {"PASSODDS", {"PASS ODDS", ""}},
      {"DC", {"DC", "DC X"}},
      {"3WAYCRAPS", {"3 WAY CRAPS", ""}},
      {"COME", {"COME", "COME X"}},
      {"TOWNALL", {"TOWNALL", ""}},
      {"PASSLINE", {"PASSLINE", "PASSLINE X"}},
      {"HORNHIGH", {"HORN HIGH X", ""}},
      {"DPODDS", {"DP ODDS", ""}},
      {"COMEODDS", {"COME X ODDS", ""}},
      {"HORNBET", {"HORN BET", ""}},
      {"C&E", {"C&E", ""}},
      {"Place", {"PLACE X", ""}},
      {"UPTOWN", {"UPTOWN", ""}},
      {"Lay", {"LAY X", ""}},
      {"Any Craps", {"ANY CRAPS", ""}},
      {"Buy", {"BUY X", ""}},
      {"DOWNTOWN", {"DOWNTOWN", ""}},
      {"DONTPASS", {"DONT PASS", "DONT PASS X"}},
      {"WORLDBET", {"WORLD BET", ""}},
  };
  return rows;
}

// A template without an X comes back unchanged, so a number given to "PASS ODDS" leaves no trace
// in the name.
std::string ReplaceX(std::string_view templ, int number) {
  const std::string n = std::to_string(number);
  std::string out;
  for (char c : templ) {
    if (c == 'X')
      out += n;
    else
      out += c;
  }
  return out;
}

} // namespace

std::string BetCalculator::ToApiString(BetType type) {
  const auto it = BetTypeNames.find(type);
  return it != BetTypeNames.end() ? it->second : BetTypeNames.at(BetType::None);
}

// Drops spaces, digits and signs but keeps the letter case, so "C&E" becomes "CE" and "DONT PASS"
// becomes "DONTPASS". CalculateBet compares the result with capitals only, so "Place 6" matches no
// type there.
std::string BetCalculator::PureAlphaNumericAlpha(std::string_view name) {
  if (IsThreeWayCraps(name))
    return "3WAYCRAPS";
  std::string letters;
  for (char c : name)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
      letters += c;
  return letters;
}

std::vector<int> BetCalculator::PureAlphaNumericNumeric(std::string_view name) {
  return SplitNumbers(name).numbers;
}

// Returns an object for unknown names too, with type None and the amount kept, so the result is
// not null. "DC 6 ODDS" splits into "DCODDS" and {6}, takes the one-number path to DontComeOdds
// and ends as a bet with one place number.
std::shared_ptr<BetData> BetCalculator::CalculateBet(std::string_view betName, int amount) {
  using namespace Velmora::Type;
  const std::string l = PureAlphaNumericAlpha(betName);
  const NameNumbers split = SplitNumbers(betName);
  int first = split.numbers.size() > 0 ? split.numbers[0] : 0;
  const int second = split.numbers.size() > 1 ? split.numbers[1] : 0;
  bool contracted = false;

  BetType type = BetType::None;
  if (!split.inVocabulary) {
    type = BetType::None;
  } else if (second > 0) {
    // Two numbers are the faces of a hardway or hop; anything else is not a bet on this board.
    if (IsFace(first) && IsFace(second))
      type = l == "HARD" ? BetType::HardBets : l == "HOP" ? BetType::Hop : BetType::None;
  } else if (first <= 0) {
    type = TypeWithoutNumber(l, first, contracted);
  } else {
    type = TypeWithOneNumber(l, contracted);
  }

  const std::string wire = ToApiString(type);
  // The numbers are tested after the type is chosen because the bare pass line may have set first
  // in the meantime.
  if (first <= 0 && second <= 0) {
    if (contracted)
      return std::make_shared<BetDataWithContracted>(wire, amount, true);
    return std::make_shared<BetData>(wire, amount);
  }
  if (second > 0)
    return std::make_shared<BetDataWithTwoPlaceNumber>(wire, amount, first, second);
  if (contracted)
    return std::make_shared<BetDataWith_OnePlaceNumber_AndContracted>(wire, amount, first, true);
  return std::make_shared<BetDataWithOnePlaceNumber>(wire, amount, first);
}

std::string BetCalculator::DetermineBetType(const BetDataWithEverything &bet) {
  const int n = bet.place_number;
  // Both numbers must be die faces from 1 to 6. A hop with 3 and 4 becomes "HOP 3-4"; with 3 and 0
  // it is an unknown bet.
  if (bet.bet_type == "HOP" || bet.bet_type == "Hard Bets") {
    if (!IsFace(n) || !IsFace(bet.place_number2))
      return std::string(kUnknownBet);
    return std::string(bet.bet_type == "HOP" ? "HOP " : "HARD ") + std::to_string(n) + "-" +
           std::to_string(bet.place_number2);
  }
  if (bet.bet_type == "DCODDS") {
    // Without its number a don't-come odds bet names no spot; it is not the don't-come bar.
    if (n <= 0)
      return std::string(kUnknownBet);
    return ReplaceX("DC X ODDS", n);
  }
  const auto &rows = ServerRows();
  const auto it = rows.find(bet.bet_type);
  if (it == rows.end())
    return std::string(kUnknownBet);
  const ServerRow &row = it->second;
  // Zero or less means no number, so COME with 0 gives "COME".
  if (n <= 0)
    return std::string(Trim(row.plain));
  // The numbered form is preferred where the row has one: COME with 6 gives "COME 6". Otherwise
  // the number goes into the plain form, as in "PLACE 6". The trimmed view is copied into the
  // result before the temporary string ends.
  return std::string(Trim(ReplaceX(row.numbered.empty() ? row.plain : row.numbered, n)));
}

// Gives one entry for each input, in the same order, unknown bets included. Because Bet compares
// by name alone, two unknown bets count as equal.
std::vector<Bet> BetCalculator::ProcessBets(const std::vector<BetDataWithEverything> &bets) {
  std::vector<Bet> out;
  out.reserve(bets.size());
  for (const auto &b : bets)
    out.push_back(Bet{DetermineBetType(b), b.bet_amount, b.is_contracted});
  return out;
}

std::vector<BetsResult>
BetCalculator::ProcessRoundResultBets(const std::vector<BetDataWithEverything> &bets) {
  std::vector<BetsResult> out;
  out.reserve(bets.size());
  for (const auto &b : bets) {
    // The protocol log is off in play: spare every bet of every result building its line.
    if (Velmora::Debug::IsOn)
      Velmora::Debug::LogError("!! " + b.bet_type + "   " + b.result);
    // The values are set by position: amount is what was won or lost, bet_amount the stake left.
    // Swapping them would still compile, since both fields are doubles.
    out.push_back(BetsResult{DetermineBetType(b), b.amount, b.bet_amount, b.result, b.is_contracted});
  }
  return out;
}

// Same names and values as ProcessRoundResultBets, but the history record takes the result and
// contract mark before the two amounts.
std::vector<BetTypeHistory> BetCalculator::ProcessBetHistory(const std::vector<BetDataWithEverything> &bets) {
  std::vector<BetTypeHistory> out;
  out.reserve(bets.size());
  for (const auto &b : bets)
    out.push_back(BetTypeHistory{DetermineBetType(b), b.result, b.is_contracted, b.amount, b.bet_amount});
  return out;
}
