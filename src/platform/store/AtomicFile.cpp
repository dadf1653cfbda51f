/*
 * Writes files so that readers see either the old or the complete new content. WriteFileAtomically
 * first checks the target with RefusedTarget, then has WriteNewFile fill and sync a temp file, and
 * finally renames that over the target. Failures travel upwards as errno values and become text
 * only in WriteFileAtomically.
 */
#include "platform/store/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/store/FileKind.h"

namespace platform {
namespace {

// One write may accept fewer bytes than asked, so the loop drops what was taken and goes on with
// the rest. On false, errno still holds the cause.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

} // namespace

int WriteNewFile(const std::filesystem::path &file, std::string_view data, unsigned mode) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0)
    return errno;
  // The && stops at the first failing step, so errno belongs to that step. A later close error is
  // reported only if nothing failed before it.
  int failed = WriteAll(fd, data) && ::fsync(fd) == 0 ? 0 : errno;
  if (::close(fd) != 0 && failed == 0)
    failed = errno;
  if (failed != 0)
    ::unlink(file.c_str());
  return failed;
}

std::string RefusedTarget(const std::filesystem::path &file) {
  struct stat st {};
  // A failing lstat also gives an empty answer, whatever its cause; other errors are left for the
  // write itself to report.
  if (::lstat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode))
    return {};
  return "is " + FileKindName(st.st_mode) + ", not a regular file";
}

bool WriteFileAtomically(const std::filesystem::path &file, std::string_view data, std::string &error,
                         unsigned mode) {
  if (file.empty()) {
    error = "no file name";
    return false;
  }
  if (auto refused = RefusedTarget(file); !refused.empty()) {
    error = file.string() + " " + refused;
    return false;
  }
  std::error_code ec;
  const auto folder = file.parent_path();
  if (!folder.empty())
    std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot create " + folder.string() + ": " + ec.message();
    return false;
  }
  bool keepMode = false;
  struct stat st {};
  if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    // Only the nine permission bits are carried over to the new file.
    mode = st.st_mode & 0777;
    keepMode = true;
  }
  const std::filesystem::path temp = file.string() + ".tmp";
  ::unlink(temp.c_str()); // left by an interrupted write
  if (const int failed = WriteNewFile(temp, data, mode); failed != 0) {
    error = "cannot create " + temp.string() + ": " + std::strerror(failed);
    return false;
  }
  // Without this, an old mode of 0666 under a umask of 022 would shrink to 0644 with the save.
  if (keepMode)
    ::chmod(temp.c_str(), static_cast<mode_t>(mode)); // open() applied the umask
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    error = "cannot write " + file.string() + ": " + std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  // The rename changes the folder, not the file's data, so the folder needs its own fsync for the
  // new name to survive a crash.
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) {
    error = "cannot open " + folder.string() + ": " + std::strerror(errno);
    return false;
  }
  // EINVAL: the file system cannot sync folders, which is no failure of ours.
  const bool ok = ::fsync(dir) == 0 || errno == EINVAL;
  if (!ok)
    error = "cannot sync " + folder.string() + ": " + std::strerror(errno);
  ::close(dir);
  return ok;
}

} // namespace platform
