#pragma once
// Names of the kinds of file a stat mode tells apart, for the reports of code that reads or replaces
// only regular files.

#include <string>

namespace platform {

// "a folder", "a FIFO", "a character device", "a block device", "a socket", "a symbolic link",
// "a regular file".
std::string FileKindName(unsigned mode);

} // namespace platform
