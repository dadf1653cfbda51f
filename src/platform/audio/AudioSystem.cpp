/*
 * Keeps the process-wide output state and passes volume and mute to the backend as one master
 * gain. Setters store the new value before pushing it, so a backend set later starts at the
 * current level. The pump hook looks the backend up each frame, so a swap needs no new hook.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/EngineService.h"

namespace platform::audio {

namespace {

struct State {
  std::shared_ptr<AudioBackend> backend;
  SilentAudioBackend silent;
  float volume = 1;
  bool muted = false;
  VoiceId next_voice = 0;
};

State &S() {
  static State s;
  return s;
}

// The backend is process-wide; only its pumping belongs to an engine.
struct AudioPump {
  explicit AudioPump(Engine &) {}
};

} // namespace

void AudioSystem::UseBackend(std::shared_ptr<AudioBackend> backend) {
  S().backend = std::move(backend);
  PushMasterVolume();
}

AudioBackend &AudioSystem::Backend() {
  auto &s = S();
  return s.backend ? *s.backend : static_cast<AudioBackend &>(s.silent);
}

void AudioSystem::SetVolume(float volume) {
  // NaN is caught first because std::clamp would return it unchanged.
  S().volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  PushMasterVolume();
}

float AudioSystem::Volume() { return S().volume; }

void AudioSystem::SetMuted(bool muted) {
  S().muted = muted;
  PushMasterVolume();
}

bool AudioSystem::Muted() { return S().muted; }

// Ids start at 1, apart from the 0 a voice record holds by default.
VoiceId AudioSystem::NewVoiceId() { return ++S().next_voice; }

void AudioSystem::PushMasterVolume() { Backend().SetMasterVolume(S().muted ? 0.0f : S().volume); }

void AudioSystem::PumpWithCurrentEngine() {
  EngineService<AudioPump>(FramePhase::Render, [](AudioPump &) { AudioSystem::Backend().Pump(); });
}

} // namespace platform::audio
