#include "session/TSocket_HandlingData.h"

TSocket_HandlingData::TSocket_HandlingData() = default;
TSocket_HandlingData::~TSocket_HandlingData() = default;

void TSocket_HandlingData::SetEvents() {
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
