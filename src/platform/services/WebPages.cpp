#include "platform/services/WebPages.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>

#include "platform/core/Log.h"

extern char **environ;

namespace platform::services {
namespace {

std::function<void(const std::string &)> &Backend() {
  static std::function<void(const std::string &)> backend;
  return backend;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size())
    return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
      return false;
  return true;
}

// The length of the scheme and "://" the link starts with, 0 when it starts with neither web scheme.
std::size_t WebSchemeLength(std::string_view url) {
  if (StartsWithNoCase(url, "http://"))
    return 7;
  if (StartsWithNoCase(url, "https://"))
    return 8;
  return 0;
}

void OpenInBrowser(const std::string &url) {
  // xdg-open gets the link as its one argument; a link that begins with "-" cannot be an option
  // because every link here begins with its scheme.
  char program[] = "xdg-open";
  std::string arg = url;
  char *argv[] = {program, arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
    Debug::LogWarning("Web page: cannot start xdg-open");
    return;
  }
  // xdg-open hands the link on and ends; it is reaped at once so no zombie is left.
  int status = 0;
  waitpid(pid, &status, 0);
}

} // namespace

std::string WebPages::WithScheme(std::string_view url) {
  if (url.empty())
    return {};
  if (WebSchemeLength(url) > 0)
    return std::string(url);
  return "https://" + std::string(url);
}

bool WebPages::IsWebLink(std::string_view url) {
  const std::size_t scheme = WebSchemeLength(url);
  if (scheme == 0)
    return false;
  const std::string_view rest = url.substr(scheme);
  const std::size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
    authority = authority.substr(at + 1);
  const std::size_t colon = authority.find(':');
  const std::string_view host = authority.substr(0, colon);
  if (host.empty())
    return false;
  for (char c : host)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-')
      return false;
  if (colon != std::string_view::npos) {
    const std::string_view port = authority.substr(colon + 1);
    if (port.empty() || port.size() > 5)
      return false;
    for (char c : port)
      if (!std::isdigit(static_cast<unsigned char>(c)))
        return false;
  }
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F)
      return false; // no blanks or control characters in a link
  return true;
}

bool WebPages::Open(std::string_view url) {
  if (!IsWebLink(url)) {
    if (!url.empty())
      Debug::LogWarning("Web page: not an http or https link with a host; not opened");
    return false;
  }
  const std::string link(url);
  if (auto &backend = Backend())
    backend(link);
  else
    OpenInBrowser(link);
  return true;
}

void WebPages::SetBackend(std::function<void(const std::string &)> backend) {
  Backend() = std::move(backend);
}

} // namespace platform::services
