/*
 * Finds the per-user configuration folder and reads small stored files whole. UserConfigDir tries
 * the environment before the password database and touches no file. ReadStoredFile checks kind and
 * size by name, opens the file, checks the kind again on the descriptor and then reads up to the
 * bound. Its failures are both returned as an empty optional and described in the caller's
 * ReadProblem.
 */
#include "platform/store/ConfigDir.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/store/FileKind.h"

namespace platform {
namespace {

std::filesystem::path AbsoluteEnv(const char *name) {
  const char *value = std::getenv(name);
  if (value == nullptr || *value == '\0')
    return {};
  std::filesystem::path p(value);
  if (!p.is_absolute())
    return {};
  return p;
}

std::filesystem::path PasswdHome() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it has no figure for the size; 16384 bytes are used then.
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd pw{};
  passwd *result = nullptr;
  // A return of 0 with a null result means that the user has no entry. The strings of pw point
  // into the buffer, so the path must be copied out before returning.
  if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &result) != 0 || result == nullptr ||
      result->pw_dir == nullptr || result->pw_dir[0] != '/') {
    return {};
  }
  return std::filesystem::path(result->pw_dir);
}

} // namespace

std::filesystem::path UserConfigDir() {
  if (auto xdg = AbsoluteEnv("XDG_CONFIG_HOME"); !xdg.empty())
    return xdg / "velmora";
  auto home = AbsoluteEnv("HOME");
  // A relative HOME ends up here too, since AbsoluteEnv returns an empty path for it.
  if (home.empty())
    home = PasswdHome();
  if (home.empty())
    return {};
  return home / ".config" / "velmora";
}

std::optional<std::string> ReadStoredFile(const std::filesystem::path &file, ReadProblem &problem) {
  problem = {};
  const auto fail = [&problem](std::string reason) -> std::optional<std::string> {
    problem.reason = std::move(reason);
    return std::nullopt;
  };
  const auto notRegular = [&fail](unsigned mode) {
    return fail("is " + FileKindName(mode) + ", not a regular file");
  };
  const std::string tooLarge =
      "is larger than " + std::to_string(kMaxStoredFileBytes / (1024 * 1024)) + " MiB";
  // Looked at before opening: opening a device or a FIFO can block or act on the device.
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) {
    // stat follows links, so a link whose target is gone counts as missing too. The reason is
    // filled in either way.
    problem.missing = errno == ENOENT;
    return fail(std::string("cannot be read: ") + std::strerror(errno));
  }
  if (!S_ISREG(st.st_mode))
    return notRegular(st.st_mode);
  // Exactly 4194304 bytes are still accepted; one more is refused here before anything is read.
  if (static_cast<unsigned long long>(st.st_size) > kMaxStoredFileBytes)
    return fail(tooLarge);
  // O_NONBLOCK: should the name have become a FIFO since, the open does not wait for a writer.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    problem.missing = errno == ENOENT;
    return fail(std::string("cannot be read: ") + std::strerror(errno));
  }
  // The name may point to another file since the stat above, so the kind is checked again on what
  // was really opened.
  if (::fstat(fd, &st) != 0) {
    // close may change errno, so the value is saved first.
    const int error = errno;
    ::close(fd);
    return fail(std::string("cannot be read: ") + std::strerror(error));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return notRegular(st.st_mode);
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      const int error = errno;
      ::close(fd);
      return fail(std::string("cannot be read: ") + std::strerror(error));
    }
    if (n == 0)
      break;
    // A file that grows while it is read is held to the bound too.
    if (bytes.size() + static_cast<std::size_t>(n) > kMaxStoredFileBytes) {
      ::close(fd);
      return fail(tooLarge);
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

} // namespace platform
