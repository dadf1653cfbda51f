#include "platform/services/CallKit.h"

namespace platform::services {
namespace {

// This system has no call kit: the factory never becomes ready and no call is made.
class NoCallKit : public CallKitBackend {
public:
  void InitFactory(std::function<void()>, std::function<void(const std::string &)> failed) override {
    if (failed)
      failed(CallKit::kUnavailable);
  }
  std::unique_ptr<Call> CreateCall(const NetworkConfig &) override { return nullptr; }
  std::string DefaultVideoDevice() override { return ""; }
  bool HeadsetConnected() override { return false; }
  void SetLoudspeaker(bool) override {}
};

std::shared_ptr<CallKitBackend> &Backend() {
  static std::shared_ptr<CallKitBackend> backend;
  return backend;
}

} // namespace

CallKitBackend &CallKit::Current() {
  static NoCallKit none;
  return Backend() ? *Backend() : none;
}

void CallKit::UseBackend(std::shared_ptr<CallKitBackend> backend) { Backend() = std::move(backend); }

} // namespace platform::services
