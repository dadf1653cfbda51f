#include "platform/store/ConfigDir.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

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
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd pw{};
  passwd *result = nullptr;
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
  if (home.empty())
    home = PasswdHome();
  if (home.empty())
    return {};
  return home / ".config" / "velmora";
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path &file, int &error) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      error = errno;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0)
      break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

} // namespace platform
