#pragma once
// The envelope of every server event and the data it carries.

#include <optional>
#include <string>
#include <vector>

#include "session/Bet.h"
#include "session/BetDataWithEverything.h"
#include "session/TableRoll.h"
#include "session/TownBets.h"
#include "session/WireJson.h"
#include "social/MessageType.h"

namespace Velmora::Type {

struct GenericMessageData {
  std::string async_id;
  std::string sync_id;
  std::string user_id;
  std::string table_id;
  std::string message_id;
  std::string screen_name;
  bool is_liveTable = false;
  float bankroll = 0;
  float bankroll_change = 0;
  std::optional<TableRoll> roll;
  std::vector<BetsResult> bets_result; // filled by the client from bets_unparsedResult
  std::vector<Bet> bets_new;           // filled by the client from bets_unparseNew
  std::vector<BetDataWithEverything> bets_unparsedResult;
  std::vector<BetDataWithEverything> bets_unparseNew;
  TownBets town_bets;
  bool full_call = false;
  bool full_roll = false;
  double ts = 0;
  std::string message;
  std::string jsonData;
  MessageType messageType = MessageType::Chatting;
  std::string from;
};
VELMORA_WIRE_DECLARE(GenericMessageData);

struct GenericMessage {
  std::string a; // the action name
  std::optional<GenericMessageData> d;
  double ts = 0;
};
VELMORA_WIRE_DECLARE(GenericMessage);

} // namespace Velmora::Type
