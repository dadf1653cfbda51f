#pragma once
// Adds the playing voices into blocks of output samples (stereo floats at the clip rate), with
// each voice's volume and pitch and the master volume. Voices that reach their end drop out.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform::audio {

class Mixer {
public:
  void Add(VoiceId id, const VoiceStart &voice);
  void Remove(VoiceId id);
  void SetMasterVolume(float volume) { master_ = volume; }
  // Writes `frames` frames into `out` (2 floats each), overwriting it.
  void Mix(float *out, std::size_t frames);
  std::size_t VoiceCount() const { return voices_.size(); }

private:
  struct Voice {
    VoiceId id;
    std::shared_ptr<const AudioClip::Pcm> pcm;
    float volume;
    double step; // source frames per output frame: the pitch
    bool loop;
    double position = 0;
  };
  std::vector<Voice> voices_;
  float master_ = 1;
};

} // namespace platform::audio
