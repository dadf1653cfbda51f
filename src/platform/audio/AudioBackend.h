#pragma once
// Where sounds go: the SDL output in the game, a recording sink in tests, or nothing. The sources
// tell it when a voice starts and stops; it is called on the main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace platform::audio {

using VoiceId = std::uint64_t;

struct VoiceStart {
  std::string clip;
  std::shared_ptr<const AudioClip::Pcm> pcm; // null plays silence
  float volume = 1;                          // the source's volume times the one-shot's scale; 0 when muted
  float pitch = 1;
  bool loop = false;
  double time = 0; // game time it started at
};

class AudioBackend {
public:
  virtual ~AudioBackend() = default;
  virtual void Play(VoiceId id, const VoiceStart &voice) = 0;
  virtual void Stop(VoiceId id) = 0;
  // The listener's volume over every voice: 0 while muted.
  virtual void SetMasterVolume(float volume) = 0;
  // Once a frame: feeds the output.
  virtual void Pump() {}
};

class SilentAudioBackend : public AudioBackend {
public:
  void Play(VoiceId, const VoiceStart &) override {}
  void Stop(VoiceId) override {}
  void SetMasterVolume(float) override {}
};

} // namespace platform::audio
