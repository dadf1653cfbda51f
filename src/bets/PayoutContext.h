#pragma once
// What every payout rule reads from the table scene: the roll, the puck, the table's options and the
// number boxes. Each reader answers a safe default when the scene lacks what it asks for.

#include <cstddef>
#include <string>

#include "bets/BoardData.h"
#include "bets/ObjectDetails.h"
#include "bets/betsCalculation.h"
#include "session/Tables.h"
#include "table/UIManager.h"

namespace payout {

// The dice total of the roll being resolved; 0 without a dice state or with a die that is no face.
int Roll();
// The betting rules' puck switch.
bool PuckOn();
// The table pays exactly (to the cent) rather than in whole units.
bool ExactTable();
// The current table record, or a record with every option off when there is none.
const Tables &TableOptions();
// From the current table record; false without one.
bool CraplessTable();
bool BarTwelve();
int MaxHops();
// A spot's total; 0 for no spot.
inline int Stake(const ObjectDetails *spot) { return spot != nullptr ? spot->ChipTotal() : 0; }
// The number box of a number on the current layout, or null.
BoardData *BoxOf(int number);
// The position of that box in the table screen's boxes; -1 for none.
int BoxPositionOf(int number);
// A box's number: its object's name read as a whole number; 0 when it is not one.
inline int BoxNumber(const BoardData *box) { return box != nullptr ? box->Number() : 0; }
// The spot at a place of a box, or null.
inline ObjectDetails *SpotAt(const BoardData *box, std::size_t place) {
  return box != nullptr && place < box->mineAllObj_Scripts.size() ? box->mineAllObj_Scripts[place] : nullptr;
}

// Every number box of the current layout with its number, in the table screen's order.
template <class Visit> void ForEachBox(Visit visit);
// Place and buy bets at a place of every box: a working bet wins win(number, stake) on its number and
// loses its stake on a 7; an OFF bet is left alone. A buy books its no-decision as 0, a place does not.
template <class Win> void SettleBoxBets(std::size_t place, int roll, bool bookNoDecision, Win win);

} // namespace payout

template <class Visit> void payout::ForEachBox(Visit visit) {
  if (UIManager::ins == nullptr)
    return;
  for (BoardData *box : UIManager::ins->TradPointObjs)
    if (box != nullptr)
      visit(*box, BoxNumber(box));
}

template <class Win> void payout::SettleBoxBets(std::size_t place, int roll, bool bookNoDecision, Win win) {
  ForEachBox([&](BoardData &box, int number) {
    ObjectDetails *spot = SpotAt(&box, place);
    if (spot == nullptr || number == 0 || spot->Status_Controller.Is_OFF())
      return;
    const auto b = static_cast<float>(spot->ChipTotal());
    if (b > 0 && roll == number)
      betsUtilities::betsCalculation::UpdateResult(win(number, b), spot);
    else if (b > 0 && roll == 7)
      betsUtilities::betsCalculation::UpdateResult(-b, spot);
    else if (bookNoDecision)
      betsUtilities::betsCalculation::UpdateResult(0, spot);
  });
}
