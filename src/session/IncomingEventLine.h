#pragma once
// The protocol-log line of a received server event, shared by the three parsers.

#include <string>

#include "session/GenericMessage.h"

namespace Velmora::Events {

// The channel as parsed, the action and the data's message as JSON.
void WriteIncomingEventLine(const std::string &channel, const Velmora::Type::GenericMessage &envelope);

} // namespace Velmora::Events
