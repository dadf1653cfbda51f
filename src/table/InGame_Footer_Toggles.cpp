/*
 * Holds the working and lock values for the place bets and the hardways, keeping each in its
 * switch when there is one and otherwise in a plain bool member. Reads go through ValueOf and
 * writes through Flip, so the other methods need not know which place is in use. Setters called
 * from code pass id 0 and user false, while the tap handlers negate the current value and pass
 * user true. The switch pointers must be assigned before SetEvents, which skips null ones, and
 * OnDestroy takes the handlers off again.
 */
#include "table/InGame_Footer_Toggles.h"

#include "bets/BetSounds.h"
#include "bets/BettingRules.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "table/UIMFToggle.h"
#include "table/UIManager.h"
#include "ui/Toggle_Changer.h"

namespace {

bool ValueOf(const Toggle_Changer *option, bool fallback) {
  return option != nullptr ? option->GetValue() : fallback;
}

} // namespace

bool InGame_Footer_Toggles::isBetsOn() const { return ValueOf(BetsOn, betsOnValue); }
bool InGame_Footer_Toggles::IsLocked() const { return ValueOf(LockedOn, betsLockedValue); }
bool InGame_Footer_Toggles::isHardwaysOn() const { return ValueOf(HardwaysOn, hardwaysOnValue); }
bool InGame_Footer_Toggles::isHardwayLockedOn() const { return ValueOf(HardwaysLockedOn, hardwaysLockedValue); }

// Writes to one place, never both. With a switch present the bool member keeps its old value, so
// read through the getters and not from the member.
void InGame_Footer_Toggles::Flip(Toggle_Changer *option, bool &fallback, bool state, int id, bool user) {
  if (option != nullptr)
    option->Change_Value(state, id, user);
  else
    fallback = state;
}

// The colour follows the working switch and not the lock: with workingOn true both images get
// their red sprites, whichever of them is showing.
void InGame_Footer_Toggles::PaintLock(platform::ui::Image *on, platform::ui::Image *off, bool workingOn) const {
  if (on != nullptr)
    on->sprite = workingOn ? RedLockedOn : GreenLockedOn;
  if (off != nullptr)
    off->sprite = workingOn ? RedLockedOff : GreenLockedOff;
}

void InGame_Footer_Toggles::SetHardwaysToggleTo(bool state) {
  Flip(HardwaysOn, hardwaysOnValue, state, 0, false);
  PaintLock(HardWays_Locked_ImgOn, HardWays_Locked_ImgOff, isHardwaysOn());
  if (UIMFToggle::ins != nullptr)
    UIMFToggle::ins->OnhardwayToggleChanges();
}

void InGame_Footer_Toggles::SetPlaceBetsToggleTo(bool state) {
  Flip(BetsOn, betsOnValue, state, 0, false);
  PaintLock(BetsOn_Locked_ImgOn, BetsOn_Locked_ImgOff, isBetsOn());
  if (UIManager::ins != nullptr)
    UIManager::ins->SetPointsOddOn();
}

void InGame_Footer_Toggles::SetLockedPlaceBets(bool state) { Flip(LockedOn, betsLockedValue, state, 0, false); }

void InGame_Footer_Toggles::SetLockedHardWaysTo(bool state) {
  Flip(HardwaysLockedOn, hardwaysLockedValue, state, 0, false);
}

void InGame_Footer_Toggles::Set_UI() {
  if (betIncrease == nullptr) {
    if (BettingRules::ins != nullptr)
      BettingRules::ins->RemoveBets.isOn = false;
    return;
  }
  // The listener below hears later changes, so the present state is copied by hand first.
  if (BettingRules::ins != nullptr)
    BettingRules::ins->RemoveBets.isOn = betIncrease->isOn();
  // Dropping the earlier listener keeps repeated calls from stacking several on the same switch.
  if (removeBetsListener_)
    betIncrease->onValueChanged.RemoveListener(*removeBetsListener_);
  removeBetsListener_ = betIncrease->onValueChanged.AddListener([](bool on) {
    if (BettingRules::ins != nullptr)
      BettingRules::ins->SetRemoveBets(on);
  });
}

void InGame_Footer_Toggles::SetEvents() {
  bound_.clear();
  const auto bind = [this](Toggle_Changer *option, void (InGame_Footer_Toggles::*handler)(int)) {
    if (option == nullptr)
      return;
    // The handler gets just the id. It works out the new value from the getters, so the values the
    // switch reports are ignored.
    option->OnChange = [this, handler](Toggle_Changer *, int id, bool, bool) { (this->*handler)(id); };
    bound_.emplace_back(option);
  };
  bind(BetsOn, &InGame_Footer_Toggles::BetsOnChanged);
  bind(HardwaysOn, &InGame_Footer_Toggles::HardWaysOnChanged);
  bind(LockedOn, &InGame_Footer_Toggles::LockedOnChanged);
  bind(HardwaysLockedOn, &InGame_Footer_Toggles::HardWaLockedyOnChanged);
}

void InGame_Footer_Toggles::OnDestroy() {
  // The callbacks capture this component, so switches that outlive it must lose them here.
  for (const auto &option : bound_)
    if (Toggle_Changer *live = option.get())
      live->OnChange = nullptr;
  bound_.clear();
}

void InGame_Footer_Toggles::SetReverse() { BetsOnChanged(0); }
void InGame_Footer_Toggles::SetReverseHardWays() { HardWaysOnChanged(0); }

// The old value is read before Flip changes it. If the bets are on, the lock is painted green and
// then false is written.
void InGame_Footer_Toggles::BetsOnChanged(int id) {
  const bool before = isBetsOn();
  PaintLock(BetsOn_Locked_ImgOn, BetsOn_Locked_ImgOff, !before);
  Flip(BetsOn, betsOnValue, !before, id, true);
  if (UIManager::ins != nullptr)
    UIManager::ins->SetPointsOddOn();
}

void InGame_Footer_Toggles::HardWaysOnChanged(int id) {
  const bool before = isHardwaysOn();
  PaintLock(HardWays_Locked_ImgOn, HardWays_Locked_ImgOff, !before);
  Flip(HardwaysOn, hardwaysOnValue, !before, id, true);
  if (UIMFToggle::ins != nullptr)
    UIMFToggle::ins->OnhardwayToggleChanges();
}

// No repaint is needed, since the lock's colour does not depend on the lock's own value.
void InGame_Footer_Toggles::LockedOnChanged(int id) {
  BetSounds::Play(&SoundManager::ButtonClickClip);
  Flip(LockedOn, betsLockedValue, !IsLocked(), id, true);
}

void InGame_Footer_Toggles::HardWaLockedyOnChanged(int id) {
  BetSounds::Play(&SoundManager::ButtonClickClip);
  Flip(HardwaysLockedOn, hardwaysLockedValue, !isHardwayLockedOn(), id, true);
}
