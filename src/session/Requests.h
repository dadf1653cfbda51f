#pragma once
// The payloads of the round and chat commands (each command carries exactly one).

#include <string>

#include "session/WireJson.h"
#include "social/MessageType.h"

namespace Velmora::Type {

struct GenericPlaceRequest {
  std::string table_id;
  std::string sync_id;
};
VELMORA_WIRE_DECLARE(GenericPlaceRequest);

struct GenericPlaceRequestNoMoreBets {
  std::string table_id;
  std::string sync_id;
  bool full_call = false;
  bool full_roll = false;
};
VELMORA_WIRE_DECLARE(GenericPlaceRequestNoMoreBets);

// The two faces of a manual roll; both 0 asks the server to draw the dice.
struct RollDice {
  RollDice() = default;
  // A roll with either die 0 is sent with both 0.
  RollDice(std::string table_id, std::string sync_id, int dice_one, int dice_two);

  std::string table_id;
  std::string sync_id;
  int dice_one = 0;
  int dice_two = 0;
};
VELMORA_WIRE_DECLARE(RollDice);

struct GenericKickUserRequest {
  std::string table_id;
  std::string screen_name;
};
VELMORA_WIRE_DECLARE(GenericKickUserRequest);

struct GenericUserSendPrivateMessage {
  std::string table_id;
  std::string to;
  std::string message;
  std::string jsonData;
  MessageType messageType = MessageType::Chatting;
};
VELMORA_WIRE_DECLARE(GenericUserSendPrivateMessage);

struct GenericUserSendTableMessage {
  std::string table_id;
  std::string message;
  std::string jsonData;
  MessageType messageType = MessageType::Chatting;
};
VELMORA_WIRE_DECLARE(GenericUserSendTableMessage);

} // namespace Velmora::Type
