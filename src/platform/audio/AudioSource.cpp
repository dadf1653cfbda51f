/*
 * Starts and stops voices on the audio backend and tracks by game time which of them still sound.
 * Play owns one main voice and replaces it, while PlayOneShot adds overlapping voices to shots_.
 * Both go through StartVoice, which works out when the voice ends; isPlaying and Forget compare
 * that end with the current time instead of asking the backend.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform::audio {

namespace {

Ticks GameNow() {
  Engine *e = Engine::Current();
  return e ? e->time().game : 0;
}

// NaN is caught first because clamp would pass it through.
float Volume01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

} // namespace

std::optional<AudioSource::Voice> AudioSource::StartVoice(const std::shared_ptr<AudioClip> &c, float scale,
                                                          bool looping) {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("AudioSource " + name() + ": cannot play while disabled");
    return std::nullopt;
  }
  // Written as a negation so that NaN is refused too; the clip's length is divided by the pitch
  // below.
  if (!(pitch > 0) || !std::isfinite(pitch)) {
    Debug::LogWarning("AudioSource " + name() + ": pitch " + std::to_string(pitch) +
                      " is not above 0; the sound is not played");
    return std::nullopt;
  }
  c->LoadAudioData(); // an unloaded clip is read again on demand; if it cannot be, it plays silent
  Forget();
  VoiceStart start;
  start.clip = c->name();
  start.pcm = c->pcm();
  start.volume = mute ? 0.0f : Volume01(volume) * Volume01(scale);
  start.pitch = pitch;
  start.loop = looping;
  const Ticks now = GameNow();
  start.time = TicksToSeconds(now);
  // A 3-second clip at pitch 1.5 ends 2 seconds from now. The end of a looping voice is computed
  // as well but ignored while it loops.
  Voice v{AudioSystem::NewVoiceId(), now + SecondsToTicks(static_cast<double>(c->length()) / pitch), looping};
  AudioSystem::PumpWithCurrentEngine();
  AudioSystem::Backend().Play(v.id, start);
  return v;
}

void AudioSource::Play() {
  if (!clip)
    return;
  if (main_)
    AudioSystem::Backend().Stop(main_->id);
  // Cleared before the start, so a refused start leaves no main voice behind. Without a clip the
  // method returns earlier and the current voice plays on.
  main_.reset();
  main_ = StartVoice(clip, 1, loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip> &oneShot, float volumeScale) {
  if (!oneShot) {
    Debug::LogWarning("AudioSource " + name() + ": PlayOneShot was given no clip");
    return;
  }
  if (auto v = StartVoice(oneShot, volumeScale, false))
    shots_.push_back(*v);
}

void AudioSource::Stop() {
  // Finished voices are dropped first, so the backend is told to stop only those still counted as
  // sounding.
  Forget();
  auto &backend = AudioSystem::Backend();
  if (main_)
    backend.Stop(main_->id);
  for (const auto &v : shots_)
    backend.Stop(v.id);
  main_.reset();
  shots_.clear();
}

bool AudioSource::isPlaying() const {
  const Ticks now = GameNow();
  // Agrees with Forget at the boundary: at exactly v.end a voice no longer sounds and may be
  // dropped.
  const auto sounding = [now](const Voice &v) { return v.loop || now < v.end; };
  return (main_ && sounding(*main_)) || std::any_of(shots_.begin(), shots_.end(), sounding);
}

void AudioSource::Forget() {
  // Sounds that have run their length need no stop; dropping them keeps the list short.
  const Ticks now = GameNow();
  shots_.erase(std::remove_if(shots_.begin(), shots_.end(), [now](const Voice &v) { return now >= v.end; }),
               shots_.end());
  // A looping main voice stays until Stop or the next Play; one-shots are started without looping,
  // so their end alone decides.
  if (main_ && !main_->loop && now >= main_->end)
    main_.reset();
}

} // namespace platform::audio
