/*
 * Answers the payout rules' questions about the scene and the current table record, with 0, false,
 * null, -1 or a default record standing in when the source is absent. The box lookups build on one
 * another: a number becomes a checked position, and the position becomes a box.
 */
#include "bets/PayoutContext.h"

#include "bets/BettingRules.h"
#include "bets/BoardData.h"
#include "bets/ObjectDetails.h"
#include "bets/PayoutRoll.h"
#include "platform/scene/GameObject.h"
#include "round/DiceManager.h"
#include "session/CurrentTable.h"
#include "table/UIManager.h"

namespace payout {

int Roll() {
  if (DiceManager::ins == nullptr || !AreFaces(DiceManager::ins->number, DiceManager::ins->number1))
    return 0;
  return DiceManager::ins->RolledDiceNumber();
}

bool PuckOn() { return BettingRules::ins != nullptr && BettingRules::ins->puckToggle.isOn; }

bool ExactTable() { return BettingRules::TablePayOutOption == 1; }

const Tables &TableOptions() {
  // Static because the function returns a reference, which must outlive the call.
  static const Tables none;
  const Tables *table = velmora::session::CurrentTableRecord();
  return table != nullptr ? *table : none;
}

bool CraplessTable() { return TableOptions().crapless; }

bool BarTwelve() { return TableOptions().bar_twelve; }

int MaxHops() { return TableOptions().max_hops; }

int BoxPositionOf(int number) {
  const UIManager *hub = UIManager::ins;
  if (hub == nullptr || hub->TradPointObjs.empty() || hub->TradPointObjs.front() == nullptr)
    return -1;
  const int position = BoardData::PositionOf(number, hub->TradPointObjs.front()->BoardIndex);
  // The range check keeps BoxOf from indexing past the list; seven is refused whatever position
  // the layout gives it.
  if (number == 7 || position < 0 || position >= static_cast<int>(hub->TradPointObjs.size()))
    return -1;
  return position;
}

BoardData *BoxOf(int number) {
  const int position = BoxPositionOf(number);
  // A position of 0 or more proves the table screen exists, so it needs no second null check; the
  // entry itself may still be null.
  return position < 0 ? nullptr : UIManager::ins->TradPointObjs[static_cast<std::size_t>(position)];
}

} // namespace payout
