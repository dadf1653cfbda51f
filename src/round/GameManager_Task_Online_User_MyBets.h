#pragma once
// The group member's my-bets task: sends the bets with "my-bets", closes betting while they travel,
// then shows which were taken (green) or refused (red) and opens betting again with the ready or
// not-accepted roll button. The server's betting-closed event ends the state, not this task.

#include <vector>

#include "round/GameManager_Task_Online_Template.h"
#include "session/Bet.h"

class GameManager_Task_Online_User_MyBets : public GameManager_Task_Online_Template {
public:
  using GameManager_Task_Online_Template::ReceivePayload;

  bool DoTask(GameManager *manager, TaskDone done) override;
  void EndTaskNormally() override;
  void ForceEndTask() override { EndTaskNormally(); }
  virtual void ReceivePayload(const Velmora::Type::MyBetsDataAck &ack);

  bool IsOnBetsShow = false;
  float BetsWinDuration = 0.5f;
  float BetsWinDurationAfter = 0.5f;
  // Configured: every answer is shown as not accepted.
  bool SimulateBetsRefused = false;

protected:
  void SendTaskCommand(SocketCallsInGame command) override;

private:
  platform::Routine StartAnimationBets(std::vector<Velmora::Type::Bet> bets, bool accepted);
  platform::RoutineHandle display_;
};
