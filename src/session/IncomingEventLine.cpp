/*
 * Turns a received event into one protocol-log call, and does no JSON work while logging is off.
 */
#include "session/IncomingEventLine.h"

#include <nlohmann/json.hpp>

#include "session/ProtocolLog.h"

namespace Velmora::Events {

void WriteIncomingEventLine(const std::string &channel, const Velmora::Type::GenericMessage &envelope) {
  if (!Velmora::Debug::IsOn)
    return;
  // An event without data logs as null. Invalid UTF-8 is replaced, where a strict dump would
  // throw.
  const std::string message =
      envelope.d
          ? nlohmann::json(envelope.d->message).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
          : "null";
  Velmora::Debug::IncomingMessage(channel, envelope.a, message);
}

} // namespace Velmora::Events
