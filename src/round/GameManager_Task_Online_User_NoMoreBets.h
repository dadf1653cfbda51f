#pragma once
// The group member's no-more-bets task: the admin has closed betting. With the bets in, "No More
// Bets"; with them not in, a last chance: betting opens again while the roll button counts down, and
// a press sends the changed bets late. Each start and end numbers the offer anew, so a countdown of
// an earlier start can no longer send.

#include "round/GameManager_Task_Online_Template.h"

class GameManager_Task_Online_User_NoMoreBets : public GameManager_Task_Online_Template {
public:
  using GameManager_Task_Online_Template::ReceivePayload;

  bool DoTask(GameManager *manager, TaskDone done) override;
  void EndTaskNormally() override;
  void ForceEndTask() override { EndTaskNormally(); }
  virtual void ReceivePayload(const Velmora::Type::MyBetsDataAck &ack);
  // The last chance of offer `id`: with `send`, the bets go out late.
  void SendMyBetsPayload(int id, bool send);

  int IDToSendMyBets = 2;
  // A late "my-bets" waits for its successful answer.
  bool RequestBets = false;

protected:
  void SendTaskCommand(SocketCallsInGame command) override;

private:
  platform::Routine ServerDataRequest();
  platform::Routine SendMyBetsNoMoreBets();
  platform::RoutineHandle opening_;
  platform::RoutineHandle closing_;
};
