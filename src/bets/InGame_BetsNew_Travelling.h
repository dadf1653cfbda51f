#pragma once
// The come and don't-come travel: a winning come or don't-come bar bet moves to the box of the number
// rolled and stays there. The payout rules record the travel; the round-result presentation runs it.

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/Geometry.h"

class ObjectDetails;
namespace platform::ui {
class RectTransform;
}

class InGame_BetsNew_Travelling : public platform::Component {
public:
  // Records a pending travel of the come bar (or the don't-come bar) to the come (don't-come) spot of
  // the box at that index; an index outside the boxes records nothing.
  virtual void ComeChipsValueTransfer(int amount, int boxIndex);
  virtual void DcChipsValueTransfer(int amount, int boxIndex);

  // Starts both pending travels; instant finishes them now.
  void StartRollingAnim(bool instant);
  void StartComeAnimation(bool instant);
  void DCStartRolling(bool instant);
  void ComeFinishedTravelling();
  void DcFinishedTravelling();
  // Finishes whatever is pending at once and puts both bar chip stacks back.
  void ResetTravelling();
  // Forgets a pending come travel without finishing it and stops every routine of the handler.
  void Reset_LastCome();

  // The pending come travel: its spot, that spot's and its odds' totals when recorded, the amount.
  platform::Ref<ObjectDetails> _currentCome;
  int currentComeXValue = 0;
  int currentComeXOdds = 0;
  int currentComeValue = 0;
  platform::RoutineHandle ComeTravelling;
  // The pending don't-come travel.
  platform::Ref<ObjectDetails> _currentDC;
  int currentDCValue = 0;
  platform::RoutineHandle dcTravelling;

private:
  // Where a bar's chip stack rests, taken before its first move.
  struct Home {
    platform::Ref<platform::ui::RectTransform> stack;
    platform::ui::Vector3 local;
  };
  platform::Routine ComeRoutine();
  platform::Routine DcRoutine();
  // Glides a bar's chip stack onto the spot it travels to.
  platform::Routine Glide(ObjectDetails *bar, ObjectDetails *spot, Home &home);
  static void PutBack(ObjectDetails *bar, Home &home);
  Home comeHome_, dcHome_;
};
