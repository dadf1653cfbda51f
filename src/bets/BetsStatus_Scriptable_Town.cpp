/*
 * Redraws a town spot for its status by switching the chip picture, the amount text, the spot's
 * interactivity and the contract label together. The helpers skip scene objects that are not
 * there, so a partly wired spot still draws the rest. OFF and Dark have no drawing of their own
 * and leave the spot as it was.
 */
#include "bets/BetsStatus_Scriptable_Town.h"

#include "bets/Bet_Status_Controller.h"
#include "bets/OBJ_ContractField.h"
#include "bets/ObjectDetails.h"
#include "platform/scene/GameObject.h"

namespace {

void SecondTextReads(OBJ_ContractField *label, const char *text, platform::ui::Color color) {
  if (label == nullptr || label->Text_ON == nullptr)
    return;
  label->Text_ON->text = text;
  label->Text_ON->color = color;
}

void ChipImage(ObjectDetails *spot, bool enabled) {
  if (spot == nullptr || spot->ChipsImg == nullptr)
    return;
  // Hiding switches off only the image component; the object stays active either way.
  spot->ChipsImg->gameObject()->SetActive(true);
  spot->ChipsImg->set_enabled(enabled);
}

void AmountText(ObjectDetails *spot, bool enabled) {
  if (spot != nullptr && spot->ChipsValue != nullptr)
    spot->ChipsValue->set_enabled(enabled);
}

} // namespace

void BetsStatus_Scriptable_Town::Change_UI(Bet_Status_Controller &holder) {
  ObjectDetails *spot = holder.OBJ_Detail;
  OBJ_ContractField *label = Label(holder);
  switch (holder.Bet_Status) {
  case Bet_Status::ON:
    ChipImage(spot, true);
    AmountText(spot, true);
    SetInteractive(holder, true);
    ShowLabel(holder, false);
    break;
  case Bet_Status::Contracted:
    ShowLabel(holder, true);
    SecondText(holder);
    SetInteractive(holder, false);
    // The chips stay in view although the bet can't be changed, and the amount text keeps whatever
    // state the last status gave it.
    ChipImage(spot, true);
    LabelImage(holder, LabelCONTRACTED);
    SecondTextReads(label, "contract", platform::ui::Color::red());
    break;
  case Bet_Status::WIN:
    SetInteractive(holder, true);
    ShowLabel(holder, true);
    SecondText(holder);
    // The amount is emptied, not disabled, so a return to ON shows a figure only once something
    // has written it again.
    if (spot != nullptr && spot->ChipsValue != nullptr)
      spot->ChipsValue->text.clear();
    ChipImage(spot, false);
    LabelImage(holder, LabelWON);
    SecondTextReads(label, "WON", platform::ui::Color::white());
    break;
  case Bet_Status::LOCKED:
    SetInteractive(holder, false);
    ChipImage(spot, false);
    if (spot != nullptr && spot->ParentObj != nullptr)
      spot->ParentObj->SetActive(true);
    AmountText(spot, false);
    ShowLabel(holder, true);
    SecondText(holder);
    LabelImage(holder, LabelLOCKED);
    SecondTextReads(label, "Locked", platform::ui::Color::black());
    break;
  default:
    break;
  }
}
