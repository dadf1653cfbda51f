/*
 * Every call is forwarded to the one process-wide backend, which is log-only until UseBackend
 * swaps another in. The slot is never empty, so the forwarding methods use it unchecked.
 */
#include "platform/services/Analytics.h"

#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"

namespace platform::services {
namespace {

class LogOnlyAnalytics final : public AnalyticsBackend {
public:
  void Initialize() override { Debug::Log("Analytics (not sent): started"); }
  void SetCustomUserId(const std::string &id) override { Debug::Log("Analytics (not sent): user " + id); }
  void NewDesignEvent(const std::string &event) override { Debug::Log("Analytics (not sent): " + event); }
  void NewDesignEventWithValue(const std::string &event, float value) override {
    Debug::Log("Analytics (not sent): " + event + " " + ShortestRoundTrip(value));
  }
};

// Built on first use and handed out by reference, so UseBackend can assign to the same slot the
// other calls read.
std::unique_ptr<AnalyticsBackend> &Backend() {
  static std::unique_ptr<AnalyticsBackend> backend = std::make_unique<LogOnlyAnalytics>();
  return backend;
}

} // namespace

void Analytics::Initialize() { Backend()->Initialize(); }
void Analytics::SetCustomUserId(const std::string &id) { Backend()->SetCustomUserId(id); }
void Analytics::NewDesignEvent(const std::string &event) { Backend()->NewDesignEvent(event); }
void Analytics::NewDesignEvent(const std::string &event, float value) {
  Backend()->NewDesignEventWithValue(event, value);
}

// The replaced backend is destroyed here, so no pointer to it may be used afterwards. Null becomes
// a new log-only backend, which keeps the slot filled.
void Analytics::UseBackend(std::unique_ptr<AnalyticsBackend> backend) {
  Backend() = backend ? std::move(backend) : std::make_unique<LogOnlyAnalytics>();
}

} // namespace platform::services
