/*
 * Looks a name up in the cache, then on disk, and caches the outcome, silent clips included. A
 * missing file therefore costs one disk check and one warning, and a file added later is not
 * noticed by the same bank.
 */
#include "platform/audio/ClipBank.h"

#include <system_error>

#include "platform/core/Log.h"

namespace platform::audio {

namespace {

// Clip names are file stems; anything that would reach outside the folder is no clip.
bool PlainName(const std::string &name) {
  // "../x" fails on the slash and ".x" on its leading dot, while "a.b" passes.
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.front() != '.';
}

} // namespace

ClipBank::ClipBank(std::filesystem::path folder, double missingLength)
    : folder_(std::move(folder)), missing_length_(missingLength) {}

std::filesystem::path ClipBank::DefaultFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // The error_code overloads do not throw, so an unreadable link or absent folder falls through to
  // the paths below.
  if (!ec) {
    auto beside = exe.parent_path() / "assets" / "sounds";
    if (std::filesystem::is_directory(beside, ec))
      return beside;
  }
#ifdef VELMORA_SOURCE_DIR
  return std::filesystem::path(VELMORA_SOURCE_DIR "/assets/sounds");
#else
  return "assets/sounds";
#endif
}

std::shared_ptr<AudioClip> ClipBank::Get(const std::string &name) { return Get(name, missing_length_); }

std::shared_ptr<AudioClip> ClipBank::Get(const std::string &name, double missingLength) {
  // A cached clip wins over missingLength: a silent clip keeps the length given on its first ask.
  if (auto it = clips_.find(name); it != clips_.end())
    return it->second;
  std::shared_ptr<AudioClip> clip;
  std::string why = "it is not a plain clip name";
  if (PlainName(name)) {
    const auto path = folder_ / (name + ".wav");
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec))
      clip = AudioClip::FromWavFile(name, path, &why);
    else
      why = "there is no " + path.string();
  }
  if (!clip) {
    clip = AudioClip::Silent(name, missingLength);
    Debug::LogWarning("Sound \"" + name + "\" is silent: " + why);
  }
  clips_.emplace(name, clip);
  return clip;
}

// Checks only the cache, so a name not yet asked for gives false even if its file exists.
bool ClipBank::Has(const std::string &name) const {
  auto it = clips_.find(name);
  return it != clips_.end() && !it->second->silent();
}

} // namespace platform::audio
