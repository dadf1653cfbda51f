#pragma once
// The payloads commands carry in their JSON text. Each is written with its keys in this order and
// read strictly: a missing key keeps the field's default, a key of the wrong type or text that is not
// one JSON object reads as nothing.

#include <cstdint>
#include <optional>
#include <string>

enum class RollLongType : int { Turbo = 0, FullCalls = 1, ShortCalls = 2 };

struct Message_State {
  bool userState = false;
  bool Broadcasting = false;
  std::uint32_t UID = 0;
};
struct Message_NewBet {
  std::string betsName;
  int betsAmount = 0;
};
struct Message_RollConfig {
  RollLongType currentRollCall = RollLongType::Turbo;
};
struct BroadcasterJointSettings {
  bool IsMuted = false;
};
struct BroadcasterSendRefuseMessage {
  bool WebglRefuse = false;
};
struct TippingData {
  int ccTip = 0;
  std::string tipMessage;
  std::string To;
};
struct Message_Bankroll {
  float userbankroll = 0;
  float userbankrolladdon = 0;
};

namespace chat_payload {
std::string Write(const Message_State &v);
std::string Write(const Message_NewBet &v);
std::string Write(const Message_RollConfig &v);
std::string Write(const BroadcasterJointSettings &v);
std::string Write(const BroadcasterSendRefuseMessage &v);
std::string Write(const TippingData &v);

template <class T> std::optional<T> Read(const std::string &json);
} // namespace chat_payload
