/*
 * Turns packets into text and text back into packets at two levels: an Engine.IO frame is one type
 * digit plus its data, and the data of a Message frame is in turn a Socket.IO packet. Decoders
 * read left to right and stop at the first failure, which Fail wraps into a Decoded without a
 * packet. DecodeSocketIo ends with a shape check, so callers may index into a decoded event or
 * acknowledgement without testing it again. EncodeEvent and EncodeAck build a packet and hand it
 * to EncodeSocketIo. No state is kept between calls.
 */
#include "platform/net/Packet.h"

#include <cctype>
#include <limits>

#include "platform/core/JsonDepth.h"

namespace platform::net {
namespace {

// Above this an id could not round-trip through the server's JavaScript numbers.
constexpr std::uint64_t kMaxAckId = (std::uint64_t{1} << 53) - 1;

// The replace handler matters: with the library's default one, dump() throws on a string that is
// not valid UTF-8. An indent of -1 keeps the output on one line.
std::string Dump(const nlohmann::json &j) {
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class T> Decoded<T> Fail(PacketError error, std::string message) {
  Decoded<T> d;
  d.error = error;
  d.message = std::move(message);
  return d;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads decimal digits at `pos` into `value`; false when there are none or they overflow.
bool ReadNumber(std::string_view text, std::size_t &pos, std::uint64_t &value, std::uint64_t max) {
  const std::size_t start = pos;
  value = 0;
  while (pos < text.size() && IsDigit(text[pos])) {
    const std::uint64_t digit = static_cast<std::uint64_t>(text[pos] - '0');
    // Tests before multiplying, so the sum cannot wrap. With max 1000 and value 100, a digit 0
    // gives (1000 - 0) / 10 = 100 and passes, while a digit 1 gives 99 and is refused. `max` must
    // be at least 9, or the subtraction itself could wrap.
    if (value > (max - digit) / 10)
      return false;
    value = value * 10 + digit;
    ++pos;
  }
  return pos > start;
}

// Puts the log text in `why` when the payload does not suit the type. An event must start with a
// string and an acknowledgement must have an id, which lets the receiver read data[0] and *id
// directly. Binary types pass here because DecodeSocketIo turns them down itself afterwards.
std::optional<PacketError> CheckShape(const SocketIoPacket &p, std::string &why) {
  switch (p.type) {
  case SocketIoType::Connect:
    if (!p.data.is_null() && !p.data.is_object()) {
      why = "connect payload is not an object";
      return PacketError::BadPayload;
    }
    break;
  case SocketIoType::Disconnect:
    if (!p.data.is_null()) {
      why = "disconnect with a payload";
      return PacketError::BadPayload;
    }
    break;
  case SocketIoType::Event:
    if (!p.data.is_array() || p.data.empty() || !p.data[0].is_string()) {
      why = "event payload is not an array starting with the event name";
      return PacketError::BadPayload;
    }
    break;
  case SocketIoType::Ack:
    if (!p.id) {
      why = "ack without an id";
      return PacketError::BadAckId;
    }
    if (!p.data.is_array()) {
      why = "ack payload is not an array";
      return PacketError::BadPayload;
    }
    break;
  case SocketIoType::ConnectError:
    if (!p.data.is_object() && !p.data.is_string()) {
      why = "connect error payload is neither an object nor a string";
      return PacketError::BadPayload;
    }
    break;
  case SocketIoType::BinaryEvent:
  case SocketIoType::BinaryAck:
    break;
  }
  return std::nullopt;
}

} // namespace

const char *PacketErrorText(PacketError error) {
  switch (error) {
  case PacketError::None:
    return "no error";
  case PacketError::Empty:
    return "empty packet";
  case PacketError::UnknownType:
    return "unknown packet type";
  case PacketError::BadNamespace:
    return "malformed namespace";
  case PacketError::BadAckId:
    return "malformed acknowledgement id";
  case PacketError::BadJson:
    return "payload is not JSON";
  case PacketError::TooDeep:
    return "payload nested too deep";
  case PacketError::BadPayload:
    return "payload of the wrong shape";
  case PacketError::BinaryAttachments:
    return "binary attachments are not supported";
  }
  return "unknown error";
}

std::string EncodeEngineIo(const EngineIoPacket &packet) {
  std::string out;
  out.reserve(packet.data.size() + 1);
  // The enumerators equal the wire digits, so Message with data "x" becomes "4x".
  out.push_back(static_cast<char>('0' + static_cast<int>(packet.type)));
  out += packet.data;
  return out;
}

Decoded<EngineIoPacket> DecodeEngineIo(std::string_view frame) {
  if (frame.empty())
    return Fail<EngineIoPacket>(PacketError::Empty, "empty Engine.IO frame");
  const char t = frame[0];
  if (t < '0' || t > '6')
    return Fail<EngineIoPacket>(PacketError::UnknownType, "unknown Engine.IO packet type");
  Decoded<EngineIoPacket> d;
  d.packet = EngineIoPacket{static_cast<EngineIoType>(t - '0'), std::string(frame.substr(1))};
  return d;
}

// The session id is required. A timer that is absent keeps the struct's default, while one that is
// present but unusable fails the whole handshake. A maxPayload of the wrong type is merely
// ignored.
Decoded<EngineIoHandshake> DecodeHandshake(std::string_view text) {
  auto j = ParseJsonBounded(text);
  if (j.is_discarded())
    return Fail<EngineIoHandshake>(PacketError::BadJson, "open packet is not JSON");
  if (!j.is_object())
    return Fail<EngineIoHandshake>(PacketError::BadPayload, "open packet is not an object");
  EngineIoHandshake h;
  auto sid = j.find("sid");
  if (sid == j.end() || !sid->is_string())
    return Fail<EngineIoHandshake>(PacketError::BadPayload, "open packet without a session id");
  h.sid = sid->get<std::string>();
  // The timers must be positive and small enough to add without overflow.
  auto readMs = [&](const char *key, int &out) {
    auto it = j.find(key);
    if (it == j.end())
      return true;
    // Two timers at the limit add up to 172,800,000, which fits a 32-bit int. An unsigned number
    // too large for int64 turns negative on conversion and is caught by the <= 0 test.
    if (!it->is_number_integer() || it->get<std::int64_t>() <= 0 || it->get<std::int64_t>() > 86'400'000)
      return false;
    out = static_cast<int>(it->get<std::int64_t>());
    return true;
  };
  if (!readMs("pingInterval", h.ping_interval_ms) || !readMs("pingTimeout", h.ping_timeout_ms))
    return Fail<EngineIoHandshake>(PacketError::BadPayload, "open packet with a bad ping setting");
  if (auto mp = j.find("maxPayload"); mp != j.end() && mp->is_number_unsigned())
    h.max_payload = mp->get<std::uint64_t>();
  Decoded<EngineIoHandshake> d;
  d.packet = h;
  return d;
}

// The parts must come in the order DecodeSocketIo reads them: type, attachment count, namespace,
// id, payload. An event with id 7 and data ["hi",1] becomes 27["hi",1]; the default namespace and
// null data are left out.
std::string EncodeSocketIo(const SocketIoPacket &p) {
  std::string out;
  out.push_back(static_cast<char>('0' + static_cast<int>(p.type)));
  if (p.type == SocketIoType::BinaryEvent || p.type == SocketIoType::BinaryAck)
    out += std::to_string(p.attachments) + "-";
  if (!p.nsp.empty() && p.nsp != "/")
    out += p.nsp + ",";
  if (p.id)
    out += std::to_string(*p.id);
  if (!p.data.is_null())
    out += Dump(p.data);
  return out;
}

Decoded<SocketIoPacket> DecodeSocketIo(std::string_view text) {
  if (text.empty())
    return Fail<SocketIoPacket>(PacketError::Empty, "empty Socket.IO packet");
  const char t = text[0];
  if (t < '0' || t > '6')
    return Fail<SocketIoPacket>(PacketError::UnknownType, "unknown Socket.IO packet type");
  SocketIoPacket p;
  p.type = static_cast<SocketIoType>(t - '0');
  std::size_t pos = 1;

  const bool binary = p.type == SocketIoType::BinaryEvent || p.type == SocketIoType::BinaryAck;
  if (binary) {
    std::uint64_t count = 0;
    if (!ReadNumber(text, pos, count, 1000) || pos >= text.size() || text[pos] != '-') {
      return Fail<SocketIoPacket>(PacketError::BadPayload, "binary packet without an attachment count");
    }
    ++pos;
    p.attachments = static_cast<int>(count);
  }

  if (pos < text.size() && text[pos] == '/') {
    const std::size_t comma = text.find(',', pos);
    if (comma == std::string_view::npos) {
      // A namespace alone is allowed when nothing follows it, e.g. "1/admin".
      p.nsp = std::string(text.substr(pos));
      pos = text.size();
    } else {
      p.nsp = std::string(text.substr(pos, comma - pos));
      pos = comma + 1;
    }
  }

  // Digits at this point are read as the id: 212["hi"] is type 2, id 12, then the array.
  if (pos < text.size() && IsDigit(text[pos])) {
    std::uint64_t id = 0;
    if (!ReadNumber(text, pos, id, kMaxAckId))
      return Fail<SocketIoPacket>(PacketError::BadAckId, "acknowledgement id out of range");
    p.id = id;
  }

  if (pos < text.size()) {
    // Depth is measured on the raw text, before the parser builds anything from it. When no text
    // is left, data stays null and CheckShape decides whether that is allowed.
    if (JsonNestsTooDeep(text.substr(pos)))
      return Fail<SocketIoPacket>(PacketError::TooDeep, "Socket.IO payload " + JsonTooDeepReason());
    p.data = nlohmann::json::parse(text.substr(pos), nullptr, false);
    if (p.data.is_discarded())
      return Fail<SocketIoPacket>(PacketError::BadJson, "Socket.IO payload is not JSON");
  }

  std::string why;
  if (auto err = CheckShape(p, why))
    return Fail<SocketIoPacket>(*err, why);

  // Comes after parsing, so a binary packet with broken JSON reports BadJson and carries no
  // packet. Otherwise error and packet are both set, and the result still tests false.
  if (binary) {
    Decoded<SocketIoPacket> d = Fail<SocketIoPacket>(PacketError::BinaryAttachments,
                                                     "binary attachments are not supported (a packet with " +
                                                         std::to_string(p.attachments) + " attachment(s))");
    d.packet = std::move(p);
    return d;
  }
  Decoded<SocketIoPacket> d;
  d.packet = std::move(p);
  return d;
}

std::string EncodeEvent(std::string_view event, const nlohmann::json &args, std::optional<std::uint64_t> id) {
  SocketIoPacket p;
  p.type = SocketIoType::Event;
  p.id = id;
  p.data = nlohmann::json::array();
  p.data.push_back(std::string(event));
  // "hi" with [1,2] gives ["hi",1,2], and with 5 gives ["hi",5]. To pass an array as one argument,
  // wrap it in another array.
  if (args.is_array()) {
    for (const auto &a : args)
      p.data.push_back(a);
  } else if (!args.is_null()) {
    p.data.push_back(args);
  }
  return EncodeSocketIo(p);
}

std::string EncodeAck(std::uint64_t id, const nlohmann::json &args) {
  SocketIoPacket p;
  p.type = SocketIoType::Ack;
  p.id = id;
  if (args.is_array())
    p.data = args;
  else if (args.is_null())
    p.data = nlohmann::json::array();
  else
    p.data = nlohmann::json::array({args});
  return EncodeSocketIo(p);
}

} // namespace platform::net
