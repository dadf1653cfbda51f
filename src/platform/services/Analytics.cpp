#include "platform/services/Analytics.h"

#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"

namespace platform::services {
namespace {

std::function<void(const std::string &, float)> &Backend() {
  static std::function<void(const std::string &, float)> backend;
  return backend;
}

} // namespace

void Analytics::DesignEvent(const std::string &name, float value) {
  if (auto &backend = Backend()) {
    backend(name, value);
    return;
  }
  Debug::Log("Analytics: design event \"" + name + "\" " + ShortestRoundTrip(value));
}

void Analytics::SetBackend(std::function<void(const std::string &, float)> backend) {
  Backend() = std::move(backend);
}

} // namespace platform::services
