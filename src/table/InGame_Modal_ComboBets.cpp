/*
 * Fills the prediction tables by comparing expected hits, a roll base divided by the rolls per
 * hit, with the hits counted in the roll distribution. CalculateNormalRolls starts each recount:
 * it fills the rows for single totals, then CalculateBTNBets fills the group rows and hands its
 * base and across count to CalculateSpecialBets, and the puck-off roll count to
 * CalculateSpecialCome. The switch picks both the base and the counts, and the two must come from
 * the same view for the differences to mean anything.
 */
#include "table/InGame_Modal_ComboBets.h"

#include <numeric>

#include "history/InGame_RollDistribution.h"
#include "history/RollsTab_Core.h"
#include "table/ComboBetsNumbers.h"
#include "table/UIManager.h"
#include "table/spriteEdit.h"
#include "ui/Toggle_Controller.h"

using combo_bets::changeValueUI;
using combo_bets::MathRoundNumber;
using combo_bets::RoundHalfEven;
using combo_bets::ShowNumber;

namespace {

// Rolls per hit that are not a positive number expect nothing.
double Share(double base, float perHit) { return perHit > 0 ? base / perHit : 0; }

void Row(const ComboBetsHolder &row, int expected, int rolled) {
  ShowNumber(row.Txt_Expected.get(), expected);
  ShowNumber(row.Txt_Rolled.get(), rolled);
  // The difference is positive when the group came more often than expected: 8 rolled against 6
  // expected gives 2.
  changeValueUI(row.Text_Total.get(), rolled - expected);
}

void NotApplicable(const ComboBetsHolder &row) {
  const spriteEdit palette;
  // A default palette supplies the white when no shared spriteEdit exists.
  const auto white = (spriteEdit::ins != nullptr ? *spriteEdit::ins : palette).whiteColor;
  for (platform::ui::Text *text : {row.Txt_Expected.get(), row.Txt_Rolled.get(), row.Text_Total.get()})
    if (text != nullptr) {
      text->text = "N/A";
      text->color = white;
    }
}

// The roll count is read from the rolls tab's AdditionalPages; without a hub or tab it is 0, which
// zeroes the group rows.
int TableRolls() {
  const UIManager *hub = UIManager::ins;
  return hub != nullptr && hub->RollsTab_Core_ != nullptr ? hub->RollsTab_Core_->AdditionalPages : 0;
}

bool Crapless() {
  const UIManager *hub = UIManager::ins;
  return hub != nullptr && hub->CurrentTableDetail && hub->CurrentTableDetail->crapless;
}

// The counts of one view: over all rolls, or over the puck-on rolls.
struct Counts {
  const InGame_RollDistribution *source = nullptr;
  bool puckOn = false;

  int All(int total) const {
    // Sliders begins at total 2, while PuckOnStorage is indexed by the total itself: a 7 is
    // Sliders[5] but PuckOnStorage[7]. A total below 2 wraps to a huge index here, and the check
    // below rejects it before any access.
    const auto i = static_cast<std::size_t>(total - 2);
    if (source == nullptr || total < 2 || i >= source->Sliders.size())
      return 0;
    const InGame_RollDistribution_UISlider *bar = source->Sliders[i].get();
    return bar != nullptr ? combo_bets::Whole(bar->amt) : 0;
  }
  int PuckOn(int total) const {
    const auto i = static_cast<std::size_t>(total);
    return source != nullptr && total >= 0 && i < source->PuckOnStorage.size() ? source->PuckOnStorage[i] : 0;
  }
  int operator()(int total) const { return puckOn ? PuckOn(total) : All(total); }
  int PuckOff(int total) const { return All(total) - PuckOn(total); }
  int PuckOnSum() const {
    return source != nullptr ? std::accumulate(source->PuckOnStorage.begin(), source->PuckOnStorage.end(), 0)
                             : 0;
  }
};

} // namespace

void InGame_Modal_ComboBets::Start() {
  // The option passed in is ignored because the recount asks the switch itself through OnPuck.
  if (Toggle_Controller *toggle = toggleController.get())
    toggle->ToggleEvent([this](int) { CalculateNormalRolls(); });
}

bool InGame_Modal_ComboBets::OnPuck() const {
  // Until the switch has started, the view is the one over all rolls.
  Toggle_Controller *toggle = toggleController.get();
  return toggle != nullptr && toggle->Get_Value() == 1;
}

namespace {

// The result can still be null when neither distribution exists; Counts then answers 0 for every
// total.
const InGame_RollDistribution *Distribution(const InGame_RollDistribution *own) {
  return own != nullptr ? own : InGame_RollDistribution::ins;
}

} // namespace

void InGame_Modal_ComboBets::CalculateNormalRolls() {
  const bool all = !OnPuck();
  const Counts counts{Distribution(rollDistribution), !all};
  // The puck-on base is the sum of the stored puck-on counts, not the table's roll count, so it
  // matches the rolls being compared.
  const int base = all ? TableRolls() : counts.PuckOnSum();
  const InGame_RollDistribution *source = counts.source;
  for (int total = 2; total <= 12; ++total) {
    const auto i = static_cast<std::size_t>(total - 2);
    const float perHit = source != nullptr && i < source->SliderProbabilityPrediction.size()
                             ? source->SliderProbabilityPrediction[i]
                             : 0;
    const int expected = base == 0 ? 0 : MathRoundNumber(Share(base, perHit));
    const int rolled = counts(total);
    const auto text = [i](const std::vector<platform::Ref<platform::ui::Text>> &list) {
      return i < list.size() ? list[i].get() : nullptr;
    };
    ShowNumber(text(_rolls_Expected), expected);
    ShowNumber(text(_rolls_Rolled), rolled);
    changeValueUI(text(_rolls_Total), rolled - expected);
  }
  CalculateBTNBets(!all);
}

void InGame_Modal_ComboBets::CalculateBTNBets(bool onPuck) {
  const Counts counts{Distribution(rollDistribution), onPuck};
  const int puckOnRolls = counts.PuckOnSum();
  const int rolls = TableRolls();
  // With no rolls, base stays 0, which makes CalculateSpecialBets zero its rows as well.
  int acrossRolled = 0, base = 0;
  if (rolls == 0) {
    Row(_across, 0, 0);
    Row(_inside, 0, 0);
    Row(_outside, 0, 0);
  } else {
    const int inside = counts(5) + counts(6) + counts(8) + counts(9);
    const int outside = counts(4) + counts(5) + counts(9) + counts(10);
    // Outside already holds 4, 5, 9 and 10, so adding 6 and 8 completes across without counting 5
    // and 9 twice.
    acrossRolled = outside + counts(6) + counts(8);
    base = onPuck ? puckOnRolls : rolls;
    // With a base of 36 and the default rates, 36 / 1.499 rounds to 24 across, 36 / 1.999 to 18
    // inside and 36 / 2.57 to 14 outside.
    Row(_across, RoundHalfEven(Share(base, _acrossProb)), acrossRolled);
    Row(_inside, RoundHalfEven(Share(base, _insideProb)), inside);
    Row(_outside, RoundHalfEven(Share(base, _outsideProp)), outside);
  }
  CalculateSpecialBets(onPuck, base, acrossRolled);
  CalculateSpecialCome(rolls - puckOnRolls);
}

void InGame_Modal_ComboBets::CalculateSpecialBets(bool onPuck, int totalRolls, int originalAcross) {
  const Counts counts{Distribution(rollDistribution), onPuck};
  if (totalRolls <= 0) {
    for (const ComboBetsHolder *row : {&_field, &_horn, &_7, &_59, &_68, &_410})
      Row(*row, 0, 0);
    return;
  }
  const double t = totalRolls;
  // Counted by what is left over: every roll except 5, 6, 7 and 8 is a field roll.
  Row(_field, RoundHalfEven(Share(t, _fieldProb)),
      totalRolls - (counts(5) + counts(6) + counts(7) + counts(8)));
  // Taking across and the sevens from all rolls leaves 2, 3, 11 and 12. With 36 rolls, 24 across
  // and 6 sevens, that is 6. It holds only if originalAcross was counted in the same view as
  // totalRolls.
  Row(_horn, RoundHalfEven(Share(t, _hornProb)), totalRolls - originalAcross - counts(7));
  Row(_7, MathRoundNumber(Share(t, _7Prob)), counts(7));
  Row(_59, MathRoundNumber(Share(t, _59Prob)), counts(5) + counts(9));
  Row(_68, MathRoundNumber(Share(t, _68Prob)), counts(6) + counts(8));
  Row(_410, MathRoundNumber(Share(t, _410Prob)), counts(4) + counts(10));
}

void InGame_Modal_ComboBets::CalculateSpecialCome(int totalRollsPuckOff) {
  // Come-out rolls are made with the puck off, so these rows have no meaning in the puck-on view.
  if (OnPuck()) {
    NotApplicable(_comeoutW);
    NotApplicable(_comeoutL);
    return;
  }
  // The view flag does not matter here, as PuckOff subtracts the puck-on count from the count over
  // all rolls.
  const Counts counts{Distribution(rollDistribution), false};
  const double offRolls = totalRollsPuckOff;
  const auto expected = [offRolls](float perHit) { return MathRoundNumber(Share(offRolls, perHit)); };
  // On a crapless table there is no losing come-out row, and only sevens count as wins; 11 is left
  // out.
  if (Crapless()) {
    NotApplicable(_comeoutL);
    Row(_comeoutW, expected(_comeoutWProbTrad), counts.PuckOff(7));
    return;
  }
  // With 36 puck-off rolls the default rates expect 36 / 4.5 = 8 wins and 36 / 9 = 4 losses.
  Row(_comeoutW, expected(_comeoutWProbTrad), counts.PuckOff(7) + counts.PuckOff(11));
  Row(_comeoutL, expected(_comeoutLProbTrad), counts.PuckOff(2) + counts.PuckOff(3) + counts.PuckOff(12));
}
