/*
 * Hands a web address to the desktop's browser through a child process that is not waited for.
 * Open checks the address first, then gives it to the replacement opener if one is set, otherwise
 * to xdg-open. The opener and the ids of the started children live in function-local statics
 * shared by all calls.
 */
#include "platform/services/WebPages.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"

extern char **environ;

namespace platform::services {
namespace {

WebPages::Opener &CurrentOpener() {
  static WebPages::Opener opener;
  return opener;
}

// The prefix must be given in lower case, because only the text's characters are lowered before
// comparing.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

// Browsers started earlier that have ended; collected so that none stays a zombie for long.
std::vector<pid_t> &Started() {
  static std::vector<pid_t> pids;
  return pids;
}

void CollectEnded() {
  auto &pids = Started();
  // With WNOHANG, waitpid returns 0 for a child that still runs, which keeps it listed. The pid of
  // a reaped child, or -1 on an error, drops the entry.
  pids.erase(std::remove_if(pids.begin(), pids.end(),
                            [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; }),
             pids.end());
}

bool SpawnXdgOpen(const std::string &url) {
  CollectEnded();
  std::string program = "xdg-open";
  // An argv entry is a pointer to non-const char, hence the local copies.
  std::string address = url;
  char *argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  const int error = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  if (error != 0) {
    Debug::LogWarning(std::string("Web page not opened: xdg-open could not start (") + std::strerror(error) +
                      ")");
    return false;
  }
  Started().push_back(pid);
  return true;
}

} // namespace

bool WebPages::IsOpenable(std::string_view url) {
  std::size_t host = 0;
  if (StartsWithNoCase(url, "https://"))
    host = 8;
  else if (StartsWithNoCase(url, "http://"))
    host = 7;
  else
    return false;
  if (url.size() == host || url[host] == '/')
    return false;
  // The cast matters for bytes from 0x80 up: as negative chars they would count as control
  // characters.
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b <= 0x20 || b == 0x7F;
  });
}

bool WebPages::Open(const std::string &url) {
  if (!IsOpenable(url)) {
    Debug::LogWarning("Web page not opened: only http and https addresses are opened");
    return false;
  }
  if (const Opener &opener = CurrentOpener())
    return opener(url);
  return SpawnXdgOpen(url);
}

void WebPages::SetOpener(Opener opener) { CurrentOpener() = std::move(opener); }

} // namespace platform::services
