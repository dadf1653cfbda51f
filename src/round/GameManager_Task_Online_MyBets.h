#pragma once
// The owner's and the group admin's my-bets task: the dice-out call where it belongs, then the
// player's bets with "my-bets", and a glow on the bets the server accepted (or refused).

#include <string>
#include <vector>

#include "round/GameManager_Task_Online_Template.h"
#include "session/Bet.h"

class GameManager_Task_Online_MyBets : public GameManager_Task_Online_Template {
public:
  using GameManager_Task_Online_Template::ReceivePayload;

  bool DoTask(GameManager *manager, TaskDone done) override;
  void EndTaskNormally() override;
  void ForceEndTask() override { EndTaskNormally(); }
  virtual void ReceivePayload(const Velmora::Type::MyBetsDataAck &ack);

  // Configured: an accepted answer is shown and reported as refused.
  bool SimulateBetsRefused = false;
  bool IsOnBetsShow = false;
  float BetsWinDuration = 0.5f;
  // Refused bets are shown for half of it.
  float BetsRefusedDuration = 3;
  std::string Warning_NotSuccesfull = "Bets not accepted.  Please try again!";

protected:
  // "my-bets" is answered with the accepted and refused bets.
  void SendTaskCommand(SocketCallsInGame command) override;

private:
  platform::Routine Request();
  platform::Routine ShowBets(std::vector<Velmora::Type::Bet> bets, bool accepted);

  platform::RoutineHandle request_;
  platform::RoutineHandle display_;
};
