#pragma once
// The prediction dialog of the roll-statistics window: for every total and for the combo and
// proposition groups, how often it should have come, how often it came and the difference, over all
// rolls or over the rolls made with the puck on. It keeps nothing of its own: every recount reads the
// roll distribution and the table's roll count again.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

class InGame_RollDistribution;
class Toggle_Controller;

// One row: expected, rolled and their difference.
struct ComboBetsHolder {
  platform::Ref<platform::ui::Text> Txt_Expected;
  platform::Ref<platform::ui::Text> Txt_Rolled;
  platform::Ref<platform::ui::Text> Text_Total;
};

class InGame_Modal_ComboBets : public platform::Component {
public:
  ComboBetsHolder _across, _inside, _outside, _field, _horn, _7, _68, _59, _410, _comeoutW, _comeoutL;
  // One text each for the totals 2 to 12, in order.
  std::vector<platform::Ref<platform::ui::Text>> _rolls_Expected, _rolls_Rolled, _rolls_Total;

  // Rolls per expected hit of each group (scene values; fair dice unless the scene says otherwise).
  float _acrossProb = 1.499f;
  float _outsideProp = 2.57f;
  float _insideProb = 1.999f;
  float _fieldProb = 2.249f;
  float _hornProb = 6;
  float _68Prob = 3.6f;
  float _59Prob = 4.5f;
  float _7Prob = 6;
  float _410Prob = 6;
  float _comeoutWProbTrad = 4.5f;
  float _comeoutLProbTrad = 9;

  // The distribution the counts come from; the scene's own one when unset.
  const InGame_RollDistribution *rollDistribution = nullptr;
  // Option 0 is the view over all rolls, option 1 the puck-on view.
  platform::Ref<Toggle_Controller> toggleController;

  void Start() override;

  // True in the puck-on view.
  bool OnPuck() const;
  // Recounts the whole dialog; the header's statistics button calls it before showing the window.
  virtual void CalculateNormalRolls();
  // The across, inside and outside rows, then the proposition and come-out rows.
  void CalculateBTNBets(bool onPuck);
  void CalculateSpecialBets(bool onPuck, int totalRolls, int originalAcross);
  void CalculateSpecialCome(int totalRollsPuckOff);
};
