#include "session/EventsRoundResults.h"

#include "session/Channels.h"
#include "session/IncomingEventLine.h"

namespace Velmora::Events {

void RoundResults::ParseEvent(const std::string &channel_, const Velmora::Type::GenericMessage &envelope) {
  payload = envelope;
  channel = channel_;
  // The server also sends each result on the table channel; the private copy is the one to apply.
  if (channel != Velmora::Channels::PRIVATE || payload.a != ROUNDRESULTS)
    return;
  WriteIncomingEventLine(channel, payload);
  if (RoundResult.Count() == 0)
    return;
  RoundResult.Raise(*this, EventGenericMessageArgs{payload, channel});
}

void RoundResults::ResetEvents() { RoundResult.Clear(); }

} // namespace Velmora::Events
