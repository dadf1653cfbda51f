#pragma once
// The roll distribution of the history views. A stand-in: the history subsystem completes it. So far
// the counts the prediction dialog reads: one bar per total 2 to 12, the puck-on counts by total and
// each total's rolls per expected hit.

#include <vector>

#include "history/InGame_RollDistribution_UISlider.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "platform/scene/Object.h"

class InGame_RollDistribution : public platform::Component {
public:
  static inline InGame_RollDistribution *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // Element i counts the total i + 2 over all rolls (the scene supplies the bars).
  std::vector<platform::Ref<InGame_RollDistribution_UISlider>> Sliders;
  // Rolls made with the puck on, indexed by the total itself.
  std::vector<int> PuckOnStorage = std::vector<int>(13, 0);
  // Per total 2 to 12: 36 over the total's dice combinations, the fair dice's rolls per hit.
  std::vector<float> SliderProbabilityPrediction{36.f, 18.f, 12.f, 9.f,  7.2f, 6.f,
                                                 7.2f, 9.f,  12.f, 18.f, 36.f};

  // Counts one roll of the number (2 to 12), separately by whether the puck was on.
  virtual void AddValue(int number, bool puckOn) {
    if (number < 2 || number > 12)
      return;
    const auto i = static_cast<std::size_t>(number - 2);
    if (i < Sliders.size())
      if (InGame_RollDistribution_UISlider *bar = Sliders[i].get())
        bar->Add();
    if (puckOn && static_cast<std::size_t>(number) < PuckOnStorage.size())
      ++PuckOnStorage[static_cast<std::size_t>(number)];
  }
  // Shows the distribution's own view when a table is set up.
  virtual void SetRollDistribution() {}

  // What the rolls tab calls (added with it): the join's counts of one total at once, and the
  // expected bars for the largest count.
  virtual void AddMultipleValues(int /*number*/, int /*amount*/, bool /*puckOn*/) {}
  virtual void UpdateSlidersLookPrediciton(float /*newMax*/) {}
  // The largest count of one total.
  float maxSlider = 0;
};
