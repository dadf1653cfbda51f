#pragma once
// A mode of the dice view (default or turbo). It plays one part of a roll at a time as a routine on
// the dice view and calls back when the part is over; a forced stop resets the dice and calls back
// nothing. The view owns its two modes; one roll's start and end parts normally run on the same one.

#include <functional>

#include "platform/core/Routine.h"
#include "platform/scene/Object.h"
#include "round/DiceAnimationTypes.h"

class InGame_DiceRolling_AnimationController;

class InGame_DiceAnimations_Template {
public:
  using Finished = std::function<void(const Tovarin::InGame::DiceAnimations::DiceAnimationSettings &,
                                      Tovarin::InGame::DiceAnimations::DiceAnim)>;

  InGame_DiceAnimations_Template() = default;
  InGame_DiceAnimations_Template(const InGame_DiceAnimations_Template &) = delete;
  InGame_DiceAnimations_Template &operator=(const InGame_DiceAnimations_Template &) = delete;
  virtual ~InGame_DiceAnimations_Template() = default;

  // Plays that part of the roll; a part other than Start and End only marks the mode playing.
  virtual void
  PlayDiceAnimation(const Tovarin::InGame::DiceAnimations::DiceAnimationSettings &AnimationSettings,
                    Finished AnimationsFinished, Tovarin::InGame::DiceAnimations::DiceAnim Anim);
  // While playing: stops the part under way and resets the dice.
  virtual void EndAnimation();
  virtual void ForceStopAnimation() { EndAnimation(); }
  // The dice and the strip back at rest.
  virtual void ResetDice() = 0;

  // The view whose objects the mode moves and on which its routines run.
  void Attach(InGame_DiceRolling_AnimationController *view) { view_ = view; }
  InGame_DiceRolling_AnimationController *View() const { return view_.get(); }

  Tovarin::InGame::DiceAnimations::DiceAnimationType AnimType =
      Tovarin::InGame::DiceAnimations::DiceAnimationType::Default;
  platform::RoutineHandle CurrentRoutine;
  bool IsPlayingAnim = false;
  Finished AnimationsFinished;
  Tovarin::InGame::DiceAnimations::DiceAnimationSettings currentDiceAnimSettings;

protected:
  virtual void CopyRoll(const Tovarin::InGame::DiceAnimations::DiceAnimationSettings &settings) = 0;
  virtual platform::Routine StartPart() = 0;
  virtual platform::Routine EndPart() = 0;
  // The end of a part: the callback with this roll's settings, once.
  void Report(Tovarin::InGame::DiceAnimations::DiceAnim part);

private:
  platform::Ref<InGame_DiceRolling_AnimationController> view_;
};
