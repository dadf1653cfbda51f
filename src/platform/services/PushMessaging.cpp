/*
 * Each accessor returns its own process-wide event, created on first call, so all subscribers
 * share one object.
 */
#include "platform/services/PushMessaging.h"

namespace platform::services {

Event<const std::string &> &PushMessaging::TokenReceived() {
  static Event<const std::string &> event;
  return event;
}

Event<const std::string &> &PushMessaging::MessageReceived() {
  static Event<const std::string &> event;
  return event;
}

} // namespace platform::services
