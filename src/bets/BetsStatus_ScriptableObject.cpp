/*
 * Gives the behaviours their defaults and the null-tolerant helpers they draw and calculate with.
 * A helper takes the holder, reaches the spot or its label through it, and does nothing or returns
 * zero when that link is missing. The status functions of the derived behaviours build on the
 * label helpers, and their house-edge figures on the chip and factor ones.
 */
#include "bets/BetsStatus_ScriptableObject.h"

#include "bets/Bet_Status_Controller.h"
#include "bets/OBJ_ContractField.h"
#include "bets/ObjectDetails.h"
#include "round/DiceManager.h"

HouseFactor BetsStatus_ScriptableObject::Get_HouseFactor(Bet_Status_Controller &holder) {
  // The fallback figure is the first factor as it stands, not multiplied by the chips.
  return {Total(holder), Factor(holder, 0)};
}

int BetsStatus_ScriptableObject::PuckNumber() {
  return DiceManager::ins != nullptr ? DiceManager::ins->PuckNumber : 0;
}

int BetsStatus_ScriptableObject::PointPair(int point) {
  if (point < 2 || point > 12 || point == 7)
    return -1;
  // Both sides count inwards: 4 gives 4 - 2 = 2 and 10 gives 12 - 10 = 2, so the two share one
  // factor.
  return point < 7 ? point - 2 : 12 - point;
}

double BetsStatus_ScriptableObject::Factor(const Bet_Status_Controller &holder, std::size_t index) {
  if (holder.OBJ_Detail == nullptr || index >= holder.OBJ_Detail->houseFactors.size())
    return 0;
  return holder.OBJ_Detail->houseFactors[index];
}

float BetsStatus_ScriptableObject::Total(const Bet_Status_Controller &holder) {
  return holder.OBJ_Detail != nullptr ? static_cast<float>(holder.OBJ_Detail->GetTotalChipValue()) : 0.0f;
}

float BetsStatus_ScriptableObject::Stake(const Bet_Status_Controller &holder) {
  // Unlike the total, this leaves out the commission, so a bet's win can be worked out on the
  // stake alone.
  return holder.OBJ_Detail != nullptr ? static_cast<float>(holder.OBJ_Detail->myChipValueWithoutVig) : 0.0f;
}

bool BetsStatus_ScriptableObject::HasStake(const Bet_Status_Controller &holder) {
  return holder.OBJ_Detail != nullptr && holder.OBJ_Detail->myChipValueWithoutVig > 0;
}

void BetsStatus_ScriptableObject::SetOddsStatus(Bet_Status_Controller &holder, Bet_Status status) {
  // The change goes through the odds spot's own holder, so its behaviour reacts at once; locking
  // can therefore take the odds' chips down.
  if (holder.OBJ_Detail != nullptr && holder.OBJ_Detail->Odds != nullptr)
    holder.OBJ_Detail->Odds->Status_Controller.Set_BetStatus(status);
}

void BetsStatus_ScriptableObject::SetInteractive(Bet_Status_Controller &holder, bool interactive) {
  holder.IsInteractive = interactive;
}

OBJ_ContractField *BetsStatus_ScriptableObject::Label(const Bet_Status_Controller &holder) {
  return holder.OffChipsObj_Script;
}

void BetsStatus_ScriptableObject::ShowLabel(const Bet_Status_Controller &holder, bool show) {
  if (auto *label = Label(holder))
    show ? label->Enable_This() : label->Disable_This();
}

void BetsStatus_ScriptableObject::FirstText(const Bet_Status_Controller &holder) {
  if (auto *label = Label(holder))
    label->Set_Off();
}

void BetsStatus_ScriptableObject::SecondText(const Bet_Status_Controller &holder) {
  if (auto *label = Label(holder))
    label->Set_On();
}

void BetsStatus_ScriptableObject::PuckOnLabel(const Bet_Status_Controller &holder,
                                              const std::string &labelOn) {
  if (PuckOn()) {
    ShowLabel(holder, false);
  } else {
    ShowLabel(holder, true);
    SecondText(holder);
    LabelImage(holder, labelOn);
  }
}

void BetsStatus_ScriptableObject::OffLabel(const Bet_Status_Controller &holder, const std::string &labelOff) {
  ShowLabel(holder, true);
  FirstText(holder);
  // Showing the label and choosing its text do not need the text object, so only the colour is
  // guarded by it.
  if (auto *label = Label(holder); label != nullptr && label->Text_OFF != nullptr)
    label->Text_OFF->color = platform::ui::Color::black();
  LabelImage(holder, labelOff);
}

void BetsStatus_ScriptableObject::LabelImage(const Bet_Status_Controller &holder, const std::string &sprite) {
  if (auto *label = Label(holder); label != nullptr && label->Image != nullptr)
    label->Image->sprite = sprite;
}
