#pragma once
// What a payout rule reads at each resolution beside the payout context: the current table, both dice
// of the roll and the faces a hop or hardway spot is named by. Anything missing answers "nothing to
// resolve".

#include <optional>
#include <string_view>

#include "session/Tables.h"

class ObjectDetails;

// A die shows 1 to 6; a roll with any other value (a malformed server roll) decides nothing.
inline bool IsFace(int die) { return die >= 1 && die <= 6; }
inline bool AreFaces(int die1, int die2) { return IsFace(die1) && IsFace(die2); }

struct PayoutRoll {
  const Tables *table = nullptr;
  int die1 = 0;
  int die2 = 0;
  int Total() const { return die1 + die2; }

  // None without a table record, a dice state or two faces on the dice.
  static std::optional<PayoutRoll> Current();
};

// The text read as a whole number; none when it is anything more or less than one.
std::optional<int> WholeNumberIn(std::string_view text);

struct SpotFaces {
  int first = 0;
  int second = 0;
};
// The two faces of a spot whose object is named "a-b"; none for another name.
std::optional<SpotFaces> FacesOf(const ObjectDetails *spot);
std::optional<SpotFaces> FacesIn(std::string_view name);
