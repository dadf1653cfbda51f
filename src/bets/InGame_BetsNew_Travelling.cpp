/*
 * Moves a come or don't-come bet from its bar to the box of a number, first as a picture and then
 * in the books. A ...ChipsValueTransfer call records destination and amount, StartRollingAnim
 * glides the bar's chip stack there or skips the glide, and the Finished methods book the chips
 * and clear the record. The two bets have separate records, routines and home positions, so they
 * can travel at the same time. Without a recorded spot nothing is booked.
 */
#include "bets/InGame_BetsNew_Travelling.h"

#include "bets/BoardData.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "bets/PuckState.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"
#include "round/ResultEffect.h"
#include "table/UIManager.h"
#include "table/WinPanelController.h"

namespace {

constexpr double kGlideSeconds = 0.25;

// The spot of that place in the box at the index; none for an index outside the boxes.
ObjectDetails *BoxSpot(int boxIndex, std::size_t place) {
  const UIManager *hub = UIManager::ins;
  if (hub == nullptr || boxIndex < 0 || static_cast<std::size_t>(boxIndex) >= hub->TradPointObjs.size())
    return nullptr;
  const BoardData *box = hub->TradPointObjs[static_cast<std::size_t>(boxIndex)];
  return box != nullptr ? box->mineAllObj_Scripts[place] : nullptr;
}

ObjectDetails *ComeBar() { return UIManager::ins != nullptr ? UIManager::ins->ComeBar : nullptr; }
ObjectDetails *DontComeBar() { return UIManager::ins != nullptr ? UIManager::ins->DontComeBar : nullptr; }

platform::ui::RectTransform *StackOf(const ObjectDetails *spot) {
  return spot != nullptr && spot->ParentObj != nullptr ? platform::ui::RectOf(spot->ParentObj) : nullptr;
}

// A bar without a chip picture counts as showing. For a come bet, a hidden picture means the bar's
// chips are not booked onto the number.
bool ChipPictureShowing(const ObjectDetails *bar) {
  return bar->ChipsImg == nullptr || bar->ChipsImg->gameObject()->activeInHierarchy();
}

void SetStatus(ObjectDetails *spot, Bet_Status status) {
  if (spot != nullptr)
    spot->Status_Controller.Set_BetStatus(status);
}

} // namespace

// Notes what the number and its odds hold before anything moves, because ComeFinishedTravelling
// compares and restores from these values. An index without a box returns early and leaves an
// earlier record untouched.
void InGame_BetsNew_Travelling::ComeChipsValueTransfer(int amount, int boxIndex) {
  ObjectDetails *spot = BoxSpot(boxIndex, BoardData::Come);
  if (spot == nullptr)
    return;
  _currentCome = spot;
  currentComeXValue = spot->GetTotalChipValue();
  currentComeXOdds = spot->Odds != nullptr ? spot->Odds->GetTotalChipValue() : 0;
  currentComeValue = amount;
}

void InGame_BetsNew_Travelling::DcChipsValueTransfer(int amount, int boxIndex) {
  ObjectDetails *spot = BoxSpot(boxIndex, BoardData::DontCome);
  if (spot == nullptr)
    return;
  _currentDC = spot;
  currentDCValue = amount;
}

void InGame_BetsNew_Travelling::StartRollingAnim(bool instant) {
  StartComeAnimation(instant);
  DCStartRolling(instant);
}

void InGame_BetsNew_Travelling::StartComeAnimation(bool instant) {
  if (!_currentCome)
    return;
  // A routine still running is stopped first, so that it cannot finish this transfer later on its
  // own.
  StopRoutine(ComeTravelling);
  if (instant)
    ComeFinishedTravelling();
  else
    ComeTravelling = StartRoutine(ComeRoutine());
}

void InGame_BetsNew_Travelling::DCStartRolling(bool instant) {
  if (!_currentDC)
    return;
  StopRoutine(dcTravelling);
  if (instant)
    DcFinishedTravelling();
  else
    dcTravelling = StartRoutine(DcRoutine());
}

platform::Routine InGame_BetsNew_Travelling::Glide(ObjectDetails *bar, ObjectDetails *spot, Home &home) {
  platform::ui::RectTransform *stack = StackOf(bar);
  platform::ui::RectTransform *target =
      spot == nullptr
          ? nullptr
          : (spot->RectTrans != nullptr ? spot->RectTrans : platform::ui::RectOf(spot->gameObject()));
  if (stack != nullptr && target != nullptr) {
    // Home is recorded once per stack. A glide restarted midway would otherwise take the halfway
    // point for home, and PutBack would leave the stack there.
    if (home.stack != stack)
      home = {stack, stack->localPosition()};
    platform::tween::DOMove(stack, target->position(), kGlideSeconds);
  }
  // The wait matches the tween's length and runs even when there is nothing to move, so the chips
  // are booked after the same delay.
  co_await platform::WaitForSeconds(kGlideSeconds);
}

void InGame_BetsNew_Travelling::PutBack(ObjectDetails *bar, Home &home) {
  platform::ui::RectTransform *stack = StackOf(bar);
  if (stack == nullptr)
    return;
  // The tween is killed before the position is set, since one still running would pull the stack
  // away again. The position is restored only for the stack it was recorded from.
  platform::tween::Kill(stack);
  if (home.stack == stack)
    stack->set_localPosition(home.local);
}

platform::Routine InGame_BetsNew_Travelling::ComeRoutine() {
  // The win effect already showed a come bet matching the bar, so there is nothing to glide.
  const bool matched = ResultEffect::ins != nullptr && ResultEffect::ins->isComeMatched;
  if (!matched)
    co_await Glide(ComeBar(), _currentCome.get(), comeHome_);
  // The stack returns to the bar before the booking, so the bar's next chips appear in their
  // proper place.
  PutBack(ComeBar(), comeHome_);
  ComeFinishedTravelling();
}

platform::Routine InGame_BetsNew_Travelling::DcRoutine() {
  co_await Glide(DontComeBar(), _currentDC.get(), dcHome_);
  PutBack(DontComeBar(), dcHome_);
  DcFinishedTravelling();
}

// Completes the come transfer, whether called by the routine, at once or from a reset. The record
// is cleared at the end, so a second call books nothing and merely puts the stack back.
void InGame_BetsNew_Travelling::ComeFinishedTravelling() {
  ObjectDetails *bar = ComeBar();
  if (ObjectDetails *spot = _currentCome.get()) {
    spot->Status_Controller.Set_BetStatus(Bet_Status::Contracted);
    if (WinPanelController::ins != nullptr) {
      WinPanelController::ins->ComeObj = spot;
      WinPanelController::ins->ComeValueint = currentComeValue;
    }
    if (bar != nullptr && bar->GetTotalChipValue() > 0 && ChipPictureShowing(bar)) {
      // The spot already held this very bet: it keeps it with its odds, and the bar's chips go back
      // to the rack instead of staying on the bar as a second bet.
      const bool alreadyThere = currentComeXValue == currentComeValue;
      // If the number held 10 with odds of 20 and 10 arrives, it is set to 10 again and its odds
      // to the noted 20. If it held 5, it is set to 10 and its odds are switched on instead.
      if (!alreadyThere)
        SetStatus(spot->Odds, Bet_Status::ON);
      // The bar can be emptied first because the amount was recorded when the transfer was set up
      // and is not read from the bar.
      MinMax::PutBetDown(bar, false);
      MinMax::DirectlySetChipToIt(spot, currentComeValue, Bet_Modifier_From::Game);
      if (alreadyThere)
        MinMax::DirectlySetChipToIt(spot->Odds, currentComeXOdds, Bet_Modifier_From::Game);
    }
    // With the puck off the bar is cleared even when the block above was skipped, for instance
    // because its picture was hidden.
    if (!velmora::puck::IsOn())
      MinMax::PutBetDown(bar, false);
    _currentCome = nullptr;
  }
  // Needed on the instant and reset paths too, where a stopped glide may have left the stack
  // between bar and number.
  PutBack(bar, comeHome_);
}

// The don't-come side has no check for chips on the bar or for a bet already on the number: the
// recorded amount is set in each case and the odds are switched on.
void InGame_BetsNew_Travelling::DcFinishedTravelling() {
  ObjectDetails *bar = DontComeBar();
  if (ObjectDetails *spot = _currentDC.get()) {
    spot->Status_Controller.Set_BetStatus(Bet_Status::Dark);
    if (WinPanelController::ins != nullptr) {
      WinPanelController::ins->DcObj = spot;
      WinPanelController::ins->DcValueint = currentDCValue;
    }
    MinMax::PutBetDown(bar, false);
    MinMax::DirectlySetChipToIt(spot, currentDCValue, Bet_Modifier_From::Game);
    SetStatus(spot->Odds, Bet_Status::ON);
    _currentDC = nullptr;
  }
  PutBack(bar, dcHome_);
}

// Pending transfers are completed here, not dropped: each glide is stopped and its chips are
// booked at once.
void InGame_BetsNew_Travelling::ResetTravelling() {
  StopRoutine(ComeTravelling);
  ComeFinishedTravelling();
  StopRoutine(dcTravelling);
  DcFinishedTravelling();
}

// Forgets the come transfer without booking it. Stopping all routines also ends a don't-come
// glide, but its record remains, so ResetTravelling can still complete it.
void InGame_BetsNew_Travelling::Reset_LastCome() {
  _currentCome = nullptr;
  StopAllRoutines();
}
