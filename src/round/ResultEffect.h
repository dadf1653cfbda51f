#pragma once
// The chip effects of a roll: lost stacks leave for `LoseEffectTo`, a win chip shows on every winning
// spot and flies on to a collection chip of its side of the layout (the come side, the don't side, the
// hop board), and each side's total flies to the bottom middle of the screen with the chips-win
// sound. The call answers how long the presentation waits before the board is tidied. Places that
// depend on the screen are taken from the canvas's size in canvas units.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "platform/scene/Object.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Geometry.h"

struct ChipEffectTimings;
class ObjectDetails;

class ResultEffect : public platform::Component {
public:
  static inline ResultEffect *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // Plays the effects of the current roll (the dice state's dice and spots); the seconds to wait.
  float SetWinLoseAnimChip();
  // Sets isComeMatched for the roll.
  void CheckCome();
  // Moves the spot's chip stack to LoseEffectTo.
  void LoseAnimEffect(ObjectDetails *spot);
  // Gives the chip's image the chip picture of the amount's band.
  void GetChipColor(float amount, platform::GameObject *chip) const;
  platform::Routine MoveTotal(float amount, platform::GameObject *chip);
  platform::Routine OffComeXOddsAnim(ObjectDetails *spot);
  platform::Routine playWineffect();
  // Ends what the effects of a roll still run: their routines stop and their chips go.
  void EndEffects();

  // Set on the scene: where lost stacks go, the template of an effect chip (its first child the chip
  // image, that child's first child the value text) and the object the effect chips are made under.
  platform::GameObject *LoseEffectTo = nullptr;
  platform::Prefab ChipObj;
  platform::GameObject *ParentObj = nullptr;

  // The collection chips of the last call.
  platform::Ref<platform::GameObject> ComeChip, ComeXChip, DCChip, DCXChip, HopWinChip, HopLoseChip,
      ComeChipObj;
  // The totals of the last call.
  float comeAmount = 0;  // winnings gathered on the come side
  float comeXAmount = 0; // stakes of come bets taken off their number
  float dcAmount = 0;    // winnings gathered on the don't side
  float dcXAmount = 0;   // stakes of don't-side bets taken off
  float comebarchip = 0; // the come bar's win and stake on a 7
  float hopAmount = 0;   // stakes of winning hop-board bets
  float hopwinAmount = 0;
  float hoploseAmount = 0;
  // Offsets from the screen size, set by each call.
  float hopspawnOffset = 0, Offset = 0, xPos = 0, yPos = 0, xPosComeX = 0;
  float xposCome = 60;
  // The come bet on the rolled number holds exactly the come bar's stake; read by the come travel and
  // the dice state's tidying.
  bool isComeMatched = false;

  // The text of an effect chip: its value as the spots write amounts.
  static std::string ChipText(float amount);
  // The chip image and value text of an effect chip made from the template.
  static platform::GameObject *ChipImageOf(platform::GameObject *chip);
  static platform::GameObject *ChipValueOf(platform::GameObject *chip);

private:
  // A chip from the template under ParentObj, active or not, at the place given (else the template's).
  platform::GameObject *MakeChip(const std::string &name, bool active,
                                 std::optional<platform::ui::Vector3> at = std::nullopt);
  void ShowAmount(platform::GameObject *chip, float amount) const;
  // The win chip's flight: to its spot (or `first`), a pause, on to `to`, a pause.
  void FlyOn(platform::GameObject *chip, platform::ui::Vector3 first, platform::ui::Vector3 to);
  // The spot's stack moves to `to` after a while and shrinks to nothing.
  void StackGoesTo(ObjectDetails *spot, platform::ui::Vector3 to);
  void DestroyLater(platform::GameObject *chip, double seconds);
  const ChipEffectTimings &Timings() const;
  platform::ui::Vector2 ScreenSize() const;

  // Every effect chip made and not yet gone.
  std::vector<platform::Ref<platform::GameObject>> made_;
};
