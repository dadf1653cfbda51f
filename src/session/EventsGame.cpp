/*
 * Keeps each game envelope as the last one parsed and raises the event that matches its action,
 * handing listeners a copy of payload and channel. When betting closes, the call mode is set
 * before the listeners run, so they already find the new mode. An unmatched action is stored but
 * raises nothing.
 */
#include "session/EventsGame.h"

#include "session/CurrentTable.h"
#include "session/IncomingEventLine.h"
#include "table/InGame_GameSettings.h"
#include "table/UIManager.h"

namespace Velmora::Events {

void Game::ParseEvent(const std::string &channel_, const Velmora::Type::GenericMessage &envelope) {
  payload = envelope;
  channel = channel_;
  if (payload.a.empty())
    return;
  if (payload.a == BETSOPENED) {
    Raise(PlaceYourBets);
  } else if (payload.a == BETSCLOSED) {
    SetStickCalls();
    Raise(NoMoreBets);
    WriteIncomingEventLine(channel, payload);
  } else if (payload.a == bankroll_changed) {
    Raise(BankRollChanged);
    WriteIncomingEventLine(channel, payload);
  }
}

void Game::ResetEvents() {
  PlaceYourBets.Clear();
  NoMoreBets.Clear();
  BankRollChanged.Clear();
  BetsOpen.Clear();
}

void Game::Raise(Handler &event) {
  if (event.Count() == 0)
    return;
  event.Raise(*this, EventGenericMessageArgs{payload, channel});
}

void Game::SetStickCalls() {
  // Another table's round closing must not change this table's calls or the stored choice.
  if (!payload.d || !velmora::session::IsAtCurrentTable(payload.d->table_id))
    return;
  // The manager exists here, since IsAtCurrentTable is true only when its current record was
  // found.
  InGame_GameSettings *settings = UIManager::ins->gameSettings;
  if (settings == nullptr)
    return;
  // full_roll wins when both flags are set; with neither, short calls apply.
  if (payload.d->full_roll)
    settings->SetTurboCalls();
  else if (payload.d->full_call)
    settings->SetFullCalls();
  else
    settings->SetShortCalls();
}

} // namespace Velmora::Events
