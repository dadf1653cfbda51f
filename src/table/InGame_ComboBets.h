#pragma once
// The header's combo counters: for the across, inside, outside and field groups, how many rolls hit the
// group minus how many should have ("0" white, "+n" green, "-n" red). They count from the last
// recount of the rolls statistics and grow with every roll; while the prediction dialog is open it
// follows them.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

class InGame_Modal_ComboBets;
class ModalBehaviour_Simple;

class InGame_ComboBets : public platform::Component {
public:
  platform::Ref<InGame_Modal_ComboBets> ModalComeBets;
  // The window that shows the prediction dialog.
  platform::Ref<ModalBehaviour_Simple> ModalContainer;
  platform::Ref<platform::GameObject> ownPanel;
  platform::Ref<platform::ui::Text> _across, _inside, _outside, _field;

  int across = 0, inside = 0, outside = 0, field = 0;
  float across_expected = 0, inside_expected = 0, outside_expected = 0, field_expected = 0;
  int across_rolled = 0, inside_rolled = 0, outside_rolled = 0, field_rolled = 0;

  // Rolls per expected hit of each group.
  static constexpr float kAcross = 1.499f, kInside = 1.999f, kOutside = 2.57f, kField = 2.249f;

  // The table's total roll count.
  int rolls() const;

  // Zeroes the expected and rolled counts (not the shown differences). Virtual, as the rolls tab's
  // tests record the join's recount.
  virtual void ResetCalculations();
  // Counts a rolled number (0 is ignored) and refreshes the statistics when asked.
  virtual void AddRollNumber(int number, int count, bool updateUI);
  virtual void UpdateCalculationAfterMultiple(float rolls) { UpdateCalculation(rolls); }
  // The expected counts grow by the rolls; the differences are shown again.
  void UpdateCalculation(float rolls);
  void Reset();

private:
  void Show();
  void RefreshDialog();
};
