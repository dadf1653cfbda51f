#pragma once
// The one audio output of the process: the backend sounds go to and the listener's volume and mute
// (the game's sound settings). Until a backend is set, sounds go nowhere.

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace platform::audio {

class AudioSystem {
public:
  AudioSystem() = delete;

  // Null goes back to silence. The listener's volume is handed to the new backend.
  static void UseBackend(std::shared_ptr<AudioBackend> backend);
  static AudioBackend &Backend();

  // Listener volume, held to 0..1.
  static void SetVolume(float volume);
  static float Volume();
  static void SetMuted(bool muted);
  static bool Muted();

  static VoiceId NewVoiceId();
  // Makes sure the current engine feeds the backend once a frame (in its render phase).
  static void PumpWithCurrentEngine();

private:
  static void PushMasterVolume();
};

// Sets a backend for a scope and puts silence back after it; for tests.
class ScopedAudioBackend {
public:
  explicit ScopedAudioBackend(std::shared_ptr<AudioBackend> backend) {
    AudioSystem::UseBackend(std::move(backend));
  }
  ~ScopedAudioBackend() { AudioSystem::UseBackend(nullptr); }
  ScopedAudioBackend(const ScopedAudioBackend &) = delete;
  ScopedAudioBackend &operator=(const ScopedAudioBackend &) = delete;
};

} // namespace platform::audio
