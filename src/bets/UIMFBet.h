#pragma once
// The board commands: take all bets down, repeat last round's bets and then double them, the hop-bets
// panel and its total, and the table's settings button. Each command that moves chips is one undo step.

#include "bets/BoardTypes.h"
#include "bets/LastMoveType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

struct PlayersHistoryAPI;

class UIMFBet : public platform::Component {
public:
  static inline UIMFBet *ins = nullptr;
  // The undo record of the repeat being made.
  static inline LastMoveType lastMoveType;
  // True while a repeat places bets, so that its own chip moves do not reset the repeat button.
  static inline bool IsRepeatingBet = false;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // Takes every bet down that the player may change; with `dark` only those that may also be
  // decreased.
  virtual void AllBetsDownClick(bool dark);
  virtual void RepeatLastBet(bool playSound);
  // The work of a repeat once last round's bets are known; none when they could not be found.
  virtual void RepeatLastBet(const PlayersHistoryAPI *history);
  void OpenHopBetsClick();
  void CloseHopBetsClick(bool playSound);
  void AddToHopeValue(int newStake, int oldStake, Board_ID boardId);
  void UpdateSettingBtnClick();

private:
  // Takes the bets down into `record`, each as one change.
  static void TakeAllDownInto(LastMoveType &record, bool dark);
  void ShowHopBets(bool shown);
};
