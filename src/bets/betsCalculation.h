#pragma once
// The payout core: the factors of a number, the current point, the roll's winnings and losses, and the
// dealer-help offers that a booked result or a new point opens. Its state is one copy for the process.

#include "platform/core/Routine.h"

class ObjectDetails;

namespace betsUtilities {

class betsCalculation {
public:
  // The factors of the number last loaded: f1:f2 the usual place payout, f3:f4 the place payout of
  // schedule 11, f5:f6 the true odds of the number.
  static inline int f1 = 0, f2 = 0, f3 = 0, f4 = 0, f5 = 0, f6 = 0;
  // Everything of 0 or more booked since the practice round last drew its dice, and the sizes of the
  // losses booked since then.
  static inline float WinningAmount = 0;
  static inline float LosingAmount = 0;
  static inline bool isCrapless = false;
  static inline int PuckValue = 0; // the current point, 0 while the puck is off

  // Any number without factors (7 included) leaves them as they were.
  static void setFactorsValue(int number);
  // Puts the loaded factors back when it goes: a label or a figure may load a number's factors in the
  // middle of a rule's resolution.
  class KeptFactors {
  public:
    KeptFactors() : saved_{f1, f2, f3, f4, f5, f6} {}
    ~KeptFactors() {
      f1 = saved_[0], f2 = saved_[1], f3 = saved_[2], f4 = saved_[3], f5 = saved_[4], f6 = saved_[5];
    }
    KeptFactors(const KeptFactors &) = delete;
    KeptFactors &operator=(const KeptFactors &) = delete;

  private:
    int saved_[6];
  };
  // Books one bet's result: the roll's totals, the spot's result, its place in the roll's bet list and
  // the dealer-help offers.
  static void UpdateResult(float result, ObjectDetails *spot);
  // Enters a spot with a stake into the roll's bet list (the dice state's RollResults), once.
  static void EnterRollResult(ObjectDetails *spot);
  // The come-odds and don't-come-odds offers of a bar bet.
  static void GetbetsObjectDetail(ObjectDetails *spot);
  // The win offers of a practice-table win (the amount is the spot's result) and of a server result.
  static void GetWinObjectDetail(ObjectDetails *spot);
  static void GetWinObjectDetail(ObjectDetails *spot, float result);
  // The line-bet offers of a come-out roll; the puck calls it each time it is set.
  static void CheckInPuckDPP(ObjectDetails *passLine, ObjectDetails *dontPass);
  // Waits the given seconds of real time, counted from its first step.
  static platform::Routine WaitForRealSeconds(float seconds);
  static void OnChangeTable() { PuckValue = 0; }
};

} // namespace betsUtilities
