#pragma once
// The group admin's no-more-bets task: announces "No More Bets", sends "no-more-bets" and, once it is
// answered, counts down the table's timer (in real seconds) while the players' bets come in, ending
// early when all of them are ready.

#include <string>

#include "round/GameManager_Task_Online_Template.h"

class GameManager_Task_Online_NoMoreBets : public GameManager_Task_Online_Template {
public:
  bool DoTask(GameManager *manager, TaskDone done) override;
  void EndTaskNormally() override;
  void ForceEndTask() override { EndTaskNormally(); }
  void ReceivePayload(const Velmora::Type::GenericAck &ack) override;

  // The countdown when the table has no timer of its own.
  float NoMoreBetsDuration = 10;
  bool IsOnNoMoreBetsAnimation = false;
  std::string Warning_NotSuccesfull = "No More Bets Didnt Work!.  Please try again!";

private:
  platform::Routine CountDown(bool accepted);
  static bool AllReady();

  platform::RoutineHandle countdown_;
};
