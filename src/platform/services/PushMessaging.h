#pragma once
// Push messages. No push service serves this system, so nothing is ever received; the game still
// subscribes to the registration token and to messages as it would with one.

#include <string>

#include "platform/core/Event.h"

namespace platform::services {

class PushMessaging {
public:
  PushMessaging() = delete;

  static Event<const std::string &> &TokenReceived();
  static Event<const std::string &> &MessageReceived();
};

} // namespace platform::services
