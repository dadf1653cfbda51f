#pragma once
// ALSA prints its own errors on stderr (eight lines on a machine without a sound card) before SDL
// finds that no device opens, which the game already says in one line ("Sound is off: ...").

namespace velmora::app {

// Gives ALSA an error handler that says nothing. ALSA is looked up by the name SDL loads it by, so
// SDL's later load finds the same library and handler, the build needs no ALSA headers, and a
// machine without ALSA loses nothing. Safe to call more than once.
void SilenceAlsaErrors();

} // namespace velmora::app
