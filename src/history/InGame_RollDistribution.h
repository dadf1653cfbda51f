#pragma once
// The roll distribution: for each total 2 to 12, how often it has been rolled at the table, as a bar
// next to a second bar with the count the table's roll total makes expected. A small panel in the table
// screen opens a larger dialog that shows all rolls or only the rolls made while the puck was on.

#include <vector>

#include "history/InGame_RollDistribution_UISlider.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instance.h"
#include "platform/scene/Object.h"
#include "ui/ModalMessage.h"

class InGame_Modal_RollDistribution;
class ModalBehaviour_Simple;
class Shiny_ButtonWithEvent;
class Toggle_Controller;

class InGame_RollDistribution : public platform::Component {
public:
  static inline InGame_RollDistribution *ins = nullptr;

  InGame_RollDistribution();
  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }
  void Start() override;

  platform::Ref<platform::GameObject> ownUI;
  platform::Ref<Shiny_ButtonWithEvent> _rollDisButton, _freerollDisButton;
  // Element i counts the total i + 2 over all rolls (the scene supplies the bars).
  std::vector<platform::Ref<InGame_RollDistribution_UISlider>> Sliders;
  // The expected bars, in the same order.
  std::vector<platform::Ref<InGame_RollDistribution_UISlider>> PredictionSliders;
  // Per total 2 to 12: 36 over the total's dice combinations, the fair dice's rolls per hit.
  std::vector<float> SliderProbabilityPrediction{36.f, 18.f, 12.f, 9.f,  7.2f, 6.f,
                                                 7.2f, 9.f,  12.f, 18.f, 36.f};
  platform::Ref<InGame_RollDistribution_UISlider> _maxSlider;
  float maxSlider = 0;
  platform::Ref<InGame_Modal_RollDistribution> RollDistributionModalGraph;
  // Rolls made with the puck on, indexed by the total itself.
  std::vector<int> PuckOnStorage = std::vector<int>(13, 0);
  platform::Ref<ModalBehaviour_Simple> modal_RollDistribution;
  ModalMessage modal_MessageRollDistribution;

  // One roll of the total; totals outside 2 to 12 are ignored.
  virtual void AddValue(int Index, bool PuckOn) { AddMultipleValues(Index, 1, PuckOn); }
  // `Amt` rolls of the total, with the same range rule.
  virtual void AddMultipleValues(int Index, int Amt, bool PuckOn);
  // The expected bars from the table's roll count, scaled by `newMax`.
  virtual void UpdateSlidersLookPrediciton(float newMax);
  // Shows the distribution's own view when a table is set up.
  virtual void SetRollDistribution();
  // Opens the dialog (as both buttons do): the dialog queue closes, the dialog opens 0.3 s later.
  void OpenRollDistribution();
  bool DialogOpen() const;
  // The table's roll count the expectation is taken from.
  static int TotalRolls();
};

// The dialog's content: its own bars, filled from the panel's over all rolls or the puck-on rolls.
class InGame_Modal_RollDistribution : public platform::Component {
public:
  std::vector<platform::Ref<InGame_RollDistribution_UISlider>> Sliders;
  std::vector<platform::Ref<InGame_RollDistribution_UISlider>> PredictionSliders;
  platform::Ref<InGame_RollDistribution> RollDistribution;
  // Option 0 shows all rolls, option 1 the puck-on rolls.
  platform::Ref<Toggle_Controller> toggleController;

  void Start() override;
  // True while the view over all rolls is chosen (also before the switch has started).
  bool AllRolls() const;
  void UpdateAllSliders();
};
