/*
 * Keeps, for four groups of dice totals, how often they were hit and how often they should have
 * been, and shows the rounded gap. AddRollNumber raises the hits and, when asked, lets
 * UpdateCalculation raise the expectations and redraw. Many numbers can be added with updateUI
 * false and their rolls reported once afterwards; both sides must cover the same rolls, or the
 * gaps drift.
 */
#include "table/InGame_ComboBets.h"

#include "history/RollsTab_Core.h"
#include "table/ComboBetsNumbers.h"
#include "table/InGame_Modal_ComboBets.h"
#include "table/UIManager.h"
#include "ui/ModalBehaviour_Simple.h"

int InGame_ComboBets::rolls() const {
  const UIManager *hub = UIManager::ins;
  return hub != nullptr && hub->RollsTab_Core_ != nullptr ? hub->RollsTab_Core_->AdditionalPages : 0;
}

void InGame_ComboBets::ResetCalculations() {
  across_expected = inside_expected = outside_expected = field_expected = 0;
  across_rolled = inside_rolled = outside_rolled = field_rolled = 0;
  RefreshDialog();
}

void InGame_ComboBets::AddRollNumber(int number, int count, bool updateUI) {
  if (number == 0)
    return;
  // A 7 hits no group, yet counts as a roll for every expectation.
  switch (number) {
  case 4:
  case 10:
    across_rolled += count;
    outside_rolled += count;
    field_rolled += count;
    break;
  case 5:
    across_rolled += count;
    inside_rolled += count;
    outside_rolled += count;
    break;
  // 9 is the one number in all four groups; 5, for example, misses the field.
  case 9:
    across_rolled += count;
    inside_rolled += count;
    outside_rolled += count;
    field_rolled += count;
    break;
  case 6:
  case 8:
    across_rolled += count;
    inside_rolled += count;
    break;
  case 2:
  case 3:
  case 11:
  case 12:
    field_rolled += count;
    break;
  default:
    break;
  }
  if (updateUI)
    UpdateCalculation(static_cast<float>(count));
}

void InGame_ComboBets::UpdateCalculation(float rolls) {
  // The expected counts stay fractional and are rounded only for the gap, so rounding errors do
  // not build up: ten single rolls bring across to about 6.67 (10 / 1.499), as one call with 10
  // does.
  across_expected += rolls / kAcross;
  inside_expected += rolls / kInside;
  outside_expected += rolls / kOutside;
  field_expected += rolls / kField;
  across = across_rolled - combo_bets::MathRoundNumber(across_expected);
  inside = inside_rolled - combo_bets::MathRoundNumber(inside_expected);
  outside = outside_rolled - combo_bets::MathRoundNumber(outside_expected);
  field = field_rolled - combo_bets::MathRoundNumber(field_expected);
  Show();
  RefreshDialog();
}

void InGame_ComboBets::Reset() {
  // Clears only the shown gaps. The counts stay, so the next UpdateCalculation brings the gaps
  // back unless ResetCalculations ran too.
  across = inside = outside = field = 0;
  Show();
}

void InGame_ComboBets::Show() {
  combo_bets::changeValueUI(_across.get(), across);
  combo_bets::changeValueUI(_inside.get(), inside);
  combo_bets::changeValueUI(_outside.get(), outside);
  combo_bets::changeValueUI(_field.get(), field);
}

void InGame_ComboBets::RefreshDialog() {
  const ModalBehaviour_Simple *window = ModalContainer.get();
  if (window != nullptr && window->isOpen())
    if (InGame_Modal_ComboBets *dialog = ModalComeBets.get())
      dialog->CalculateNormalRolls();
}
