#include "bets/betsCalculation.h"
#include "history/RollsTab_Core.h"
#include "history/ShooterTab_Core.h"
#include "round/DiceManager.h"
#include "table/UIMFMenu.h"
#include "table/UIManager.h"

namespace {

ShooterTab_Core *ShootersTab() { return UIManager::ins != nullptr ? UIManager::ins->ShootersTab_Core : nullptr; }

} // namespace

void UIMFMenu::GetRankTabinfo(float cashResult, Velmora::Type::TableRoll &Roll) {
  const DiceManager *dice = DiceManager::ins;
  const int point = betsUtilities::betsCalculation::PuckValue;
  const bool puckOn = point != 0;
  const int total = dice != nullptr ? dice->RolledDiceNumber() : 0;
  Roll.bankroll_change = cashResult;
  if (total == 7)
    Roll.color = puckOn ? "RR" : "G";
  else if (puckOn)
    Roll.color = total == point ? "G" : "W";
  else
    Roll.color = total == 11 ? "G" : (total == 2 || total == 3 || total == 12) ? "R" : "B";
  const RollsTab_Core *rolls = UIManager::ins != nullptr ? UIManager::ins->RollsTab_Core_ : nullptr;
  const auto last = rolls != nullptr ? rolls->Get_LastRoll() : std::nullopt;
  Roll.roll_number = last ? last->roll_number + 1 : 1;
  Roll.puck_number = point;
  const ShooterTab_Core *shooters = ShootersTab();
  const int shooter = shooters != nullptr ? shooters->Shooter_Number : 0;
  Roll.shooter_number = shooter == 0 ? 1 : shooter;
  if (point == 0 && last && last->color == "RR") {
    Roll.roll_number = 1;
    Roll.shooter_number += 1;
  }
  Roll.dice_one = dice != nullptr ? dice->number : 0;
  Roll.dice_two = dice != nullptr ? dice->number1 : 0;
}

void UIMFMenu::GetRankTabInfoV2(const Velmora::Type::TableRoll &rollData) {
  ShooterTab_Core *shooters = ShootersTab();
  if (shooters == nullptr)
    return;
  const bool pass = rollData.puck_number != 0 && rollData.dice_one + rollData.dice_two == rollData.puck_number;
  shooters->AddRoll_LastShooter(rollData, pass);
}
