#include "session/EventsRoundResults.h"

#include "session/Channels.h"
#include "session/IncomingEventLine.h"

namespace Velmora::Events {

void RoundResults::ParseEvent(const std::string &channel_, const Velmora::Type::GenericMessage &envelope) {
  payload = envelope;
  channel = channel_;
  // Only the player's own channel carries results to apply; other channels' copies are ignored.
  if (channel != Velmora::Channels::PRIVATE || payload.a != ROUNDRESULTS)
    return;
  WriteIncomingEventLine(channel, payload);
  if (RoundResult.Count() == 0)
    return;
  RoundResult.Raise(*this, EventGenericMessageArgs{payload, channel});
}

void RoundResults::ResetEvents() { RoundResult.Clear(); }

} // namespace Velmora::Events
