/*
 * Reads a box's number from its object's name, remembering it only once that object exists.
 */
#include "bets/BoardData.h"

#include "bets/PayoutRoll.h"

int BoardData::ReadNumber() const {
  if (gameObject() == nullptr)
    return 0;
  number_ = WholeNumberIn(gameObject()->name()).value_or(0);
  numberRead_ = true;
  return number_;
}
