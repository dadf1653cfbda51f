/*
 * Mixes voices on the calling thread and queues the samples to an SDL device. Play, Stop and
 * volume changes touch only the mixer, so they are heard from the next Pump on, after whatever is
 * already queued. Open starts the subsystem before the device, and the destructor releases them in
 * reverse.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace platform::audio {

std::shared_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string *error) {
  const auto fail = [error](const std::string &why) -> std::shared_ptr<SdlAudioBackend> {
    if (error)
      *error = why + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return fail("cannot start audio");
  SDL_AudioSpec want{};
  want.freq = AudioClip::kFrequency;
  want.format = AUDIO_F32SYS;
  want.channels = AudioClip::kChannels;
  want.samples = 1024;
  want.callback = nullptr; // queued from the main thread
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the device takes.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    // The error text is taken before the subsystem shuts down, which could change SDL's last
    // error. The quit balances the successful init above.
    auto out = fail("no audio output device");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return out;
  }
  // SDL opens devices paused, so without this the queue would never drain.
  SDL_PauseAudioDevice(device, 0);
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<SdlAudioBackend>(new SdlAudioBackend(device));
}

SdlAudioBackend::~SdlAudioBackend() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Play(VoiceId id, const VoiceStart &voice) { mixer_.Add(id, voice); }

void SdlAudioBackend::Stop(VoiceId id) { mixer_.Remove(id); }

void SdlAudioBackend::SetMasterVolume(float volume) { mixer_.SetMasterVolume(volume); }

void SdlAudioBackend::Pump() {
  constexpr std::size_t kFrameBytes = sizeof(float) * AudioClip::kChannels;
  // Truncating to whole frames before multiplying keeps the target frame-aligned. At a rate of
  // 48000, for example, 0.08 s is 3840 stereo frames or 30720 bytes; with 10240 queued, 2560
  // frames are mixed.
  const auto ahead = static_cast<std::size_t>(kAheadSeconds * AudioClip::kFrequency) * kFrameBytes;
  const std::size_t queued = SDL_GetQueuedAudioSize(device_);
  if (queued >= ahead)
    return;
  const std::size_t frames = (ahead - queued) / kFrameBytes;
  block_.resize(frames * AudioClip::kChannels);
  mixer_.Mix(block_.data(), frames);
  if (SDL_QueueAudio(device_, block_.data(), static_cast<Uint32>(block_.size() * sizeof(float))) != 0)
    Debug::LogWarning(std::string("Audio output refused samples: ") + SDL_GetError());
}

double SdlAudioBackend::QueuedSeconds() const {
  const double bytes = SDL_GetQueuedAudioSize(device_);
  return bytes / (sizeof(float) * AudioClip::kChannels) / AudioClip::kFrequency;
}

// Falls back to a silent backend, so the caller gets a usable object either way.
std::shared_ptr<AudioBackend> OpenDefaultAudio() {
  std::string error;
  if (auto sdl = SdlAudioBackend::Open(&error))
    return sdl;
  Debug::Log("Sound is off: " + error);
  return std::make_shared<SilentAudioBackend>();
}

} // namespace platform::audio
