#pragma once
// The server events' fan-out: subscribes the four channels on every new connection, parses each
// envelope and raises the round-play and admin events that round play listens to.

#include "platform/core/Event.h"
#include "session/EventGenericMessageArgs.h"

class TSocket_HandlingData {
public:
  using ReceivedEventFromServer = platform::Event<const Velmora::Events::EventGenericMessageArgs &>;

  TSocket_HandlingData();
  ~TSocket_HandlingData();
  TSocket_HandlingData(const TSocket_HandlingData &) = delete;
  TSocket_HandlingData &operator=(const TSocket_HandlingData &) = delete;

  // Wires the parsers and subscribes the channels on the socket manager's current client.
  void SetEvents();
  void ResetEventsGameManager();
  void ResetEventsAdminManager();

  ReceivedEventFromServer NewRoundResultArrived;
  ReceivedEventFromServer NewPlaceYourBetsArrived;
  ReceivedEventFromServer NewNoMoreBetsArrived;
  ReceivedEventFromServer AdminJoins;
  ReceivedEventFromServer AdminLeaves;
};
