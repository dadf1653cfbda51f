#pragma once
// The server events' fan-out: subscribes the four channels on every new connection, parses each
// envelope and raises the round-play and admin events that round play listens to. The handlers of the
// parsed actions update the table record, the player lists, the bankroll, the chat and the session.

#include <string>

#include "platform/core/Event.h"
#include "platform/net/Socket.h"
#include "session/EventGenericMessageArgs.h"
#include "session/EventsGame.h"
#include "session/EventsRoundResults.h"
#include "session/EventsTable.h"

class TSocket_HandlingData {
public:
  using ReceivedEventFromServer = platform::Event<const Velmora::Events::EventGenericMessageArgs &>;

  TSocket_HandlingData();
  ~TSocket_HandlingData();
  TSocket_HandlingData(const TSocket_HandlingData &) = delete;
  TSocket_HandlingData &operator=(const TSocket_HandlingData &) = delete;

  // Wires the parsers and subscribes the channels on the socket manager's current client; round play
  // subscribes to the five events again afterwards.
  void SetEvents();
  void ResetEventsGameManager();
  void ResetEventsAdminManager();

  // The steps of SetEvents.
  void SetTableEvents();
  void SetRoundResultEvents();
  void SetGameEvents();
  void InitTableEvents();

  Velmora::Events::RoundResults RoundResultEvents;
  Velmora::Events::Table TableEvents;
  Velmora::Events::Game GameEvent;

  ReceivedEventFromServer NewRoundResultArrived;
  ReceivedEventFromServer NewPlaceYourBetsArrived;
  ReceivedEventFromServer NewNoMoreBetsArrived;
  ReceivedEventFromServer AdminJoins;
  ReceivedEventFromServer AdminLeaves;

private:
  using Args = Velmora::Events::EventGenericMessageArgs;
  using Handler = void (TSocket_HandlingData::*)(const Args &);

  // Reads one channel event and hands it to the parsers of that channel; an unreadable envelope is
  // logged and dropped.
  void ReceiveChannelEvent(const std::string &channel, const platform::net::SocketArgs &args);
  void Dispatch(const std::string &channel, const Velmora::Type::GenericMessage &envelope);
  void Run(Handler handler, const Args &e);
  // A parser's listener that runs the handler.
  auto Bind(Handler handler);

  void SyncIdChanged(const Args &e);
  void AdminJoined(const Args &e);
  void AdminLeft(const Args &e);
  void PlayerJoined(const Args &e);
  void PlayerLeft(const Args &e);
  void SignedOut(const Args &e);
  void TableStatsReceived(const Args &e);
  void Kicked(const Args &e);
  void TableUpdated(const Args &e);
  void ChatMessage(const Args &e);
  void RoundResultReceived(const Args &e);
  void BetsOpened(const Args &e);
  void BetsClosed(const Args &e);
  void BankrollChanged(const Args &e);
};
