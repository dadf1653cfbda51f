#pragma once
// The owner's and the group admin's dice-roll task: asks the server to roll, at once or once the
// player has picked the faces on the manual roll screen (ManualRoll tables only), and ends when the
// round result arrives within the roll's 125 s budget. Meanwhile the late stages show as waiting dots.

#include "round/GameManager_Task_Online_Template.h"
#include "session/EventGenericMessageArgs.h"

class GameManager_Task_Online_DiceRoll : public GameManager_Task_Online_Template {
public:
  bool DoTask(GameManager *manager, TaskDone done) override;
  void EndTaskNormally() override;
  void ForceEndTask() override { EndTaskNormally(); }
  void ReceivePayload(const Velmora::Type::GenericAck &ack) override;
  void OnSocketTimeOut(const std::string &id, TimeoutStages stage) override;
  // The round-result event, heard while the roll is requested.
  void NewRoundResultArrived(const Velmora::Events::EventGenericMessageArgs &result);
  // Opens the manual roll screen for the current request.
  void SendManualRequest();

  bool WaitingForDiceRollAck = false;
  // Grows at every request and every end, so a roll screen's answer to an earlier request is ignored.
  int IDRollRequest = 0;
  bool GotDiceRollAck = false;

private:
  platform::Routine SendRoll();
  void RequestRoll();

  platform::RoutineHandle sending_;
};
