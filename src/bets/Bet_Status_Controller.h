#pragma once
// A bet spot's status holder: its status, whether taps are answered, and the shared behaviour that
// reacts to changes of the spot and draws its status.

#include <memory>

#include "bets/BoardTypes.h"

namespace platform {
class GameObject;
}
class BetsStatus_ScriptableObject;
class OBJ_ContractField;
class ObjectDetails;

class Bet_Status_Controller {
public:
  virtual ~Bet_Status_Controller() = default;

  // True for bets that work only while the puck is on.
  virtual bool ItsAPuckBet() const;

  ::Bet_Status Bet_Status = ::Bet_Status::ON;
  bool IsInteractive = true;
  bool IsOdd = false;
  ObjectDetails *OBJ_Detail = nullptr;
  OBJ_ContractField *OffChipsObj_Script = nullptr;
  platform::GameObject *OffChipsObj = nullptr;
  std::shared_ptr<BetsStatus_ScriptableObject> BetsChangeUI;

  void Set_This(ObjectDetails *spot);
  void Set_BetStatus(::Bet_Status status);
  ::Bet_Status Get_Status() const { return Bet_Status; }
  void Change_UI();
  void CheckState() { Change_UI(); }
  void Modified_Bet(Bet_Modifier_From source);
  void Bet_Removed();
  void Get_Bet_Server(bool puckOn);

  bool Is_OFF() const { return Bet_Status == ::Bet_Status::OFF; }
  // Callers always ask these two together: true for Dark or Contracted.
  bool Is_Contracted() const { return Bet_Status == ::Bet_Status::Contracted; }
  bool Is_Dark() const { return Bet_Status == ::Bet_Status::Dark; }
  bool Can_Increase() const;
  bool Can_Decrease() const;
  bool Can_Drag() const { return Can_Decrease(); }
  // An odds spot may only grow while its bet holds chips.
  bool Can_IncreaseWithOdds() const;
};
