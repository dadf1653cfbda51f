#pragma once
// The game-analytics seam. No analytics service exists here, so design events are written to the log;
// tests set a backend that records them.

#include <functional>
#include <string>

namespace platform::services {

class Analytics {
public:
  Analytics() = delete;

  static void DesignEvent(const std::string &name, float value);

  // Replaces the log (tests); an empty function restores it.
  static void SetBackend(std::function<void(const std::string &name, float value)> backend);
};

} // namespace platform::services
