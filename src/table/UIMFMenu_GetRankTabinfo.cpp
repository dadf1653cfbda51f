#include <algorithm>

#include "bets/betsCalculation.h"
#include "history/RollsTab_Core.h"
#include "round/DiceManager.h"
#include "table/UIMFMenu.h"
#include "table/UIManager.h"

void UIMFMenu::GetRankTabinfo(float cashResult, Velmora::Type::TableRoll &Roll) {
  const DiceManager *dice = DiceManager::ins;
  const int point = betsUtilities::betsCalculation::PuckValue;
  Roll.bankroll_change = cashResult;
  Roll.dice_one = dice != nullptr ? dice->number : 0;
  Roll.dice_two = dice != nullptr ? dice->number1 : 0;
  const int total = dice != nullptr ? dice->RolledDiceNumber() : 0;
  // The row keeps the puck the roll leaves: on a new point, off after a seven-out or a point made.
  const bool pointNumber =
      total >= 2 && total != 7 && (betsUtilities::betsCalculation::isCrapless || (total >= 4 && total <= 10));
  if (point == 0)
    Roll.puck_number = pointNumber ? total : 0;
  else
    Roll.puck_number = total == 7 || total == point ? 0 : point;
  const RollsTab_Core *rolls = UIManager::ins != nullptr ? UIManager::ins->RollsTab_Core_ : nullptr;
  const auto last = rolls != nullptr ? rolls->Get_LastRoll() : std::nullopt;
  const bool sevenOut = last && last->color == "RR";
  Roll.roll_number = !last || (sevenOut && point == 0) ? 1 : last->roll_number + 1;
  Roll.shooter_number = std::max(last ? last->shooter_number : 1, 1) + (sevenOut ? 1 : 0);
  // The colour reads the point the roll was thrown under.
  const bool puckOn = point != 0;
  if (total == 7)
    Roll.color = puckOn ? "RR" : "G";
  else if (!puckOn)
    Roll.color = total == 11 ? "G" : (total == 2 || total == 3 || total == 12) ? "R" : "B";
  else
    Roll.color = total == point ? "G" : "W";
}
