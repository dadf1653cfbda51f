/*
 * Builds clips from a WAV file, from samples in memory or from a length alone, and lets file clips
 * drop and reload their samples. ReadWav converts file data to the mixer's format through SDL,
 * both at creation and on reload. The stored path marks a clip as reloadable, and the length is
 * fixed at creation, so it survives unloading.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

namespace platform::audio {

namespace {

std::shared_ptr<const AudioClip::Pcm> ReadWav(const std::filesystem::path &path, std::string *error) {
  const auto fail = [error](std::string why) -> std::shared_ptr<const AudioClip::Pcm> {
    if (error)
      *error = std::move(why);
    return nullptr;
  };
  SDL_AudioSpec spec{};
  Uint8 *buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length))
    return fail(std::string("cannot read ") + path.string() + ": " + SDL_GetError());
  SDL_AudioCVT cvt{};
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, AudioClip::kChannels,
                        AudioClip::kFrequency) < 0) {
    SDL_FreeWAV(buffer);
    return fail(std::string("cannot convert ") + path.string() + ": " + SDL_GetError());
  }
  // SDL converts in place and may need len_mult times the input size along the way. For 1000 bytes
  // of 16-bit mono at 48 kHz the result is 4000 bytes: 500 frames of two floats.
  std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
  if (length > 0)
    std::memcpy(work.data(), buffer, length);
  // Freed once copied, so the failure path below has no SDL buffer to release.
  SDL_FreeWAV(buffer);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
    return fail(std::string("cannot convert ") + path.string() + ": " + SDL_GetError());
  // Without a conversion len_cvt is not filled in, so the file's own length counts. The division
  // below drops trailing bytes too few for a float.
  const int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
  auto pcm = std::make_shared<AudioClip::Pcm>();
  pcm->samples.resize(static_cast<std::size_t>(bytes) / sizeof(float));
  if (bytes > 0)
    std::memcpy(pcm->samples.data(), work.data(), pcm->samples.size() * sizeof(float));
  return pcm;
}

// Counts frames, not single samples: 24000 frames give 0.5 seconds.
float LengthOf(const AudioClip::Pcm &pcm) {
  return static_cast<float>(static_cast<double>(pcm.frames()) / AudioClip::kFrequency);
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, double lengthSeconds) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = std::move(name);
  // A NaN, infinite, zero or negative length becomes 0.
  clip->length_ =
      std::isfinite(lengthSeconds) && lengthSeconds > 0 ? static_cast<float>(lengthSeconds) : 0.0f;
  clip->loaded_ = true;
  clip->silent_ = true;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, Pcm pcm) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = std::move(name);
  clip->length_ = LengthOf(pcm);
  clip->pcm_ = std::make_shared<const Pcm>(std::move(pcm));
  clip->loaded_ = true;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWavFile(std::string name, const std::filesystem::path &path,
                                                  std::string *error) {
  auto pcm = ReadWav(path, error);
  if (!pcm)
    return nullptr;
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = std::move(name);
  // Measured before pcm is moved into the clip, which leaves the local pointer null.
  clip->length_ = LengthOf(*pcm);
  clip->path_ = path;
  clip->pcm_ = std::move(pcm);
  clip->loaded_ = true;
  return clip;
}

bool AudioClip::LoadAudioData() {
  if (loaded_)
    return true;
  // A clip without samples and without a path has nothing to read from. A failed read below leaves
  // loaded_ false, so a later call tries again.
  if (path_.empty())
    return false;
  pcm_ = ReadWav(path_, nullptr);
  loaded_ = pcm_ != nullptr;
  return loaded_;
}

void AudioClip::UnloadAudioData() {
  // Only samples that can be read again are dropped.
  if (silent_ || path_.empty())
    return;
  // Releases only the clip's share; a voice still holding the pointer keeps its samples alive.
  pcm_.reset();
  loaded_ = false;
}

} // namespace platform::audio
