#pragma once
// Opens web pages in the desktop's browser. Only http and https links that name a host are opened,
// whatever their letter case; anything else (a file, a command, a link without a host) is refused, so a
// link from a table record can never start something else. The real opener runs xdg-open with the
// link as its one argument (no shell); tests set a backend that records.

#include <functional>
#include <string>
#include <string_view>

namespace platform::services {

class WebPages {
public:
  WebPages() = delete;

  // The link with "https://" in front when it names no scheme; empty for an empty link.
  static std::string WithScheme(std::string_view url);
  // An http or https link (scheme in any case) with a host name and, when it names one, a port of digits.
  static bool IsWebLink(std::string_view url);
  // Opens the link when it is a web link; answers whether it was handed to the browser.
  static bool Open(std::string_view url);

  // Replaces the browser (tests); an empty function restores it.
  static void SetBackend(std::function<void(const std::string &url)> backend);
};

} // namespace platform::services
