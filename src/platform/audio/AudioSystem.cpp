#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace platform::audio {

namespace {

struct State {
  std::shared_ptr<AudioBackend> backend;
  SilentAudioBackend silent;
  float volume = 1;
  bool muted = false;
  VoiceId next_voice = 0;
  const void *pumping = nullptr; // the pump hook's token on the current engine
  Engine *pumped_engine = nullptr;
};

State &S() {
  static State s;
  return s;
}

// Lives in the engine's hook; when the engine goes, so does the record that it pumps.
struct PumpToken {
  ~PumpToken() {
    if (S().pumping == this) {
      S().pumping = nullptr;
      S().pumped_engine = nullptr;
    }
  }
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
  S().volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  PushMasterVolume();
}

float AudioSystem::Volume() { return S().volume; }

void AudioSystem::SetMuted(bool muted) {
  S().muted = muted;
  PushMasterVolume();
}

bool AudioSystem::Muted() { return S().muted; }

VoiceId AudioSystem::NewVoiceId() { return ++S().next_voice; }

void AudioSystem::PushMasterVolume() { Backend().SetMasterVolume(S().muted ? 0.0f : S().volume); }

void AudioSystem::PumpWithCurrentEngine() {
  Engine *engine = Engine::Current();
  auto &s = S();
  if (!engine || (s.pumping && s.pumped_engine == engine))
    return;
  auto token = std::make_shared<PumpToken>();
  s.pumping = token.get();
  s.pumped_engine = engine;
  engine->AddHook(FramePhase::Render, token.get(), [token] { AudioSystem::Backend().Pump(); });
}

} // namespace platform::audio
