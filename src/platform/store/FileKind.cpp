/*
 * Turns a stat mode into a phrase that fits into a report.
 */
#include "platform/store/FileKind.h"

#include <sys/stat.h>

namespace platform {

std::string FileKindName(unsigned mode) {
  // The mask drops the permission bits: a mode of 0100644 becomes 0100000, which is S_IFREG.
  switch (mode & S_IFMT) {
  case S_IFDIR:
    return "a folder";
  case S_IFIFO:
    return "a FIFO";
  case S_IFCHR:
    return "a character device";
  case S_IFBLK:
    return "a block device";
  case S_IFSOCK:
    return "a socket";
  case S_IFLNK:
    return "a symbolic link";
  case S_IFREG:
    return "a regular file";
  default:
    return "a file of an unknown kind";
  }
}

} // namespace platform
