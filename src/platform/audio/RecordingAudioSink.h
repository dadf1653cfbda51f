#pragma once
// An audio backend for tests: keeps every voice played, with its clip, volume, pitch and time.

#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform::audio {

class RecordingAudioSink : public AudioBackend {
public:
  struct Played {
    VoiceId id = 0;
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    double time = 0;
    bool stopped = false; // stopped before its end
  };

  void Play(VoiceId id, const VoiceStart &voice) override {
    played.push_back(Played{id, voice.clip, voice.volume, voice.pitch, voice.loop, voice.time, false});
  }
  void Stop(VoiceId id) override {
    for (auto &p : played)
      if (p.id == id)
        p.stopped = true;
  }
  void SetMasterVolume(float volume) override { masterVolume = volume; }

  std::vector<std::string> Clips() const {
    std::vector<std::string> out;
    for (const auto &p : played)
      out.push_back(p.clip);
    return out;
  }

  std::vector<Played> played;
  float masterVolume = 1;
};

} // namespace platform::audio
