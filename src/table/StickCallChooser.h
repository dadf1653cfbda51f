#pragma once
// Which recorded call the stickman plays for a roll, and what its caption says: the Full, Short and
// Turbo call sets as pure functions of the dice, the roll's puck and the table's kind. The same table
// names every clip the build speaks, so a recording always says its caption.

#include <string>

namespace Tovarin::GameManager::Sound {

// The dice-out calls and the no-more-bets call.
inline constexpr const char *kDiceOutOn = "Dice are out, hands high";
inline constexpr const char *kDiceOutOff = "Dice are out, we're coming out";
inline constexpr const char *kDiceOutTurbo = "Dice out";
inline constexpr const char *kNoMoreBets = "No more bets";

enum class CallList { FullOn, FullOff, ShortOn, ShortOff, Turbo };

// What of the table changes a call.
struct CallTableKind {
  bool crapless = false;
  bool barTwelve = false;   // else the table bars the 2
  bool doubleTwo = true;    // the field pays double on a 2, else triple
  bool doubleTwelve = true; // the field pays double on a 12, else triple
};

// One roll as the call sees it: the two dice and the puck it was thrown under.
struct CallRoll {
  int die1 = 1;
  int die2 = 1;
  bool puckOn = false;
  int puckNumber = 0; // the point the roll was thrown for; 0 with the puck off
};

struct StickCall {
  CallList list = CallList::Turbo;
  int index = -1; // -1: no call (a die outside 1..6)
  std::string caption;
};

StickCall FullCall(const CallRoll &roll, const CallTableKind &table);
StickCall ShortCall(const CallRoll &roll, const CallTableKind &table);
StickCall TurboCall(const CallRoll &roll);

// Entries of each list: Full 41, Short 31, Turbo 16.
int CallListLength(CallList list);
// What the entry says: the caption the list gives it, or, for an index this list never reaches, the
// other list's caption for it.
std::string CallListCaption(CallList list, int index);
// The clip bank's name of the entry ("CallFullOn07").
std::string CallClipName(CallList list, int index);

} // namespace Tovarin::GameManager::Sound
