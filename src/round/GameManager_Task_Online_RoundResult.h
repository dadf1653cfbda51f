#pragma once
// The owner's and the group admin's round-result task: while the result is being shown it opens the
// next round with "place-your-bets", 0.2 s after it starts. Only a positive answer counts the next
// round as opened; a refused or failed one leaves it to the next place-your-bets.

#include "round/GameManager_Task_Online_Template.h"

class GameManager_Task_Online_RoundResult : public GameManager_Task_Online_Template {
public:
  bool DoTask(GameManager *manager, TaskDone done) override;
  void EndTaskNormally() override;
  void ForceEndTask() override { EndTaskNormally(); }
  void ReceivePayload(const Velmora::Type::GenericAck &ack) override;
  void SendStateTaskWarning(TaskOutputOnline output) override;

  platform::RoutineHandle RequestCall;

private:
  platform::Routine SendLater();
};
