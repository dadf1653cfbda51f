#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The per-user configuration folder of the game: $XDG_CONFIG_HOME/velmora, or
// $HOME/.config/velmora when XDG_CONFIG_HOME is unset, empty or not absolute (the XDG base-directory
// rules say relative values are to be ignored). When HOME is unset or empty too, the home folder
// from the password database is used. Returns an empty path when no home can be determined.
// Read fresh from the environment on every call.
std::filesystem::path UserConfigDir();

// The most a settings, preferences or cache file may hold. Each is a few KiB; the bound keeps a
// mistaken name (/dev/zero, a FIFO, a huge log) from hanging or exhausting the start.
inline constexpr std::size_t kMaxStoredFileBytes = 4 * 1024 * 1024;

// Why ReadStoredFile gave nothing: `missing` when no file has the name (symbolic links are followed),
// else `reason` says what was wrong, for a report ("is a FIFO, not a regular file", "is larger than
// 4 MiB", "cannot be read: Permission denied").
struct ReadProblem {
  bool missing = false;
  std::string reason;
};

// Reads a whole regular file of at most kMaxStoredFileBytes. Anything else (a folder, a FIFO, a
// device, a socket) is refused without reading it and without waiting for a writer.
std::optional<std::string> ReadStoredFile(const std::filesystem::path &file, ReadProblem &problem);

} // namespace platform
