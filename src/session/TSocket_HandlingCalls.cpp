/*
 * Turns the state of the table, the board and the chat into command arguments and hands them to
 * the socket. The header's command templates call one payload function and pass its result
 * straight to Send, so a payload of none ends there as a failed send. Each payload function starts
 * from the current table record and reads it again on every call, so a command carries the ids
 * that hold when it is sent. MyBetsPayload also writes, since the board's spots fill the shared
 * bet record that it then serialises.
 */
#include "session/TSocket_HandlingCalls.h"

#include "bets/ObjectDetails.h"
#include "history/Leaderboard_Core.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "session/CurrentTable.h"
#include "session/MyBets.h"
#include "session/Requests.h"
#include "session/TSocketManager.h"
#include "social/InGame_Chat_Controller.h"
#include "table/InGame_GameSettings.h"
#include "table/UIManager.h"

namespace {

using platform::net::SocketArgs;

// The table the player is at; a record with an empty id is no table.
const Tables *CurrentTable() {
  const Tables *table = velmora::session::CurrentTableRecord();
  return table != nullptr && !table->id.empty() ? table : nullptr;
}

// Goes through JSON text and parses it back, so the socket gets an array holding one structured
// value, not a string.
template <class Record> SocketArgs OneArgument(const Record &record) {
  return SocketArgs::array({SocketArgs::parse(velmora::wire::ToJsonText(record))});
}

// Turns a zero into 1 and passes other values through, so a pair of 0 and 4 becomes 1 and 4.
int PickedDie(int value) { return value == 0 ? 1 : value; }

} // namespace

std::optional<SocketArgs> TSocket_HandlingCalls::PlaceYourBetsPayload() {
  const Tables *table = CurrentTable();
  if (!table)
    return std::nullopt;
  return OneArgument(Velmora::Type::GenericPlaceRequest{table->id, table->sync_id});
}

std::optional<SocketArgs> TSocket_HandlingCalls::NoMoreBetsPayload() {
  const Tables *table = CurrentTable();
  if (!table)
    return std::nullopt;
  Velmora::Type::GenericPlaceRequestNoMoreBets request{table->id, table->sync_id};
  // Without a settings panel the request still goes out, with both flags at their initial values.
  if (const InGame_GameSettings *settings = UIManager::ins->gameSettings) {
    request.full_call = settings->GetFullCalls();
    request.full_roll = settings->GetTurboMode();
  }
  return OneArgument(request);
}

std::optional<SocketArgs> TSocket_HandlingCalls::RollDicePayload() {
  const Tables *table = CurrentTable();
  if (!table)
    return std::nullopt;
  int one = 0;
  int two = 0;
  // Only a manual roll carries dice. Other roll types send 0 and 0, while a manual roll with no
  // dice manager sends 1 and 1, because PickedDie lifts both zeros.
  if (GameManager::ins && GameManager::ins->CurrentRollType == RollBtnType::ManualRoll) {
    one = PickedDie(DiceManager::ins ? DiceManager::ins->number : 0);
    two = PickedDie(DiceManager::ins ? DiceManager::ins->number1 : 0);
  }
  return OneArgument(Velmora::Type::RollDice(table->id, table->sync_id, one, two));
}

std::optional<SocketArgs> TSocket_HandlingCalls::MyBetsPayload() {
  const Tables *table = CurrentTable();
  if (!table || !DiceManager::ins)
    return std::nullopt;
  DiceManager &dice = *DiceManager::ins;
  dice.MyBets.table_id = table->id;
  dice.MyBets.sync_id = table->sync_id;
  // SaveBet adds to this list, so bets left from the previous call would be sent again without the
  // clear.
  dice.MyBets.bets.clear();
  // Each spot with chips writes its own wire bet into dice.MyBets.
  for (ObjectDetails *spot : dice.objs) {
    if (spot && spot->GetTotalChipValue() >= 1)
      spot->SaveBet();
  }
  // Taken after the loop, so it counts this board only. An empty board gives 0 and is still sent,
  // with an empty list.
  dice.UserLastRoundBetsCount = static_cast<int>(dice.MyBets.bets.size());
  return OneArgument(dice.MyBets);
}

std::optional<SocketArgs> TSocket_HandlingCalls::KickUserPayload() {
  const Tables *table = CurrentTable();
  if (!table)
    return std::nullopt;
  const Leaderboard_Core *leaderboard = UIManager::ins->Leaderboard_Core;
  return OneArgument(
      Velmora::Type::GenericKickUserRequest{table->id, leaderboard ? leaderboard->UserToKick : ""});
}

std::optional<SocketArgs> TSocket_HandlingCalls::PrivateMessagePayload() {
  const Tables *table = CurrentTable();
  const InGame_Chat_Controller *chat = UIManager::ins ? UIManager::ins->GameChat : nullptr;
  // A private message needs a recipient as well as a table and a chat. The chat's message fields
  // must be filled before the command is called, as they are read here.
  if (!table || !chat || chat->SocketMessageToWho.empty())
    return std::nullopt;
  return OneArgument(Velmora::Type::GenericUserSendPrivateMessage{
      table->id, chat->SocketMessageToWho, chat->SocketMessageJsonContent, chat->SocketMessageJson,
      chat->SocketMessageType});
}

std::optional<SocketArgs> TSocket_HandlingCalls::TableMessagePayload() {
  const Tables *table = CurrentTable();
  const InGame_Chat_Controller *chat = UIManager::ins ? UIManager::ins->GameChat : nullptr;
  if (!table || !chat)
    return std::nullopt;
  return OneArgument(Velmora::Type::GenericUserSendTableMessage{
      table->id, chat->SocketMessageJsonContent, chat->SocketMessageJson, chat->SocketMessageType});
}

TSocket_HandlingCalls::SendResult TSocket_HandlingCalls::Send(const char *event,
                                                              std::optional<SocketArgs> args,
                                                              platform::net::AckHandler onAck) {
  // The arguments are tested first because they are dereferenced and moved from below.
  if (!args || !TSocketManager::ins || !TSocketManager::ins->socket)
    return {false, ""};
  auto id = TSocketManager::ins->socket->Emit(event, std::move(*args), std::move(onAck));
  // Emit gives no id when nothing went out. Otherwise its id is what RemoveWaitingEvent later
  // takes.
  if (!id)
    return {false, ""};
  return {true, *id};
}

void TSocket_HandlingCalls::RemoveWaitingEvent(const std::string &SocketID) {
  if (TSocketManager::ins && TSocketManager::ins->SocketOpen())
    TSocketManager::ins->socket->RemoveAck(SocketID);
}
