#pragma once
// One received server event as handed to listeners: the envelope and the channel it was parsed for.

#include <string>

#include "session/GenericMessage.h"

namespace Velmora::Events {

struct EventGenericMessageArgs {
  Velmora::Type::GenericMessage payload;
  std::string channel;
};

} // namespace Velmora::Events
