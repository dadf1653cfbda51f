#pragma once
// Clips by name from a folder of WAV files ("<folder>/<name>.wav"), each read on its first ask and
// kept. A name with no readable file gets a silent clip of a set length, so the game's timing
// holds without the sound; that is logged once per name.

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio/AudioClip.h"

namespace platform::audio {

class ClipBank {
public:
  static constexpr double kMissingLength = 1.0;

  explicit ClipBank(std::filesystem::path folder = DefaultFolder(), double missingLength = kMissingLength);

  std::shared_ptr<AudioClip> Get(const std::string &name);
  // As Get, with the length a silent stand-in should have (a call whose length paces the round).
  std::shared_ptr<AudioClip> Get(const std::string &name, double missingLength);
  bool Has(const std::string &name) const; // a file was read for it

  // assets/sounds beside the executable, else in the source tree.
  static std::filesystem::path DefaultFolder();
  const std::filesystem::path &folder() const { return folder_; }

private:
  std::filesystem::path folder_;
  double missing_length_;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
};

} // namespace platform::audio
