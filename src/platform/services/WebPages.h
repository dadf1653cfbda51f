#pragma once
// Opens web pages in the desktop's browser. Only http and https addresses are opened, and only as
// one argument of `xdg-open`, started without a shell, so an address can neither run a command nor
// pass the opener an option. Tests put an opener of their own in its place.

#include <functional>
#include <string>
#include <string_view>

namespace platform::services {

class WebPages {
public:
  WebPages() = delete;

  // An http or https address with a host and no spaces or control characters.
  static bool IsOpenable(std::string_view url);
  // False when the address is refused or the browser could not be started.
  static bool Open(const std::string &url);

  using Opener = std::function<bool(const std::string &url)>;
  // Replaces xdg-open (tests); an empty function restores it. Refused addresses never reach it.
  static void SetOpener(Opener opener);
};

} // namespace platform::services
