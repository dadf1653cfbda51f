#pragma once
// What every payout rule reads from the table scene: the roll, the puck, the table's options and the
// number boxes. Each reader answers a safe default when the scene lacks what it asks for.

#include <cstddef>
#include <string>

#include "bets/BoardData.h"
#include "table/UIManager.h"

class ObjectDetails;

namespace payout {

// The dice total of the roll being resolved; 0 without a dice state.
int Roll();
// The betting rules' puck switch.
bool PuckOn();
// The table pays exactly (to the cent) rather than in whole units.
bool ExactTable();
// From the current table record; false without one.
bool CraplessTable();
bool BarTwelve();
int MaxHops();
// A spot's total; 0 for no spot.
int Stake(const ObjectDetails *spot);
// The number box of a number on the current layout, or null.
BoardData *BoxOf(int number);
// The position of that box in the table screen's boxes; -1 for none.
int BoxPositionOf(int number);
// A box's number: its object's name read as a whole number; 0 when it is not one.
int BoxNumber(const BoardData *box);
// The spot at a place of a box, or null.
ObjectDetails *SpotAt(const BoardData *box, std::size_t place);

// Every number box of the current layout with its number, in the table screen's order.
template <class Visit> void ForEachBox(Visit visit);

} // namespace payout

template <class Visit> void payout::ForEachBox(Visit visit) {
  if (UIManager::ins == nullptr)
    return;
  for (BoardData *box : UIManager::ins->TradPointObjs)
    if (box != nullptr)
      visit(*box, BoxNumber(box));
}
