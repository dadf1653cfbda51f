/*
 * Feeds literal frames to the Engine.IO and Socket.IO codecs and compares the packet or the error
 * that comes out. The two layers nest: the Engine.IO decoder takes off the first character, and
 * what is left of a message is the text the Socket.IO decoder reads, so 42["a"] gives type 4 with
 * the data 2["a"]. In the tables of valid forms the decoded packet is encoded again and must give
 * the same text, which checks both directions with one row. The tests share no state and need no
 * link or clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/net/Packet.h"
#include "support/DeepJson.h"

namespace {

using namespace platform::net;
using nlohmann::json;

// The type is the first character and the rest is passed on untouched, so 3probe is a pong with
// the data probe. Rejected rows leave the type as {} because it is never compared for them.
TEST(EngineIoPacket, DecodesEveryTypeAndRejectsTheRest) {
  struct Case {
    const char *frame;
    PacketError error;
    EngineIoType type;
    const char *data;
  };
  const Case cases[] = {
      {R"(0{"sid":"x"})", PacketError::None, EngineIoType::Open, R"({"sid":"x"})"},
      {"1", PacketError::None, EngineIoType::Close, ""},
      {"2", PacketError::None, EngineIoType::Ping, ""},
      {"3probe", PacketError::None, EngineIoType::Pong, "probe"},
      {"42[\"a\"]", PacketError::None, EngineIoType::Message, "2[\"a\"]"},
      {"6", PacketError::None, EngineIoType::Noop, ""},
      {"", PacketError::Empty, {}, ""},
      {"7", PacketError::UnknownType, {}, ""},
      {"x2", PacketError::UnknownType, {}, ""},
  };
  for (const auto &c : cases) {
    auto d = DecodeEngineIo(c.frame);
    EXPECT_EQ(d.error, c.error) << c.frame;
    if (c.error == PacketError::None) {
      // The packet is optional and is dereferenced below, so a failed decode has to end the test
      // here.
      ASSERT_TRUE(d) << c.frame;
      EXPECT_EQ(d.packet->type, c.type) << c.frame;
      EXPECT_EQ(d.packet->data, c.data) << c.frame;
      EXPECT_EQ(EncodeEngineIo(*d.packet), c.frame);
    } else {
      EXPECT_FALSE(d) << c.frame;
      EXPECT_FALSE(d.message.empty());
    }
  }
}

// Timers are in milliseconds and are kept as sent. The refused rows cover text that is no object,
// a missing sid, a negative timer, a timer given as a string and one far too large for an integer.
TEST(EngineIoPacket, HandshakeKeepsThePingTimersAndRefusesBadOnes) {
  auto ok = DecodeHandshake(
      R"({"sid":"abc","upgrades":[],"pingInterval":300,"pingTimeout":200,"maxPayload":1000})");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok.packet->sid, "abc");
  EXPECT_EQ(ok.packet->ping_interval_ms, 300);
  EXPECT_EQ(ok.packet->ping_timeout_ms, 200);
  EXPECT_EQ(ok.packet->max_payload, 1000u);
  for (const char *bad : {"", "[]", R"({"pingInterval":1})", R"({"sid":"a","pingInterval":-5})",
                          R"({"sid":"a","pingTimeout":"20"})", R"({"sid":"a","pingInterval":1e99})"}) {
    EXPECT_FALSE(DecodeHandshake(bad)) << bad;
  }
}

// Digits after the type are the acknowledgement id: 212["private","x"] is type 2 with id 12, and
// 30[...] is an ack with id 0. Zero is a real id, so the absence of one needs nullopt. A namespace
// starts with a slash and ends at the comma, after which the id may follow.
TEST(SocketIoPacket, DecodesTheFormsTheServerSends) {
  struct Case {
    const char *text;
    SocketIoType type;
    const char *nsp;
    std::optional<std::uint64_t> id;
    const char *data; // JSON, or "" for none
  };
  const Case cases[] = {
      {"0", SocketIoType::Connect, "/", std::nullopt, ""},
      {R"(0{"sid":"s1"})", SocketIoType::Connect, "/", std::nullopt, R"({"sid":"s1"})"},
      {"1", SocketIoType::Disconnect, "/", std::nullopt, ""},
      {R"(2["table.active",{"a":"bets.open","d":{}}])", SocketIoType::Event, "/", std::nullopt,
       R"(["table.active",{"a":"bets.open","d":{}}])"},
      {R"(212["private","x"])", SocketIoType::Event, "/", 12, R"(["private","x"])"},
      {R"(2/admin,7["a"])", SocketIoType::Event, "/admin", 7, R"(["a"])"},
      {R"(30[{"success":true}])", SocketIoType::Ack, "/", 0, R"([{"success":true}])"},
      {R"(3123[])", SocketIoType::Ack, "/", 123, "[]"},
      {R"(4{"message":"unknown token"})", SocketIoType::ConnectError, "/", std::nullopt,
       R"({"message":"unknown token"})"},
      {"1/admin,", SocketIoType::Disconnect, "/admin", std::nullopt, ""},
  };
  for (const auto &c : cases) {
    auto d = DecodeSocketIo(c.text);
    ASSERT_TRUE(d) << c.text << ": " << d.message;
    EXPECT_EQ(d.packet->type, c.type) << c.text;
    EXPECT_EQ(d.packet->nsp, c.nsp) << c.text;
    EXPECT_EQ(d.packet->id, c.id) << c.text;
    EXPECT_EQ(d.packet->data, *c.data ? json::parse(c.data) : json()) << c.text;
    // The text must come back exactly, so a new row has to be written compactly and with object
    // keys in sorted order, the way nlohmann::json prints them.
    EXPECT_EQ(EncodeSocketIo(*d.packet), c.text);
  }
  // A namespace with nothing after it may come without its comma.
  EXPECT_EQ(DecodeSocketIo("1/admin").packet->nsp, "/admin");
}

// The expected code tells at which stage a packet fails: an id that is missing or does not fit its
// 64-bit field is BadAckId, text that does not parse is BadJson, and valid JSON of the wrong shape
// for its type is BadPayload.
TEST(SocketIoPacket, MalformedPacketsGiveAClearError) {
  struct Case {
    const char *text;
    PacketError error;
  };
  const Case cases[] = {
      {"", PacketError::Empty},
      {"9[]", PacketError::UnknownType},
      {"2[\"a\"", PacketError::BadJson},
      {"2{\"a\":1}", PacketError::BadPayload}, // an event is an array
      {"2[]", PacketError::BadPayload},        // without a name
      {"2[42]", PacketError::BadPayload},      // a name that is not a string
      {"3[1]", PacketError::BadAckId},         // an ack without an id
      {"31{}", PacketError::BadPayload},       // ack arguments are an array
      {"0[1]", PacketError::BadPayload},       // connect data is an object
      {"4[]", PacketError::BadPayload},        // connect error is an object or a text
      {"1-0", PacketError::BadPayload},        // a disconnect carries nothing
      {"299999999999999999999[\"a\"]", PacketError::BadAckId},
      {"2\xff\xfe", PacketError::BadJson},
      {"2[\"\xff\"]", PacketError::BadJson}, // not UTF-8
      {"5[\"a\"]", PacketError::BadPayload}, // binary without its count
  };
  for (const auto &c : cases) {
    auto d = DecodeSocketIo(c.text);
    EXPECT_FALSE(d) << c.text;
    EXPECT_EQ(d.error, c.error) << c.text << ": " << d.message;
  }
  // Valid JSON nested past the bound is refused before anything copies it; brackets in a text are text.
  EXPECT_EQ(DecodeSocketIo("2[\"e\"," + DeepJson() + "]").error, PacketError::TooDeep);
  // The 3 is the type and the 1 is the id, so the nesting check is reached through an ack as well
  // as through an event.
  EXPECT_EQ(DecodeSocketIo("3" + std::string("1") + "[" + DeepJson() + "]").error, PacketError::TooDeep);
  // The string holds 200,000 brackets, then an escaped quote and a brace. A depth count that took
  // the escaped quote for the end of the string would count the brace as nesting.
  EXPECT_TRUE(DecodeSocketIo("2[\"e\",\"" + std::string(200'000, '[') + "\\\"{\"]"));
  EXPECT_FALSE(DecodeHandshake(DeepJson(200'000, "{}")));
}

// The number before the dash is the attachment count, so 52-[...] is a binary event with two. The
// packet is filled in although the result tests false, so a present packet is no proof of success;
// the error has to be checked.
TEST(SocketIoPacket, BinaryAttachmentsAreRefusedWithTheirCount) {
  auto d = DecodeSocketIo(R"(52-["upload",{"_placeholder":true,"num":0},{"_placeholder":true,"num":1}])");
  EXPECT_FALSE(d);
  EXPECT_EQ(d.error, PacketError::BinaryAttachments);
  ASSERT_TRUE(d.packet.has_value());
  EXPECT_EQ(d.packet->attachments, 2);
  EXPECT_NE(d.message.find("binary"), std::string::npos);
  // In a binary ack the count comes before the id: 61-3[...] is type 6 with one attachment and id
  // 3.
  EXPECT_EQ(DecodeSocketIo("61-3[{\"_placeholder\":true,\"num\":0}]").packet->attachments, 1);
}

// An array is spread into the arguments after the name, any other value becomes the one argument,
// and null adds none. An ack without arguments still writes [], since the decoder refuses an ack
// whose payload is not an array.
TEST(SocketIoPacket, EncodesEventsAndAcks) {
  EXPECT_EQ(EncodeEvent("join-table", json::array({"T1"}), 4), R"(24["join-table","T1"])");
  EXPECT_EQ(EncodeEvent("my-bets", json{{"bets", json::array()}}, std::nullopt),
            R"(2["my-bets",{"bets":[]}])");
  EXPECT_EQ(EncodeEvent("ping-me", json(), std::nullopt), R"(2["ping-me"])");
  EXPECT_EQ(EncodeAck(9, json::array({1, "a"})), R"(39[1,"a"])");
  EXPECT_EQ(EncodeAck(9, json()), "39[]");
  // Text that is not UTF-8 is sent with replacement characters rather than failing.
  EXPECT_EQ(EncodeEvent("m", json::array({std::string("a\xff")}), std::nullopt),
            "2[\"m\",\"a\xEF\xBF\xBD\"]");
}

} // namespace
