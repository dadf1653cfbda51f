/*
 * Keeps the roll counts and draws them as bars, each as a share of the largest count so far.
 * AddMultipleValues raises a bar and, for puck-on rolls, PuckOnStorage, then redraws the expected
 * bars and refreshes the dialog if it is open. The dialog stores no counts: UpdateAllSliders reads
 * the panel's bars, storage and maxSlider each time, so the panel must be up to date before it
 * runs.
 */
#include "history/InGame_RollDistribution.h"

#include <cmath>
#include <numeric>

#include "history/RollsTab_Core.h"
#include "ui/ModalBehaviour_Simple.h"
#include "ui/ModalQueueBehaviour.h"
#include "ui/Shiny_ButtonWithEvent.h"
#include "ui/Toggle_Controller.h"
#include "table/UIManager.h"

namespace {

// Rolls over the rolls per hit, to the nearest whole number (halves to the even one); 0 for a divisor
// of 0, where there is no expectation.
float Expected(float rolls, float divisor) {
  // The finite check also stops a NaN or infinite divisor. With 100 rolls and 7.2 the result is
  // 13.9, so 14; with 18 rolls and 36 it is 0.5, which goes to the even 0.
  if (divisor == 0 || !std::isfinite(divisor))
    return 0;
  return std::nearbyint(rolls / divisor);
}

// The share can pass 1 when more is expected than was rolled: 14 against a largest count of 10
// gives 1.4, which ChangeValue holds to a full bar.
float Share(float amount, float largest) { return largest != 0 ? amount / largest : 0.0f; }

// Null covers both an index past the end and an empty reference, so callers need one check.
InGame_RollDistribution_UISlider *Bar(const std::vector<platform::Ref<InGame_RollDistribution_UISlider>> &bars,
                                      std::size_t i) {
  return i < bars.size() ? bars[i].get() : nullptr;
}

} // namespace

InGame_RollDistribution::InGame_RollDistribution()
    : modal_MessageRollDistribution(UIModal::Type::ROLLDISTRIBUTION, "", "", "", std::nullopt, std::nullopt,
                                    ModalCustomization{}) {}

void InGame_RollDistribution::Start() {
  for (Shiny_ButtonWithEvent *button : {_rollDisButton.get(), _freerollDisButton.get()})
    if (button != nullptr) {
      button->ResetEvents();
      button->btnClicked.Add(this, [this](bool) { OpenRollDistribution(); });
    }
  // The bars hold the counts themselves, so they are zeroed together with the puck-on storage and
  // the scale; leaving one out would make the heights disagree with the numbers.
  for (auto *bars : {&Sliders, &PredictionSliders})
    for (auto &bar : *bars)
      if (bar)
        bar->Reset();
  std::fill(PuckOnStorage.begin(), PuckOnStorage.end(), 0);
  maxSlider = 0;
}

int InGame_RollDistribution::TotalRolls() {
  const UIManager *hub = UIManager::ins;
  return hub != nullptr && hub->RollsTab_Core_ != nullptr ? hub->RollsTab_Core_->AdditionalPages : 0;
}

void InGame_RollDistribution::AddMultipleValues(int Index, int Amt, bool PuckOn) {
  if (Index < 2 || Index > 12)
    return;
  if (InGame_RollDistribution_UISlider *bar = Bar(Sliders, static_cast<std::size_t>(Index - 2))) {
    bar->Add(static_cast<float>(Amt));
    // A new largest count changes the scale, so the other bars shrink too: with counts 4 and 3 the
    // second stands at 0.75, and when the first reaches 5 it drops to 0.6.
    if (bar->amt > maxSlider) {
      maxSlider = bar->amt;
      _maxSlider = bar;
      for (auto &each : Sliders)
        if (each)
          each->ChangeValue(each->amt / maxSlider);
    } else {
      // Reached with no count above 0, as when Amt is 0 on an empty table; a scale of 1 avoids
      // dividing by zero.
      if (maxSlider == 0)
        maxSlider = 1;
      bar->ChangeValue(bar->amt / maxSlider);
    }
  }
  if (PuckOn && static_cast<std::size_t>(Index) < PuckOnStorage.size())
    PuckOnStorage[static_cast<std::size_t>(Index)] += Amt;
  UpdateSlidersLookPrediciton(maxSlider);
}

// The expectation rests on the rolls tab's counter, not on the sum of the bars, so that counter
// has to be current when this is called.
void InGame_RollDistribution::UpdateSlidersLookPrediciton(float newMax) {
  const float rolls = static_cast<float>(TotalRolls());
  for (std::size_t i = 0; i < PredictionSliders.size(); ++i) {
    InGame_RollDistribution_UISlider *bar = PredictionSliders[i].get();
    if (bar == nullptr)
      continue;
    const float divisor = i < SliderProbabilityPrediction.size() ? SliderProbabilityPrediction[i] : 0;
    bar->Set(Expected(rolls, divisor));
    // After 10 rolls the total 2 expects 0.28, rounded to 0, and its marker stays hidden; the
    // total 7 expects 1.67, rounded to 2, and shows it.
    bar->ShowMarker(divisor == 0 || bar->amt > 0);
  }
  for (auto &bar : PredictionSliders)
    if (bar)
      bar->ChangeValue(Share(bar->amt, newMax));
  if (DialogOpen())
    if (InGame_Modal_RollDistribution *dialog = RollDistributionModalGraph.get())
      dialog->UpdateAllSliders();
}

void InGame_RollDistribution::SetRollDistribution() {
  if (platform::GameObject *view = ownUI.get())
    view->SetActive(true);
}

bool InGame_RollDistribution::DialogOpen() const {
  const ModalBehaviour_Simple *window = modal_RollDistribution.get();
  return window != nullptr && window->isOpen();
}

void InGame_RollDistribution::OpenRollDistribution() {
  if (ModalQueueBehaviour::ModalQueue != nullptr)
    ModalQueueBehaviour::ModalQueue->Hide();
  Invoke("OpenRollDistribution", 0.3f, [this] {
    modal_MessageRollDistribution.Show();
    // Count changes skip a closed dialog, so it has to be filled when it opens.
    if (InGame_Modal_RollDistribution *dialog = RollDistributionModalGraph.get())
      dialog->UpdateAllSliders();
  });
}

void InGame_Modal_RollDistribution::Start() {
  if (Toggle_Controller *toggle = toggleController.get())
    toggle->ToggleEvent([this](int) { UpdateAllSliders(); });
}

bool InGame_Modal_RollDistribution::AllRolls() const {
  Toggle_Controller *toggle = toggleController.get();
  return toggle == nullptr || toggle->Get_Value() != 1;
}

void InGame_Modal_RollDistribution::UpdateAllSliders() {
  const InGame_RollDistribution *panel = RollDistribution.get();
  if (panel == nullptr)
    return;
  // Both views share the scale of all rolls, so switching keeps heights comparable: 4 puck-on
  // rolls against a largest count of 10 stand at 0.4.
  const float largest = panel->maxSlider;
  const bool all = AllRolls();
  const float puckOnRolls =
      static_cast<float>(std::accumulate(panel->PuckOnStorage.begin(), panel->PuckOnStorage.end(), 0));
  for (std::size_t i = 0; i < PredictionSliders.size(); ++i) {
    float rolled = 0, expected = 0;
    if (all) {
      if (const InGame_RollDistribution_UISlider *bar = Bar(panel->Sliders, i))
        rolled = bar->amt;
      if (const InGame_RollDistribution_UISlider *bar = Bar(panel->PredictionSliders, i))
        expected = bar->amt;
    } else {
      // Bars start at the total 2 while the storage is indexed by the total itself, hence the
      // shift. The expectation here uses the puck-on rolls alone: 72 of them expect 10 for a
      // divisor of 7.2.
      const std::size_t total = i + 2;
      rolled = total < panel->PuckOnStorage.size() ? static_cast<float>(panel->PuckOnStorage[total]) : 0;
      const float divisor =
          i < panel->SliderProbabilityPrediction.size() ? panel->SliderProbabilityPrediction[i] : 0;
      expected = Expected(puckOnRolls, divisor);
    }
    if (largest == 0)
      expected = 0;
    if (InGame_RollDistribution_UISlider *bar = Bar(Sliders, i)) {
      bar->Set(rolled);
      bar->ChangeValue(Share(rolled, largest));
    }
    if (InGame_RollDistribution_UISlider *bar = PredictionSliders[i].get()) {
      bar->Set(expected);
      bar->ChangeValue(Share(expected, largest));
      bar->ShowMarker(expected >= 1);
    }
  }
}
