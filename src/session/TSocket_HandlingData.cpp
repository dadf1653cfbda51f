#include "session/TSocket_HandlingData.h"

#include <exception>

#include "platform/core/Log.h"
#include "session/Channels.h"
#include "session/ProtocolLog.h"
#include "session/TSocketManager.h"
#include "session/WireJson.h"

namespace {

using Velmora::Channels;
using Velmora::Events::EventGenericMessageArgs;

// Every line about server data passes the protocol log's masking, so no token or join code leaks.
void Warn(const std::string &line) { platform::Debug::LogWarning(Velmora::Debug::Redact(line)); }

} // namespace

TSocket_HandlingData::TSocket_HandlingData() = default;
TSocket_HandlingData::~TSocket_HandlingData() = default;

void TSocket_HandlingData::SetEvents() {
  SetTableEvents();
  SetRoundResultEvents();
  SetGameEvents();
  InitTableEvents();
  // Listeners of the previous connection's round must not hear the new one.
  ResetEventsGameManager();
  ResetEventsAdminManager();
}

void TSocket_HandlingData::ResetEventsGameManager() {
  NewRoundResultArrived.Clear();
  NewPlaceYourBetsArrived.Clear();
  NewNoMoreBetsArrived.Clear();
}

void TSocket_HandlingData::ResetEventsAdminManager() {
  AdminJoins.Clear();
  AdminLeaves.Clear();
}

auto TSocket_HandlingData::Bind(Handler handler) {
  // Every parser hands itself first; the handlers only need the event.
  return [this, handler](const auto &, const Args &e) { Run(handler, e); };
}

void TSocket_HandlingData::SetTableEvents() {
  auto &t = TableEvents;
  t.ResetEvent();
  t.SyncChanged.Add(this, Bind(&TSocket_HandlingData::SyncIdChanged));
  t.TableAdminJoined.Add(this, Bind(&TSocket_HandlingData::AdminJoined));
  t.TableAdminLeft.Add(this, Bind(&TSocket_HandlingData::AdminLeft));
  t.TableJoined.Add(this, Bind(&TSocket_HandlingData::PlayerJoined));
  t.TableLeft.Add(this, Bind(&TSocket_HandlingData::PlayerLeft));
  t.TableSignOut.Add(this, Bind(&TSocket_HandlingData::SignedOut));
  t.TableStats.Add(this, Bind(&TSocket_HandlingData::TableStatsReceived));
  t.table_kicked.Add(this, Bind(&TSocket_HandlingData::Kicked));
  t.table_updated.Add(this, Bind(&TSocket_HandlingData::TableUpdated));
  t.message.Add(this, Bind(&TSocket_HandlingData::ChatMessage));
}

void TSocket_HandlingData::SetRoundResultEvents() {
  RoundResultEvents.ResetEvents();
  RoundResultEvents.RoundResult.Add(this, Bind(&TSocket_HandlingData::RoundResultReceived));
}

void TSocket_HandlingData::SetGameEvents() {
  GameEvent.ResetEvents();
  GameEvent.PlaceYourBets.Add(this, Bind(&TSocket_HandlingData::BetsOpened));
  GameEvent.NoMoreBets.Add(this, Bind(&TSocket_HandlingData::BetsClosed));
  GameEvent.BankRollChanged.Add(this, Bind(&TSocket_HandlingData::BankrollChanged));
}

void TSocket_HandlingData::InitTableEvents() {
  if (TSocketManager::ins == nullptr || !TSocketManager::ins->socket) {
    Warn("Server events: no socket to subscribe the channels on");
    return;
  }
  platform::net::Socket &client = *TSocketManager::ins->socket;
  for (const std::string *channel :
       {&Channels::TABLEACTIVE, &Channels::TABLEGENERAL, &Channels::INTERNALS, &Channels::PRIVATE}) {
    client.On(*channel, [this, name = *channel](const platform::net::SocketArgs &args,
                                                const platform::net::AckReply &) {
      // A handler may replace the client, and with it this listener: keep the name on the stack.
      const std::string channelName = name;
      ReceiveChannelEvent(channelName, args);
    });
  }
}

void TSocket_HandlingData::ReceiveChannelEvent(const std::string &channel,
                                               const platform::net::SocketArgs &args) {
  if (!args.is_array() || args.empty()) {
    Warn("Server event on \"" + channel + "\" dropped: no argument");
    return;
  }
  std::string error;
  auto envelope = velmora::wire::ReadRecord<Velmora::Type::GenericMessage>(args.at(0), &error);
  if (!envelope) {
    Warn("Server event on \"" + channel + "\" dropped: " + error);
    return;
  }
  // An envelope without an action is no table event; it is dropped without a word, like unknown actions.
  if (envelope->a.empty())
    return;
  try {
    Dispatch(channel, *envelope);
  } catch (const std::exception &e) {
    Warn("Server event \"" + envelope->a + "\" on \"" + channel + "\" failed: " + e.what());
  }
}

void TSocket_HandlingData::Dispatch(const std::string &channel,
                                    const Velmora::Type::GenericMessage &envelope) {
  if (channel == Channels::TABLEACTIVE || channel == Channels::PRIVATE) {
    TableEvents.ParseEvent(channel, envelope);
    RoundResultEvents.ParseEvent(channel, envelope);
    GameEvent.ParseEvent(channel, envelope);
  } else if (channel == Channels::TABLEGENERAL) {
    TableEvents.ParseEvent(channel, envelope);
  } else if (channel == Channels::INTERNALS) {
    // Internal events are the server's own notices to this player: handled as private table events.
    TableEvents.ParseEvent(Channels::PRIVATE, envelope);
  }
}

void TSocket_HandlingData::Run(Handler handler, const Args &e) {
  // A failing handler ends alone: the other handlers of the same event and the next event still run.
  try {
    (this->*handler)(e);
  } catch (const std::exception &error) {
    Warn("Server event \"" + e.payload.a + "\" on \"" + e.channel + "\" not handled: " + error.what());
  }
}
