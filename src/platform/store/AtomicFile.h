#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Creates `file`, which must not exist yet, with `data`, fsynced and closed. Returns 0, or the
// errno value of the step that failed (EEXIST: the name is taken); a file it created is removed.
int WriteNewFile(const std::filesystem::path &file, std::string_view data, unsigned mode);

// Why `file` must not be replaced: it exists and is not a regular file ("is a FIFO, not a regular
// file"). A symbolic link counts as not one and is not followed, so a write never replaces a link or
// lands on a device. Empty when `file` is a regular file or does not exist.
std::string RefusedTarget(const std::filesystem::path &file);

// Replaces `file` with `data` so that a crash leaves either the old or the new content: writes
// "<file>.tmp" in the same folder, fsyncs it, renames it over the file and fsyncs the folder.
// Missing parent folders are created. A replaced file keeps its permissions; a new one gets `mode`
// (less the umask). A target RefusedTarget() refuses is left alone. On failure returns false with
// `error` set; the file is untouched and the temp file removed.
bool WriteFileAtomically(const std::filesystem::path &file, std::string_view data, std::string &error,
                         unsigned mode = 0600);

} // namespace platform
