#pragma once
// A component that plays clips: `Play` runs its own clip (one at a time, looping if asked),
// `PlayOneShot` lays further sounds over it. Volume, pitch and mute are read when a sound starts.
// A sound plays for its clip's length divided by the pitch on the game clock; `isPlaying` holds
// while any of its sounds does. Disabling or destroying the source stops them.

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Clock.h"
#include "platform/scene/Component.h"

namespace platform::audio {

class AudioSource : public Component {
public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1; // held to 0..1
  float pitch = 1;  // above 0; a sound asked at another pitch is not played (and logged)
  bool loop = false;
  bool mute = false;

  void Play();
  void PlayOneShot(const std::shared_ptr<AudioClip> &oneShot, float volumeScale = 1);
  void Stop();
  bool isPlaying() const;

  void OnDisable() override { Stop(); }

private:
  struct Voice {
    VoiceId id = 0;
    Ticks end = 0;
    bool loop = false;
  };
  std::optional<Voice> StartVoice(const std::shared_ptr<AudioClip> &c, float scale, bool looping);
  void Forget();

  std::optional<Voice> main_;
  std::vector<Voice> shots_;
};

} // namespace platform::audio
