#pragma once
// Plays voices on the default SDL output device. The mix is made on the main thread once a frame
// and queued a little ahead (SDL_QueueAudio); SDL's own thread only drains that queue.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/Mixer.h"

namespace platform::audio {

class SdlAudioBackend : public AudioBackend {
public:
  // How far ahead of the device the mix is kept.
  static constexpr double kAheadSeconds = 0.08;

  // Null, with the reason, when no output device opens (as under CI).
  static std::shared_ptr<SdlAudioBackend> Open(std::string *error = nullptr);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend &) = delete;
  SdlAudioBackend &operator=(const SdlAudioBackend &) = delete;

  void Play(VoiceId id, const VoiceStart &voice) override;
  void Stop(VoiceId id) override;
  void SetMasterVolume(float volume) override;
  void Pump() override;
  // Mixed samples the device has yet to play.
  double QueuedSeconds() const;

private:
  explicit SdlAudioBackend(unsigned device) : device_(device) {}

  unsigned device_;
  Mixer mixer_;
  std::vector<float> block_; // kept between frames so pumping does not allocate
};

// The backend the game runs with: SDL when an output device opens, otherwise silence (logged once).
std::shared_ptr<AudioBackend> OpenDefaultAudio();

} // namespace platform::audio
