#include "platform/store/ConfigDir.h"

#include <pwd.h>
#include <unistd.h>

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

} // namespace platform
