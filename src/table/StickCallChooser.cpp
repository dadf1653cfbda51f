/*
 * Turns a roll into a call: a list, an index into it and a caption. The three choosers start with
 * Begin, which picks the list by the puck, adds the dice and sorts the roll into a Case. FullCall
 * and ShortCall settle 2, 3, 7, 11 and 12 themselves and leave the other totals to Number;
 * TurboCall has its own table. CallListCaption runs the choosers over every roll to learn what
 * each entry says, so a caption changed in a chooser changes there too.
 */
#include "table/StickCallChooser.h"

#include <array>
#include <map>
#include <utility>

namespace Tovarin::GameManager::Sound {

namespace {

bool IsDie(int d) { return d >= 1 && d <= 6; }

// The roll's own puck decides every case, so the call never contradicts the roll shown.
enum class Case { PuckOff, PuckOn, PointMade };

// With the puck on 6, a 3-3 is PointMade and a 4-3 is PuckOn, so a seven-out counts as an ordinary
// puck-on roll.
Case CaseOf(const CallRoll &roll) {
  const int total = roll.die1 + roll.die2;
  if (!roll.puckOn)
    return Case::PuckOff;
  return roll.puckNumber == total ? Case::PointMade : Case::PuckOn;
}

// Used for 2 and 12, the totals whose field pay depends on the table.
std::string Field(int total, bool isDouble) {
  return std::to_string(total) + (isDouble ? ", double the field" : ", triple the field");
}

// The calls of 4 to 10, the same in both sets but for their indices.
struct NumberCalls {
  const char *off;
  const char *on;
  const char *point;
};

// Expects 4, 5, 6, 8, 9 or 10; any other total would get the ten's captions. 5 and 9 ignore `hard`
// because an odd total can't come from two equal dice.
NumberCalls NumberCaptions(int total, bool hard) {
  switch (total) {
  case 4:
    return hard ? NumberCalls{"4 hard, mark the four", "4, hard four", "Winner, 4 hard, pay the line"}
                : NumberCalls{"4 easy, mark the four", "4, 3-1 four", "Winner, 4 easy, pay the line"};
  case 5:
    return {"5, five is the point", "5, no field five", "Winner, 5, pay the line"};
  case 6:
    return hard ? NumberCalls{"6 hard, mark the six", "6, hard six", "Winner, 6 hard, pay the line"}
                : NumberCalls{"6 easy, mark the six", "6, easy six", "Winner, 6 easy, pay the line"};
  case 8:
    return hard ? NumberCalls{"8 hard, mark the eight", "8, hard eight", "Winner, 8 hard, pay the line"}
                : NumberCalls{"8 easy, mark the eight", "8, easy eight", "Winner, 8 easy, pay the line"};
  case 9:
    return {"9, nine is the point", "9, center field", "Winner, 9, pay the line"};
  default: // 10
    return hard ? NumberCalls{"10 hard, mark the ten", "10, a hard ten", "Winner, 10 hard, pay the line"}
                : NumberCalls{"10 easy, mark the ten", "10, ten easy", "Winner, 10 easy, pay the line"};
  }
}

// Index of a 4 to 10 in a set: the off/on index and the point-made index, hard one past easy.
std::pair<int, int> NumberIndex(int total, bool hard, bool full) {
  // Full: 4 8/29, 5 10/31, 6 11/32, 8 14/34, 9 16/36, 10 17/37. Short: 4 2/19, 5 4/21, 6 5/22, 8 8/24,
  // 9 10/26, 10 11/27.
  static constexpr std::array<std::pair<int, int>, 11> kFull{
      {{}, {}, {}, {}, {8, 29}, {10, 31}, {11, 32}, {}, {14, 34}, {16, 36}, {17, 37}}};
  static constexpr std::array<std::pair<int, int>, 11> kShort{
      {{}, {}, {}, {}, {2, 19}, {4, 21}, {5, 22}, {}, {8, 24}, {10, 26}, {11, 27}}};
  // Total indexes the table directly, so it must not exceed 10, and 0 to 3 and 7 hold only empty
  // {0, 0} entries. The choosers' own cases keep those totals away.
  auto [index, point] = (full ? kFull : kShort)[static_cast<std::size_t>(total)];
  // An easy 8 in the full set gives 14 and 34, a hard 8 gives 15 and 35.
  return hard ? std::pair{index + 1, point + 1} : std::pair{index, point};
}

bool Hard(const CallRoll &roll) { return roll.die1 == roll.die2; }

// What every chooser starts from: the list by the roll's puck, the total and the case.
struct Choice {
  StickCall call;
  int total = 0;
  Case c = Case::PuckOff;
  bool dice = false; // both dice are faces
  // Keeps the list Begin chose and returns a copy of the finished call.
  StickCall Set(int index, std::string caption) {
    call.index = index;
    call.caption = std::move(caption);
    return call;
  }
};

// The total and case are worked out even for bad dice, so a chooser must test `dice` before using
// them. Returning `call` untouched then leaves the index at -1.
Choice Begin(const CallRoll &roll, CallList on, CallList off) {
  Choice choice;
  choice.call.list = roll.puckOn ? on : off;
  choice.dice = IsDie(roll.die1) && IsDie(roll.die2);
  choice.total = roll.die1 + roll.die2;
  choice.c = CaseOf(roll);
  return choice;
}

// A 4 to 10: the same calls in both sets, at each set's indices.
StickCall Number(Choice &choice, const CallRoll &roll, bool full) {
  const bool hard = Hard(roll);
  const NumberCalls captions = NumberCaptions(choice.total, hard);
  const auto [index, point] = NumberIndex(choice.total, hard, full);
  if (choice.c == Case::PointMade)
    return choice.Set(point, captions.point);
  // Off and on share one index because they already differ by list; a made point sits in the on
  // list and needs an index of its own.
  return choice.Set(index, choice.c == Case::PuckOff ? captions.off : captions.on);
}

} // namespace

StickCall FullCall(const CallRoll &roll, const CallTableKind &table) {
  Choice choice = Begin(roll, CallList::FullOn, CallList::FullOff);
  if (!choice.dice)
    return choice.call;
  const int total = choice.total;
  const Case c = choice.c;
  const auto set = [&](int index, std::string caption) { return choice.Set(index, std::move(caption)); };
  switch (total) {
  case 2:
  case 12: {
    const bool isDouble = total == 2 ? table.doubleTwo : table.doubleTwelve;
    const char *craps = total == 2 ? "2 craps, line away" : "12 craps, line away";
    if (!table.crapless) {
      // Base 0 or 21, plus 1 if the table bars the 12, plus 3 for a triple field. A 12 on a
      // bar-twelve table with a double field is 21 + 1 + 0 = 22; a 2 with neither is 0 + 0 + 3 =
      // 3.
      const int index = (total == 2 ? 0 : 21) + (table.barTwelve ? 1 : 0) + (isDouble ? 0 : 3);
      return set(index, c == Case::PuckOff ? craps : Field(total, isDouble));
    }
    if (c == Case::PointMade)
      return set(total == 2 ? 27 : 40, total == 2 ? "Winner, 2, pay the line" : "Winner, 12, pay the line");
    // Takes the slots the sum above leaves free: 2 and 5 for the 2, 23 and 26 for the 12.
    // barTwelve plays no part on a crapless table.
    const int index = (total == 2 ? 2 : 23) + (isDouble ? 0 : 3);
    return set(index, c == Case::PuckOff ? (total == 2 ? "2 craps, mark the two" : "12 craps, mark the twelve")
                                         : Field(total, isDouble));
  }
  case 3:
    if (!table.crapless)
      return set(6, c == Case::PuckOff ? "3 craps, line away" : "3, single the field");
    if (c == Case::PointMade)
      return set(28, "Winner, 3, pay the line");
    return set(7, c == Case::PuckOff ? "3 craps, mark the three" : "3, single the field");
  case 7:
    // One index serves both calls, as Begin has already chosen FullOff or FullOn.
    return set(13, c == Case::PuckOff ? "7 winner, pay the line" : "7 out, line away");
  case 11:
    if (!table.crapless)
      return set(19, c == Case::PuckOff ? "Yo 11, pay the line" : "11, single the field");
    if (c == Case::PointMade)
      return set(39, "Yo 11, pay the line");
    return set(20, c == Case::PuckOff ? "Yo 11, mark the eleven" : "11, single the field");
  default:
    return Number(choice, roll, true);
  }
}

StickCall ShortCall(const CallRoll &roll, const CallTableKind &table) {
  Choice choice = Begin(roll, CallList::ShortOn, CallList::ShortOff);
  if (!choice.dice)
    return choice.call;
  const int total = choice.total;
  const Case c = choice.c;
  const auto set = [&](int index, std::string caption) { return choice.Set(index, std::move(caption)); };
  switch (total) {
  case 2:
  case 12: {
    const bool isDouble = total == 2 ? table.doubleTwo : table.doubleTwelve;
    // Only a crapless table has 2, 3, 11 and 12 as points; on another table such a puck falls
    // through to the plain puck-on call.
    if (c == Case::PointMade && table.crapless)
      return set(total == 2 ? 17 : 30, total == 2 ? "Winner, 2, pay the line" : "Winner, 12, pay the line");
    if (c != Case::PuckOff)
      return set(total == 2 ? (isDouble ? 0 : 15) : (isDouble ? 14 : 16), Field(total, isDouble));
    // An index means something only with its list: 15 is marking the two in ShortOff but the
    // triple field on a 2 in ShortOn.
    if (table.crapless)
      return set(total == 2 ? 15 : 18, total == 2 ? "2 craps, mark the two" : "12 craps, mark the twelve");
    return set(total == 2 ? 0 : 14, total == 2 ? "2 craps, line away" : "12 craps, line away");
  }
  case 3:
    if (c == Case::PointMade && table.crapless)
      return set(18, "Winner, 3, pay the line");
    if (c != Case::PuckOff)
      return set(1, "3, single the field");
    return table.crapless ? set(16, "3 craps, mark the three") : set(1, "3 craps, line away");
  case 7:
    return set(7, c == Case::PuckOff ? "7 winner, pay the line" : "7 out, line away");
  case 11:
    if (c == Case::PointMade && table.crapless)
      return set(29, "Yo 11, pay the line");
    if (c != Case::PuckOff)
      return set(13, "Yo, yo eleven");
    return table.crapless ? set(17, "Yo 11, mark the eleven") : set(13, "Yo 11, pay the line");
  default:
    return Number(choice, roll, false);
  }
}

// Passes the same list for both puck states and takes no table, so only the 7 looks at the puck.
StickCall TurboCall(const CallRoll &roll) {
  Choice choice = Begin(roll, CallList::Turbo, CallList::Turbo);
  if (!choice.dice)
    return choice.call;
  const int total = choice.total;
  const bool hard = Hard(roll);
  const auto set = [&](int index, std::string caption) { return choice.Set(index, std::move(caption)); };
  switch (total) {
  case 2:
    return set(0, "2, craps");
  case 3:
    return set(1, "3, craps");
  case 4:
    return hard ? set(3, "4, hard") : set(2, "4, easy");
  case 5:
    return set(4, "fever, 5");
  case 6:
    return hard ? set(6, "6, hard") : set(5, "6, easy");
  case 7:
    return roll.puckOn ? set(7, "7, out") : set(8, "7, winner");
  case 8:
    return hard ? set(10, "8, hard") : set(9, "8, easy");
  case 9:
    return set(11, "It's a ninner 9");
  case 10:
    return hard ? set(13, "10, hard") : set(12, "10, easy");
  case 11:
    return set(14, "Yo, 11");
  // Only a 12 gets here, since both dice are faces and 2 to 11 have their cases.
  default:
    return set(15, "12, craps");
  }
}

// Has to stay one above the highest index the choosers give: 40 for Full, 30 for Short, 15 for
// Turbo. SoundManager loads this many clips into a list.
int CallListLength(CallList list) {
  switch (list) {
  case CallList::FullOn:
  case CallList::FullOff:
    return 41;
  case CallList::ShortOn:
  case CallList::ShortOff:
    return 31;
  default:
    return 16;
  }
}

std::string CallListCaption(CallList list, int index) {
  // Every roll under every table kind, once: what each entry of each list is called for.
  static const std::map<std::pair<CallList, int>, std::string> reached = [] {
    std::map<std::pair<CallList, int>, std::string> out;
    for (int bits = 0; bits < 16; ++bits) {
      // Each bit sets one field in declaration order: bits 5 (binary 0101) is a crapless table
      // with a double field on the 2 and a triple on the 12.
      const CallTableKind table{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
      for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2)
          for (int puck : {0, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12}) {
            const CallRoll roll{d1, d2, puck != 0, puck};
            // Many rolls reach the same entry; emplace keeps the first caption, and the repeats
            // carry the same one.
            for (const StickCall &call : {FullCall(roll, table), ShortCall(roll, table), TurboCall(roll)})
              out.emplace(std::pair{call.list, call.index}, call.caption);
          }
    }
    return out;
  }();
  if (auto it = reached.find({list, index}); it != reached.end())
    return it->second;
  // FullOff never reaches 27, for example, so it takes FullOn's "Winner, 2, pay the line".
  CallList other = list;
  switch (list) {
  case CallList::FullOn:
    other = CallList::FullOff;
    break;
  case CallList::FullOff:
    other = CallList::FullOn;
    break;
  case CallList::ShortOn:
    other = CallList::ShortOff;
    break;
  case CallList::ShortOff:
    other = CallList::ShortOn;
    break;
  default:
    return "";
  }
  auto it = reached.find({other, index});
  // Empty only for an index outside the list's length.
  return it != reached.end() ? it->second : "";
}

std::string CallClipName(CallList list, int index) {
  // Must follow the order of CallList, whose value is the index here.
  static constexpr const char *kNames[] = {"CallFullOn", "CallFullOff", "CallShortOn", "CallShortOff",
                                           "CallTurbo"};
  const std::string number = std::to_string(index);
  // Pads to two digits, so 7 becomes "07" and 12 stays "12".
  return kNames[static_cast<int>(list)] + (number.size() < 2 ? "0" + number : number);
}

} // namespace Tovarin::GameManager::Sound
