#pragma once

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

// Reads a whole file; on failure returns nullopt and sets `error` to the errno value.
std::optional<std::string> ReadWholeFile(const std::filesystem::path &file, int &error);

} // namespace platform
