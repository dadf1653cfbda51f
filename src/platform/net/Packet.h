#pragma once
// The Engine.IO 4 and Socket.IO 5 packet formats as pure functions, so that the client, its tests
// and the fuzz target share one decoder. Decoding never throws: a bad frame gives an error value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform::net {

enum class EngineIoType { Open = 0, Close = 1, Ping = 2, Pong = 3, Message = 4, Upgrade = 5, Noop = 6 };

struct EngineIoPacket {
  EngineIoType type = EngineIoType::Message;
  std::string data;
  bool operator==(const EngineIoPacket &) const = default;
};

// What the server says in its open packet.
struct EngineIoHandshake {
  std::string sid;
  int ping_interval_ms = 25000;
  int ping_timeout_ms = 20000;
  std::uint64_t max_payload = 1000000;
};

enum class SocketIoType {
  Connect = 0,
  Disconnect = 1,
  Event = 2,
  Ack = 3,
  ConnectError = 4,
  BinaryEvent = 5,
  BinaryAck = 6,
};

struct SocketIoPacket {
  SocketIoType type = SocketIoType::Event;
  std::string nsp = "/";
  std::optional<std::uint64_t> id; // acknowledgement id
  // Event: ["name", args...]; Ack: [args...]; Connect: object or null; ConnectError: object or
  // string; Disconnect: null.
  nlohmann::json data;
  int attachments = 0; // binary packets only
};

enum class PacketError {
  None,
  Empty,             // an empty frame
  UnknownType,       // the first character is not a packet type
  BadNamespace,      // a namespace that does not end with ','
  BadAckId,          // an acknowledgement id that is out of range
  BadJson,           // the payload is not JSON
  TooDeep,           // JSON nested deeper than kMaxJsonDepth: the packet is dropped, the link kept
  BadPayload,        // JSON of the wrong shape for the packet type
  BinaryAttachments, // a binary event or ack: this client carries JSON only
};

const char *PacketErrorText(PacketError error);

template <class T> struct Decoded {
  std::optional<T> packet;
  PacketError error = PacketError::None;
  std::string message; // what was wrong, for the log

  explicit operator bool() const { return error == PacketError::None && packet.has_value(); }
};

std::string EncodeEngineIo(const EngineIoPacket &packet);
Decoded<EngineIoPacket> DecodeEngineIo(std::string_view frame);
Decoded<EngineIoHandshake> DecodeHandshake(std::string_view json);

// Without the Engine.IO message prefix '4'. Strings that are not valid UTF-8 are sent with
// U+FFFD in place of the bad bytes.
std::string EncodeSocketIo(const SocketIoPacket &packet);
// A binary packet gives BinaryAttachments, with `attachments` filled in a packet of its own kind
// so that the caller can skip the binary frames that follow.
Decoded<SocketIoPacket> DecodeSocketIo(std::string_view text);

// Shortcuts for what the client sends. `args` is the array of arguments; any other value is sent
// as the one argument (null as none).
std::string EncodeEvent(std::string_view event, const nlohmann::json &args, std::optional<std::uint64_t> id);
std::string EncodeAck(std::uint64_t id, const nlohmann::json &args);

} // namespace platform::net
