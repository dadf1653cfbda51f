#pragma once
// Writes the next drawn frame to a PNG file: the developers' screenshot key asks for it. The app puts its
// frame behind the seam; without one (tests, no window) the request is only logged.

#include <functional>
#include <string>

namespace platform::services {

class ScreenCapture {
public:
  ScreenCapture() = delete;

  static void Request(const std::string &path);
  // The app's capture; an empty function removes it.
  static void SetBackend(std::function<void(const std::string &path)> backend);
};

} // namespace platform::services
