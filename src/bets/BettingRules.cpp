/*
 * Moves the puck for each roll and carries the outcome to the rest of the table. SetPuckToggle
 * leads to BeforePuck, which counts the roll and picks a move; FixedUpdate then steps the puck
 * until it arrives, and getPuck settles the point, the bar statuses and the footer switches. A
 * roll that starts no move goes straight to getPuck. The switch and PuckValue are left alone until
 * getPuck, so during the travel they still describe the table before the roll.
 */
#include "bets/BettingRules.h"

#include <cmath>

#include "bets/BetSounds.h"
#include "bets/BoardData.h"
#include "bets/ObjectDetails.h"
#include "bets/PayoutContext.h"
#include "bets/betsCalculation.h"
#include "history/InGame_RollDistribution.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Time.h"
#include "platform/ui/UIObject.h"
#include "round/DiceManager.h"
#include "table/InGame_ComboBets.h"
#include "table/InGame_Footer_Toggles.h"
#include "table/InGame_TableStats.h"
#include "table/UIMFToggle.h"
#include "table/UIManager.h"
#include "table/WinPanelController.h"

void BettingRules::SetRemoveBets(bool on) {
  RemoveBets.isOn = on;
  BetSounds::Play(on ? &SoundManager::SwitchOffClip : &SoundManager::SwitchOnClip);
}

std::string BettingRules::NumberFormat(float amount) {
  // NaN and infinity read "0". Otherwise 25 reads "25" and 7.5 reads "7.50".
  if (!std::isfinite(amount))
    return "0";
  if (amount == std::floor(amount))
    return platform::FormatNumber(static_cast<double>(amount), "0");
  return platform::FormatNumber(static_cast<double>(amount), "0.00");
}

namespace {

float Distance(platform::ui::Vector3 a, platform::ui::Vector3 b) {
  const platform::ui::Vector3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// A point moved toward a target by at most `step`.
platform::ui::Vector3 MoveTowards(platform::ui::Vector3 from, platform::ui::Vector3 to, float step) {
  const float distance = Distance(to, from);
  // With a step of 0 or more this also catches a distance of 0, which the division below could not
  // take. For 10 units of distance and a step of 4, the point moves 0.4 of the way.
  if (distance <= step)
    return to;
  return from + (to - from) * (step / distance);
}

void Show(platform::GameObject *object, bool on) {
  if (object != nullptr)
    object->SetActive(on);
}
void Show(platform::Component *component, bool on) {
  if (component != nullptr)
    Show(component->gameObject(), on);
}

void SetStatus(ObjectDetails *spot, Bet_Status status) {
  if (spot != nullptr)
    spot->Status_Controller.Set_BetStatus(status);
}

// A roll of 7 or of the point takes the puck home; anything outside 2 to 12 is no roll at all.
bool ClearsPuck(bool puckOn, int n) {
  return puckOn && n >= 2 && n <= 12 && (n == 7 || n == betsUtilities::betsCalculation::PuckValue);
}

BoardData *BoxNamed(int number) {
  if (UIManager::ins == nullptr)
    return nullptr;
  // Boxes are found by their object's name, so a box must be named with the bare number, such as
  // "6", for the puck to reach it.
  const std::string name = std::to_string(number);
  for (BoardData *box : UIManager::ins->TradPointObjs)
    if (box != nullptr && box->gameObject() != nullptr && box->gameObject()->name() == name)
      return box;
  return nullptr;
}

} // namespace

bool BettingRules::IsPointNumber(int number) {
  using betsUtilities::betsCalculation;
  // A 7 is never a point. The crapless layout adds 2, 3, 11 and 12 to the traditional 4 to 10.
  if (number == 7)
    return false;
  return betsCalculation::isCrapless ? number >= 2 && number <= 12 : number >= 4 && number <= 10;
}

void BettingRules::SetPuckToggle(int rolledNumber, bool goFaster, bool justJoined) {
  // The line bars are checked first, while the switch still shows the state before this roll;
  // BeforePuck may start the routine that changes it.
  if (UIManager::ins != nullptr)
    betsUtilities::betsCalculation::CheckInPuckDPP(UIManager::ins->PassLineBar,
                                                   UIManager::ins->DontPassLineBar);
  BeforePuck(rolledNumber, goFaster, justJoined);
}

void BettingRules::BeforePuck(int n, bool goFaster, bool justJoined) {
  const bool rolled = n >= 2 && n <= 12;
  // A player who has just joined only needs the puck placed, so that number is not counted as a
  // new roll.
  if (!justJoined && rolled) {
    if (InGame_RollDistribution::ins != nullptr)
      InGame_RollDistribution::ins->AddValue(n, puckToggle.isOn);
    if (UIManager::ins != nullptr && UIManager::ins->GameComboBets != nullptr)
      UIManager::ins->GameComboBets->AddRollNumber(n, 1, true);
  }
  // Kept for FinishPuckMove, which hands it to getPuck when the puck arrives.
  SavedNumber = n;
  // Only a roll (2 to 12) moves the puck, even one that matches a point the hub has cleared.
  if (ClearsPuck(puckToggle.isOn, n)) {
    Show(puckToggle.rect, true);
    Show(SavedPucked, false);
    IsTravelBack = true;
    // Going home is done at once when going faster, as the move onto a box is.
    isJoiningGame = goFaster;
  } else if (!puckToggle.isOn && IsPointNumber(n)) {
    BoardData *box = BoxNamed(n);
    platform::ui::RectTransform *target = box != nullptr && box->Puckimg != nullptr
                                              ? platform::ui::RectOf(box->Puckimg->gameObject())
                                              : nullptr;
    // A layout without that box (or its puck picture) has nowhere to put the puck.
    if (target != nullptr) {
      if (betsUtilities::betsCalculation::isCrapless)
        Show(puckToggle.rect, true);
      ToWherePuck = target;
      // The box's own picture stays hidden while the movable puck travels; getPuck swaps the two
      // on arrival.
      Show(box->Puckimg, false);
      SavedPucked = box->Puckimg->gameObject();
      isTravel = true;
      isJoiningGame = goFaster;
    }
  }
  // With no move under way there is no arrival to wait for, so the second part starts here.
  // Without this, a roll that leaves the puck alone would never refresh the statistics and the
  // bars.
  if (!isTravel && !IsTravelBack)
    StartRoutine(getPuck(n, goFaster));
}

void BettingRules::FinishPuckMove(bool fast) {
  // Cleared before the routine starts, so the next physics step does not finish the same move
  // again.
  isTravel = IsTravelBack = isJoiningGame = false;
  StartRoutine(getPuck(SavedNumber, fast));
}

void BettingRules::FixedUpdate() {
  if (!isTravel && !IsTravelBack)
    return;
  // A fast move skips the travel, and the true passed on makes getPuck skip its short wait as
  // well.
  if (isJoiningGame) {
    FinishPuckMove(true);
    return;
  }
  platform::ui::RectTransform *puck = puckToggle.rect;
  const float speed = UIManager::ins != nullptr ? UIManager::ins->ChipMoveSpeed : 1.0f;
  // The puck covers twice ChipMoveSpeed per second: at a speed of 500 and a step of 0.02 s it
  // moves 20 units.
  const float step = static_cast<float>(platform::Time::deltaTime()) * speed * 2;
  if (isTravel) {
    // Without a puck object or a target there is nothing to wait for.
    if (puck != nullptr && ToWherePuck != nullptr) {
      // Read anew on each step, so the puck still arrives if the box shifts on the way. Being
      // within 0.5 units counts as arrived.
      const platform::ui::Vector3 target = ToWherePuck->position();
      puck->set_position(MoveTowards(puck->position(), target, step));
      if (Distance(puck->position(), target) >= 0.5f)
        return;
    }
  } else if (puck != nullptr) {
    // Home is the origin of the puck's parent, hence local positions here and world positions on
    // the way out.
    puck->set_localPosition(MoveTowards(puck->localPosition(), platform::ui::Vector3::zero(), step));
    if (Distance(puck->localPosition(), platform::ui::Vector3::zero()) >= 0.1f)
      return;
  }
  FinishPuckMove(false);
}

platform::Routine BettingRules::getPuck(int n, bool fast) {
  using betsUtilities::betsCalculation;
  if (!fast)
    co_await platform::WaitForSeconds(0.2);
  UIManager *hub = UIManager::ins;
  DiceManager *dice = DiceManager::ins;
  // Decided again from the current state, after the wait. With the point on 6, a 6 or a 7 clears
  // it, while an 8 matches neither branch and leaves the puck as it is.
  if (ClearsPuck(puckToggle.isOn, n)) {
    payout::ForEachBox([](BoardData &box, int) { Show(box.Puckimg, false); });
    if (dice != nullptr)
      dice->PuckNumber = 0;
    puckToggle.isOn = false;
    FooterWorkingToggles(false);
    betsCalculation::PuckValue = 0;
  } else if (const BoardData *target = IsPointNumber(n) ? BoxNamed(n) : nullptr;
             !puckToggle.isOn && target != nullptr) {
    // One pass shows the target's picture and hides the others, so no two boxes show the puck at
    // once.
    payout::ForEachBox([target](BoardData &box, int) { Show(box.Puckimg, &box == target); });
    Show(puckToggle.rect, false);
    puckToggle.isOn = true;
    if (dice != nullptr)
      dice->PuckNumber = n;
    FooterWorkingToggles(true);
    betsCalculation::PuckValue = n;
  }

  if (hub != nullptr && hub->GameTableStats != nullptr) {
    hub->GameTableStats->CalculateSOR();
    hub->GameTableStats->CalculateSRR();
  }
  if (dice != nullptr)
    dice->MyBets = Velmora::Type::MyBets{};

  if (hub != nullptr) {
    const bool on = puckToggle.isOn;
    // Set after every roll, even one that left the puck alone, from the switch as just settled
    // above.
    SetStatus(hub->ComeBar, on ? Bet_Status::ON : Bet_Status::LOCKED);
    // The crapless layout has no don't bars of its own to follow the puck.
    if (!betsCalculation::isCrapless) {
      SetStatus(hub->DontPassLineBar, on ? Bet_Status::Dark : Bet_Status::ON);
      SetStatus(hub->DontComeBar, on ? Bet_Status::ON : Bet_Status::LOCKED);
    }
    if (hub->PassLineBar != nullptr && hub->PassLineBar->GetTotalChipValue() > 0)
      hub->PassLineBar->Status_Controller.CheckState();
  }
  if (WinPanelController::ins != nullptr)
    WinPanelController::ins->ShowAllModals();
}

void BettingRules::FooterWorkingToggles(bool on) {
  UIManager *hub = UIManager::ins;
  if (hub == nullptr || hub->FooterToggles == nullptr)
    return;
  InGame_Footer_Toggles *footer = hub->FooterToggles;
  // Hardways and place bets are handled separately. Each follows the puck only when its own lock
  // check is false; otherwise the hardway toggle's change handler or SetPointsOddOn runs instead.
  if (footer->isHardwayLockedOn()) {
    if (UIMFToggle::ins != nullptr)
      UIMFToggle::ins->OnhardwayToggleChanges();
  } else {
    footer->SetHardwaysToggleTo(on);
  }
  if (footer->IsLocked())
    hub->SetPointsOddOn();
  else
    footer->SetPlaceBetsToggleTo(on);
}
