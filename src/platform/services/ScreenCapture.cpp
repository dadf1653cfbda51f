/*
 * Screenshot requests are handed to a process-wide capture function when one is set, and otherwise
 * logged with the path.
 */
#include "platform/services/ScreenCapture.h"

#include "platform/core/Log.h"

namespace platform::services {
namespace {

// An empty function means no capture is installed; Request tests for that before calling.
std::function<void(const std::string &)> &Backend() {
  static std::function<void(const std::string &)> backend;
  return backend;
}

} // namespace

void ScreenCapture::Request(const std::string &path) {
  if (auto &backend = Backend())
    backend(path);
  else
    Debug::Log("Screen capture: nothing draws frames here; " + path + " not written");
}

void ScreenCapture::SetBackend(std::function<void(const std::string &)> backend) {
  Backend() = std::move(backend);
}

} // namespace platform::services
