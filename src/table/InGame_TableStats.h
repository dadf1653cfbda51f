#pragma once
// The header's table statistics: shooters, rolls, SRR (rolls per seven) and SOR (rolls with the puck on
// per seven-out), counted from the sevens rolled with the puck off (green) and on (red).

#include "platform/scene/GameObject.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"
#include "session/TableRoll.h"

class InGame_TableStats : public platform::Component {
public:
  platform::GameObject *ownPanel = nullptr;
  platform::ui::Text *_shooters = nullptr;
  platform::ui::Text *_rolls = nullptr;
  platform::ui::Text *_srr = nullptr;
  platform::ui::Text *_sor = nullptr;
  int shooters = 0;
  int rolls = 0;
  float srr = 0;
  float sor = 0;
  float GreenSevens = 0;
  float RedSevens = 0;
  float TotalRollsPuckOn = 0;

  void SetShooters(int value);
  void SetRolls(int value);
  void SetSRR(float value);
  void SetSOR(float value);
  // A live roll: a seven is a seven-out while the board's puck is on. `rollCount` -1 keeps the rolls.
  void ProcessNewRoll(const Velmora::Type::TableRoll &roll, int rollCount);
  // A roll from the history: its own puck says whether its seven was a seven-out.
  void ProcessMissingRoll(const Velmora::Type::TableRoll &roll, int rollCount);
  void SetCalculations(float greenSevens, float redSevens, float rollsPuckOn);
  // SRR: the table's roll count per seven; 0 before the first seven.
  virtual void CalculateSRR();
  // SOR: rolls with the puck on per seven-out; 0 before the first seven-out.
  virtual void CalculateSOR();
  void RecalculateIt() {
    CalculateSRR();
    CalculateSOR();
  }

private:
  void Count(const Velmora::Type::TableRoll &roll, bool sevenOut, int rollCount);
};
