/*
 * Sums every voice into one block, then clamps the total. Each voice keeps a fractional read
 * position between calls, so a sound continues smoothly from block to block.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {

// The negated pitch test also refuses NaN. Mix relies on these checks: a zero step would never
// reach the end, and zero frames would make fmod divide by zero.
void Mixer::Add(VoiceId id, const VoiceStart &voice) {
  // A voice without samples is silence: nothing to add.
  if (!voice.pcm || voice.pcm->frames() == 0 || !(voice.pitch > 0))
    return;
  voices_.push_back(Voice{id, voice.pcm, voice.volume, voice.pitch, voice.loop, 0});
}

void Mixer::Remove(VoiceId id) {
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [id](const Voice &v) { return v.id == id; }),
                voices_.end());
}

void Mixer::Mix(float *out, std::size_t frames) {
  std::fill(out, out + frames * AudioClip::kChannels, 0.0f);
  for (auto &v : voices_) {
    const auto &s = v.pcm->samples;
    const double count = static_cast<double>(v.pcm->frames());
    const float gain = v.volume * master_;
    for (std::size_t f = 0; f < frames; ++f) {
      if (v.position >= count) {
        if (!v.loop)
          break;
        // fmod keeps the overshoot, so the loop stays in time: position 100.5 in a 100-frame clip
        // becomes 0.5.
        v.position = std::fmod(v.position, count);
      }
      // Linear interpolation between neighbouring frames keeps a changed pitch smooth.
      const auto i = static_cast<std::size_t>(v.position);
      const float frac = static_cast<float>(v.position - static_cast<double>(i));
      // The last frame blends into frame 0 when looping, otherwise with itself. At position 2.25,
      // samples 4 and 8 give 5.
      const std::size_t j = i + 1 < v.pcm->frames() ? i + 1 : (v.loop ? 0 : i);
      for (int c = 0; c < AudioClip::kChannels; ++c) {
        const float a = s[i * AudioClip::kChannels + c];
        const float b = s[j * AudioClip::kChannels + c];
        out[f * AudioClip::kChannels + c] += (a + (b - a) * frac) * gain;
      }
      v.position += v.step;
    }
  }
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [](const Voice &v) { return !v.loop && v.position >= v.pcm->frames(); }),
                voices_.end());
  for (std::size_t i = 0; i < frames * AudioClip::kChannels; ++i)
    out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace platform::audio
