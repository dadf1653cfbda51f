#pragma once
// The durations of the chip effects of a roll, in seconds of game time; the scene may set others.

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

struct ChipEffectTimings {
  float lose_animation_timing = 1;         // a lost stack's move; part of the wait after a loss
  float hoplose_delay = 1;                 // before the hop-loss chip jumps
  float hoplose_time = 2;                  // the hop-loss chip's jump
  float win_animation_total_timing = 3.2f; // a win chip's life; each total's first wait
  float chip_move_start_delay = 2;         // before a taken-off stack moves
  float chip_moveto_time = 1;              // a taken-off stack's move
  float chip_stay_time = 0.1f;             // a taken-off stack's pause
  float chip_disappear_time = 0.1f;        // a taken-off stack's shrink to nothing
  float winchip_move_start_delay = 1;      // before a win chip moves
  float winchip_movetoparent_time = 1;     // a win chip's move to its spot
  float winchip_stayinparent_delay = 0.5f; // a win chip's pause on its spot
  float winchip_moveto_time = 0.5f;        // a win chip's move to its collection chip
  float winchip_stay_time = 0.2f;          // a win chip's last pause
  float totalchip_move_delay = 0.8f;       // between a total's appearance and its move
  float totalchip_move_time = 0.5f;        // a total's move to the bottom
  float chip_destroy_time = 5;             // the collection chips' life
};

class AnimationTimings : public platform::Component, public ChipEffectTimings {
public:
  static inline AnimationTimings *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }
};
