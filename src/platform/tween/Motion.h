#pragma once
// The shapes of the punch and jump tweens, as offsets over the eased progress t (0 to 1).

namespace platform::tween {

// A punch swings out to the full punch, back past the start by `elasticity` (0 to 1) of the
// swing, and so on for `vibrato` swings of shrinking size; it is 0 at both ends.
float PunchOffset(float t, int vibrato, float elasticity);

// The height of `jumps` equal hops of height 1 over the progress; 0 at both ends and between hops.
float JumpHeight(float t, int jumps);

} // namespace platform::tween
