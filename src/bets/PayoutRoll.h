#pragma once
// What a payout rule reads at each resolution: the current table, the dice of the roll, the number
// boxes and the faces a hop or hardway spot is named by. Anything missing answers "nothing to resolve".

#include <cstddef>
#include <optional>

#include "session/Tables.h"

class BoardData;
class ObjectDetails;

struct PayoutRoll {
  const Tables *table = nullptr;
  int die1 = 0;
  int die2 = 0;
  int Total() const { return die1 + die2; }

  // None without a table record or a dice state.
  static std::optional<PayoutRoll> Current();
};

// A box's number is its object's name read as a whole number; 0 when it is not one.
int BoxNumber(const BoardData *box);
// The spot at a place of a box, or null.
ObjectDetails *BoxSpot(const BoardData *box, std::size_t place);

struct SpotFaces {
  int first = 0;
  int second = 0;
};
// The two faces of a spot named "a-b"; none for another name.
std::optional<SpotFaces> FacesOf(const ObjectDetails *spot);
