/*
 * Forwards each event of a spot to the behaviour it shares with others, passing itself along
 * because the behaviour keeps no state per spot. The status is stored before the redraw, since the
 * behaviour reads it back from here. Without a behaviour the status is still stored, but nothing
 * is drawn.
 */
#include "bets/Bet_Status_Controller.h"

#include "bets/BetsStatus_ScriptableObject.h"
#include "bets/OBJ_ContractField.h"
#include "bets/ObjectDetails.h"

bool Bet_Status_Controller::ItsAPuckBet() const { return BetsChangeUI && BetsChangeUI->ItsAPuckBet(); }

void Bet_Status_Controller::Set_This(ObjectDetails *spot) {
  OBJ_Detail = spot;
  // The label script must be set before this call, or the object pointer stays as it was.
  if (OffChipsObj_Script != nullptr)
    OffChipsObj = OffChipsObj_Script->gameObject();
}

void Bet_Status_Controller::Set_BetStatus(::Bet_Status status) {
  Bet_Status = status;
  Change_UI();
}

void Bet_Status_Controller::Change_UI() {
  if (BetsChangeUI)
    BetsChangeUI->Change_UI(*this);
}

void Bet_Status_Controller::Modified_Bet(Bet_Modifier_From source) {
  if (BetsChangeUI)
    BetsChangeUI->Modified_Bet(*this, source);
}

void Bet_Status_Controller::Bet_Removed() {
  if (BetsChangeUI)
    BetsChangeUI->Bet_Removed(*this);
}

void Bet_Status_Controller::Get_Bet_Server(bool puckOn) {
  if (BetsChangeUI)
    BetsChangeUI->Get_Bet_Server(*this, puckOn);
}

bool Bet_Status_Controller::Can_Increase() const {
  return Bet_Status == ::Bet_Status::ON || Bet_Status == ::Bet_Status::OFF ||
         Bet_Status == ::Bet_Status::Contracted;
}

bool Bet_Status_Controller::Can_Decrease() const {
  return Bet_Status == ::Bet_Status::ON || Bet_Status == ::Bet_Status::OFF ||
         Bet_Status == ::Bet_Status::Dark;
}

bool Bet_Status_Controller::Can_IncreaseWithOdds() const {
  if (!Can_Increase())
    return false;
  if (!IsOdd || OBJ_Detail == nullptr || OBJ_Detail->Odds == nullptr)
    return true;
  // On an odds spot, `Odds` leads back to the bet it belongs to.
  return OBJ_Detail->Odds->myChipValueWithoutVig > 0;
}
