#pragma once
// The game-analytics service. No analytics service serves this system: the default backend only
// writes to the log what it is asked to send. Tests put a recorder in its place.

#include <memory>
#include <string>

namespace platform::services {

class AnalyticsBackend {
public:
  virtual ~AnalyticsBackend() = default;
  virtual void Initialize() = 0;
  virtual void SetCustomUserId(const std::string &id) = 0;
  virtual void NewDesignEvent(const std::string &event) = 0;
  // A design event with a value; a backend without values sends the event alone.
  virtual void NewDesignEventWithValue(const std::string &event, float /*value*/) { NewDesignEvent(event); }
};

class Analytics {
public:
  Analytics() = delete;

  static void Initialize();
  static void SetCustomUserId(const std::string &id);
  static void NewDesignEvent(const std::string &event);
  static void NewDesignEvent(const std::string &event, float value);

  // Replaces the log-only backend (tests); nullptr restores it.
  static void UseBackend(std::unique_ptr<AnalyticsBackend> backend);
};

} // namespace platform::services
