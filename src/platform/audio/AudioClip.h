#pragma once
// A sound by name with its length. Read from a WAV file, its samples are kept in the mixer's format
// while loaded; a silent clip has a length and no samples (it stands in for a missing file).

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform::audio {

class AudioClip {
public:
  // Samples as the mixer plays them: interleaved stereo floats at 48 kHz.
  static constexpr int kFrequency = 48000;
  static constexpr int kChannels = 2;
  struct Pcm {
    std::vector<float> samples;
    std::size_t frames() const { return samples.size() / kChannels; }
  };

  static std::shared_ptr<AudioClip> Silent(std::string name, double lengthSeconds);
  static std::shared_ptr<AudioClip> FromPcm(std::string name, Pcm pcm);
  // Null, with the reason in `error`, when the file cannot be read as a WAV file.
  static std::shared_ptr<AudioClip> FromWavFile(std::string name, const std::filesystem::path &path,
                                                std::string *error = nullptr);

  const std::string &name() const { return name_; }
  float length() const { return length_; }
  bool loaded() const { return loaded_; }
  bool silent() const { return silent_; }
  // Null while unloaded and for a silent clip.
  std::shared_ptr<const Pcm> pcm() const { return pcm_; }

  // A clip read from a file can drop its samples and read them again; its length stays known.
  // Loading returns whether the samples are there (a silent clip counts as loaded).
  bool LoadAudioData();
  void UnloadAudioData();

private:
  AudioClip() = default;

  std::string name_;
  float length_ = 0;
  bool loaded_ = false;
  bool silent_ = false;
  std::filesystem::path path_;
  std::shared_ptr<const Pcm> pcm_;
};

} // namespace platform::audio
