#pragma once
// The round-result parser: the results of a roll, read only from the private channel.

#include <string>

#include "platform/core/Event.h"
#include "session/EventGenericMessageArgs.h"
#include "session/GenericMessage.h"

namespace Velmora::Events {

class RoundResults {
public:
  using Handler = platform::Event<const RoundResults &, const EventGenericMessageArgs &>;

  static inline const std::string ROUNDRESULTS = "round.results";

  void ParseEvent(const std::string &channel, const Velmora::Type::GenericMessage &envelope);
  void ResetEvents();

  Handler RoundResult;

  // The last envelope and channel parsed.
  Velmora::Type::GenericMessage payload;
  std::string channel;
};

} // namespace Velmora::Events
