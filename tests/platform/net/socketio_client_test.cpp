// The Socket.IO client's protocol on a scripted WebSocket link, with time on the manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/net/SocketIoClient.h"
#include "support/DeepJson.h"
#include "support/FakeSocket.h"
#include "support/TestWorld.h"

namespace {

using namespace platform::net;

// Both ends of a scripted link: what the client sent, and what the "server" delivers next.
struct Wire {
  WebSocketTarget target;
  bool connected = false;
  // Set by the client's Close() and never by the script. From then on the transport records no
  // sends and delivers no events, so a test that needs another live link must put a new Wire in
  // place.
  bool closed = false;
  std::vector<std::string> sent;
  // Events wait here until the client polls, so nothing delivered takes effect before the next
  // frame, and everything queued by then arrives in one poll, in order.
  std::vector<TransportEvent> inbox;

  // Takes the whole frame with both type digits: the leading 4 is an Engine.IO message and the
  // next digit the Socket.IO type, so 40 joins, 41 disconnects, 42 is an event and 43 an ack.
  void Deliver(std::string text) { inbox.push_back({TransportEvent::Kind::Text, std::move(text), false}); }
  void DeliverBinary(std::string bytes) {
    inbox.push_back({TransportEvent::Kind::Binary, std::move(bytes), false});
  }
  // Queues the opened link and the Engine.IO handshake, with timers in milliseconds. The namespace
  // answer is left to the caller, since the client is not open until it comes.
  void Open(int ping_interval = 25000, int ping_timeout = 20000) {
    inbox.push_back({TransportEvent::Kind::Opened, "", false});
    Deliver(R"(0{"sid":"e1","upgrades":[],"pingInterval":)" + std::to_string(ping_interval) +
            R"(,"pingTimeout":)" + std::to_string(ping_timeout) + R"(,"maxPayload":1000000})");
  }
  // Queues the end as seen from the peer's side. The flag decides whether the client reports a
  // transport error or a plain transport close.
  void End(bool error) { inbox.push_back({TransportEvent::Kind::Closed, "link lost", error}); }
};

// Replaces the network with a Wire the test also holds: sends are recorded there and polls empty
// its inbox. It starts no thread and does no waiting, so a test's outcome depends on its frames
// alone.
class ScriptedTransport final : public WebSocketTransport {
public:
  explicit ScriptedTransport(std::shared_ptr<Wire> wire) : wire_(std::move(wire)) {}
  void Connect(const WebSocketTarget &target) override {
    wire_->target = target;
    wire_->connected = true;
  }
  void Send(std::string text) override {
    // A send after Close() is dropped, so a frame found in the record was sent while the link was
    // still up.
    if (!wire_->closed)
      wire_->sent.push_back(std::move(text));
  }
  void Close() override { wire_->closed = true; }
  // The wait is ignored because time moves with the world's frames. The strings are moved out, so
  // the inbox has to be cleared afterwards or the next poll would deliver emptied events again.
  void Poll(std::vector<TransportEvent> &out, std::chrono::milliseconds) override {
    if (wire_->closed)
      return;
    for (auto &e : wire_->inbox)
      out.push_back(std::move(e));
    wire_->inbox.clear();
  }

private:
  // Shared, so the test can still read what was sent after the client has destroyed its transport.
  std::shared_ptr<Wire> wire_;
};

// Make() gives the transport whatever Wire the fixture holds at that moment. Replacing wire
// afterwards does not move an existing client, so a test with a second connection replaces it
// first and then calls Make().
class SocketIoClientTest : public ::testing::Test {
protected:
  std::unique_ptr<SocketIoClient> Make(std::string address = "http://127.0.0.1:9/updates/tok/",
                                       double timeout = 20) {
    SocketOptions options;
    options.timeout_seconds = timeout;
    // Opening is left to the test, so the listeners below are attached before the first signal and
    // the connecting event is not missed.
    options.auto_connect = false;
    auto c = std::make_unique<SocketIoClient>(address, options, std::make_unique<ScriptedTransport>(wire));
    c->Connected.Add(this, [this] { events.push_back("connect"); });
    c->Connecting.Add(this, [this] { events.push_back("connecting"); });
    c->Disconnected.Add(this, [this](const std::string &r) { events.push_back("disconnect:" + r); });
    c->Error.Add(this, [this](const std::string &e) { events.push_back("error:" + e); });
    return c;
  }
  // Opens `c` and joins the namespace.
  void Connect(SocketIoClient &c, int ping_interval = 25000, int ping_timeout = 20000) {
    c.Open();
    wire->Open(ping_interval, ping_timeout);
    world.Frame();
    wire->Deliver(R"(40{"sid":"s1"})");
    world.Frame();
    // An ASSERT in a helper returns from the helper alone; the calling test goes on.
    ASSERT_TRUE(c.IsOpen());
    // The join traffic is dropped, so sent[0] and events[0] in a test are the first things to
    // happen on the open connection.
    wire->sent.clear();
    events.clear();
  }

  TestWorld world;
  std::shared_ptr<Wire> wire = std::make_shared<Wire>();
  std::vector<std::string> events;
};

// Opening takes two answers. The Engine.IO handshake makes the client send 40 but leaves it in
// Opening; the namespace reply then makes it Open. The path keeps its %20 as given, as escaping it
// again would yield %2520.
TEST_F(SocketIoClientTest, HandshakeUsesTheAddressPathAndJoinsTheRootNamespace) {
  auto c = Make("http://127.0.0.1:9/updates/tok%20en/");
  EXPECT_EQ(c->state(), SocketState::Initial);
  c->Open();
  EXPECT_EQ(c->state(), SocketState::Opening);
  EXPECT_FALSE(wire->target.tls);
  EXPECT_EQ(wire->target.host, "127.0.0.1");
  EXPECT_EQ(wire->target.port, "9");
  EXPECT_EQ(wire->target.target, "/updates/tok%20en/?EIO=4&transport=websocket");
  wire->Open();
  world.Frame();
  EXPECT_EQ(wire->sent, std::vector<std::string>{"40"});
  EXPECT_EQ(c->state(), SocketState::Opening);
  wire->Deliver(R"(40{"sid":"s1"})");
  world.Frame();
  EXPECT_EQ(c->state(), SocketState::Open);
  EXPECT_EQ(events, (std::vector<std::string>{"connecting", "connect"}));

  // This client shares the Wire, and its Connect() overwrites the target. The address names no
  // port, so the one for https is filled in.
  auto secure = Make("https://game.example/api/updates/t/");
  secure->Open();
  EXPECT_TRUE(wire->target.tls);
  EXPECT_EQ(wire->target.port, "443");
  EXPECT_EQ(wire->target.target, "/api/updates/t/?EIO=4&transport=websocket");
}

TEST_F(SocketIoClientTest, AnswersPingsAndDetectsTheirTimeOut) {
  world.SetFrameTime(0.1);
  auto c = Make();
  Connect(*c, 1000, 500);
  // One second without a ping is inside the window of 1000 + 500 ms. By the later IsOpen() check
  // about 2.5 s have passed since the handshake, so the link can be open then only because the
  // ping at 1 s restarted the window.
  world.RunFor(1.0);
  wire->Deliver("2");
  world.Frame();
  EXPECT_EQ(wire->sent, std::vector<std::string>{"3"});
  world.RunFor(1.4); // the window is the interval plus the time-out: 1.5 s after the last ping
  EXPECT_TRUE(c->IsOpen());
  world.Frame();
  EXPECT_EQ(c->state(), SocketState::Closed);
  EXPECT_EQ(events, std::vector<std::string>{"disconnect:ping timeout"});
  EXPECT_TRUE(wire->closed);
}

// The rows are a foreign scheme, text that is no URL and a port above 65535. Open() fails before
// it returns, with no frame run, and reports an error without a disconnect because there was never
// a connection.
TEST_F(SocketIoClientTest, UnusableAddressIsAnError) {
  for (const char *address : {"ftp://h/updates/t/", "not an address", "http://h:99999/updates/t/"}) {
    events.clear();
    auto c = Make(address);
    c->Open();
    EXPECT_EQ(c->state(), SocketState::Closed) << address;
    EXPECT_EQ(events, (std::vector<std::string>{"connecting", "error:unusable socket address"})) << address;
  }
}

// With frames of 0.5 s the 3 s limit falls on the sixth frame. Five have run when the handshake is
// queued, so it arrives in the very frame in which the time runs out.
TEST_F(SocketIoClientTest, ConnectionTimeOutIsAnError) {
  world.SetFrameTime(0.5);
  auto c = Make("http://127.0.0.1:9/updates/t/", 3);
  c->Open();
  world.RunFor(2.5);
  EXPECT_EQ(c->state(), SocketState::Opening);
  wire->Open(); // an Engine.IO session alone does not count: the namespace must answer
  world.Frame();
  EXPECT_EQ(c->state(), SocketState::Closed);
  EXPECT_EQ(events, (std::vector<std::string>{"connecting", "error:timeout"}));
  EXPECT_TRUE(wire->closed);
}

// The handshake and the refusal are read in one poll. A failure before the namespace is joined
// comes as an error event; the same link failing later would be a disconnect.
TEST_F(SocketIoClientTest, RefusedConnectionIsAnErrorWithTheServersMessage) {
  auto c = Make();
  c->Open();
  wire->Open();
  wire->Deliver(R"(44{"message":"unknown token"})");
  world.Frame();
  EXPECT_EQ(c->state(), SocketState::Closed);
  EXPECT_EQ(events, (std::vector<std::string>{"connecting", "error:unknown token"}));
  EXPECT_TRUE(wire->closed);
}

// On an open connection each ending gives exactly one disconnect event with its reason. Even a
// frame that cannot be parsed closes the link and is reported this way, not through the error
// signal.
TEST_F(SocketIoClientTest, LinkEndingsGiveTheirReasons) {
  struct Case {
    const char *name;
    std::function<void(Wire &)> end;
    const char *event;
  };
  const Case cases[] = {
      {"server disconnect", [](Wire &w) { w.Deliver("41"); }, "disconnect:io server disconnect"},
      {"engine close", [](Wire &w) { w.Deliver("1"); }, "disconnect:transport close"},
      {"peer gone", [](Wire &w) { w.End(false); }, "disconnect:transport close"},
      {"link failed", [](Wire &w) { w.End(true); }, "disconnect:transport error"},
      {"garbage", [](Wire &w) { w.Deliver("4{not json"); }, "disconnect:parse error"},
      {"unknown type", [](Wire &w) { w.Deliver("9"); }, "disconnect:parse error"},
  };
  for (const auto &cs : cases) {
    // The previous case left its Wire closed, and a closed one delivers nothing.
    wire = std::make_shared<Wire>();
    auto c = Make();
    Connect(*c);
    cs.end(*wire);
    world.Frame();
    EXPECT_EQ(c->state(), SocketState::Closed) << cs.name;
    EXPECT_EQ(events, std::vector<std::string>{cs.event}) << cs.name;
  }
}

// Covers both directions of the ack id: one chosen by the server and returned by the reply, and
// one chosen by the client and returned by the server.
TEST_F(SocketIoClientTest, EventsAndAcknowledgementsBothWays) {
  auto c = Make();
  Connect(*c);
  std::vector<SocketArgs> got;
  c->On("table.active", [&](const SocketArgs &args, const AckReply &reply) {
    got.push_back(args);
    // The reply is empty when the event carries no id. Of the two events, 425[...] has id 5, so
    // the handler answers it and 435["ok"] is the one frame sent.
    if (reply) {
      reply(SocketArgs::array({"ok"}));
      reply(SocketArgs::array({"twice"})); // a second answer is not sent
    }
  });
  wire->Deliver(R"(42["table.active",1,{"a":2}])");
  wire->Deliver(R"(425["table.active"])");
  wire->Deliver(R"(42["nobody.listens"])");
  world.Frame();
  EXPECT_EQ(got, (std::vector<SocketArgs>{SocketArgs::parse(R"([1,{"a":2}])"), SocketArgs::array()}));
  EXPECT_EQ(wire->sent, std::vector<std::string>{R"(435["ok"])"});

  std::vector<std::string> acks;
  // Emit with a callback returns the id as text, just as it stands in the frame. With an id of 7,
  // for example, the frame would be 427["join-table","T1"] and its answer 437[...].
  auto first = c->Emit("join-table", SocketArgs::array({"T1"}),
                       [&](const SocketArgs &a) { acks.push_back("first" + a.dump()); });
  auto second = c->Emit("leave-table", SocketArgs::array({"T1"}),
                        [&](const SocketArgs &a) { acks.push_back("second" + a.dump()); });
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  EXPECT_TRUE(c->Emit("table-message", SocketArgs::array({{{"message", "hi"}}})));
  EXPECT_EQ(wire->sent[1], "42" + *first + R"(["join-table","T1"])");
  EXPECT_EQ(wire->sent[2], "42" + *second + R"(["leave-table","T1"])");
  EXPECT_EQ(wire->sent[3], R"(42["table-message",{"message":"hi"}])");

  // A removed ack is forgotten at once, so the answer that still comes for it below is ignored. An
  // unknown or non-numeric id gives false and does not throw.
  EXPECT_TRUE(c->RemoveAck(*first));
  EXPECT_FALSE(c->RemoveAck(*first));
  EXPECT_FALSE(c->RemoveAck("not-an-id"));
  wire->Deliver("43" + *first + "[1]");
  wire->Deliver("43" + *second + R"([{"success":true}])");
  wire->Deliver("43" + *second + "[2]"); // answered already
  world.Frame();
  EXPECT_EQ(acks, std::vector<std::string>{R"(second[{"success":true}])"});
  EXPECT_EQ(c->PendingAcks(), 0u);

  // An event nobody listens for is dropped without harm to the link, whether its handler was
  // removed or never set.
  c->Off("table.active");
  wire->Deliver(R"(42["table.active",3])");
  world.Frame();
  EXPECT_EQ(got.size(), 2u);
  EXPECT_TRUE(c->IsOpen());
}

// Emit reports refusal through its return value and queues nothing for later, both before the
// connection opens and after it closes.
TEST_F(SocketIoClientTest, NothingIsSentUnlessOpen) {
  auto c = Make();
  EXPECT_FALSE(c->Emit("x", SocketArgs::array()));
  EXPECT_FALSE(c->Emit("x", SocketArgs::array(), [](const SocketArgs &) {}).has_value());
  Connect(*c);
  c->Close();
  // The transport records nothing once closed, so finding 41 here proves that the disconnect
  // packet goes out before the link is shut.
  EXPECT_EQ(wire->sent, std::vector<std::string>{"41"});
  EXPECT_EQ(events, std::vector<std::string>{"disconnect:io client disconnect"});
  EXPECT_FALSE(c->Emit("x", SocketArgs::array()));
  c->Close();
  EXPECT_EQ(events.size(), 1u);
}

// When the connection ends, waiting callbacks are discarded without being called. A caller that
// must know the outcome needs its own time-out or has to watch the disconnect event.
TEST_F(SocketIoClientTest, PendingAcknowledgementsEndWithTheConnection) {
  auto c = Make();
  Connect(*c);
  int calls = 0;
  auto id = c->Emit("roll-dice", SocketArgs::array(), [&](const SocketArgs &) { ++calls; });
  wire->Deliver("41");
  world.Frame();
  EXPECT_EQ(c->PendingAcks(), 0u);
  EXPECT_FALSE(c->RemoveAck(*id));
  EXPECT_EQ(calls, 0);
}

// Ids must differ between clients too. If each client counted from the same start, both commands
// here would get the same id, and giving up the old one would remove the callback of the new one.
TEST_F(SocketIoClientTest, AnIdKeptFromAnEarlierConnectionNamesNothingOnTheNext) {
  auto c = Make();
  Connect(*c);
  auto old_id = c->Emit("roll-dice", SocketArgs::array(), [](const SocketArgs &) {});
  ASSERT_TRUE(old_id);
  c->Close();

  wire = std::make_shared<Wire>();
  auto d = Make();
  Connect(*d);
  int calls = 0;
  auto id = d->Emit("join-table", SocketArgs::array({"T1"}), [&](const SocketArgs &) { ++calls; });
  ASSERT_TRUE(id);
  EXPECT_NE(*id, *old_id);
  EXPECT_FALSE(d->RemoveAck(*old_id)); // the caller of the earlier command gives up
  wire->Deliver("43" + *id + "[]");
  world.Frame();
  EXPECT_EQ(calls, 1);
}

TEST_F(SocketIoClientTest, BinaryPacketsAreSkippedAndTheLinkStays) {
  auto c = Make();
  Connect(*c);
  std::vector<SocketArgs> got;
  c->On("e", [&](const SocketArgs &args, const AckReply &) { got.push_back(args); });
  // Type 5 is a binary event and the 1 before the dash announces one binary frame, which follows.
  // Both are skipped and the first is logged; the text event after them must still be handled.
  wire->Deliver(R"(451-["e",{"_placeholder":true,"num":0}])");
  wire->DeliverBinary(std::string("\x01\x02", 2));
  wire->Deliver(R"(42["e","after"])");
  world.Frame();
  EXPECT_TRUE(c->IsOpen());
  EXPECT_EQ(got, std::vector<SocketArgs>{SocketArgs::array({"after"})});
  ASSERT_FALSE(world.Errors().empty());
  EXPECT_NE(world.Errors()[0].find("binary attachments are not supported"), std::string::npos)
      << world.Errors()[0];
}

// Too much nesting costs the packet but not the link, unlike text that does not parse. The dropped
// ack leaves its callback pending, since the client never learns which id it was meant for.
TEST_F(SocketIoClientTest, DeeplyNestedPacketsAreDroppedAndTheLinkStays) {
  auto c = Make();
  Connect(*c);
  std::vector<SocketArgs> got;
  c->On("e", [&](const SocketArgs &args, const AckReply &) { got.push_back(args); });
  int acks = 0;
  auto id = c->Emit("roll-dice", SocketArgs::array(), [&](const SocketArgs &) { ++acks; });
  wire->Deliver(R"(42["e",)" + DeepJson() + "]");
  wire->Deliver("43" + *id + "[" + DeepJson() + "]");
  // The event's own array adds a level around its argument, so 127 levels inside it reach the
  // limit of 128 without passing it.
  wire->Deliver(R"(42["e",)" + DeepJson(127) + "]"); // within the bound
  world.Frame();
  EXPECT_TRUE(c->IsOpen());
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(acks, 0);
  EXPECT_EQ(c->PendingAcks(), 1u) << "the command's own time-out reports it";
  ASSERT_EQ(world.Errors().size(), 2u);
  EXPECT_NE(world.Errors()[0].find("nested deeper than 128 levels; the packet was dropped"),
            std::string::npos)
      << world.Errors()[0];
}

// The first argument is converted to the subscribed type before the handler runs. For count, the
// text "seven" and the missing argument each log an error and skip the handler, while 7 reaches
// it; a json subscription takes the object as it is.
TEST_F(SocketIoClientTest, TypedSubscriptionSkipsArgumentsOfTheWrongShape) {
  struct Message {
    std::string a;
    int d = 0;
  };
  auto c = Make();
  Connect(*c);
  std::vector<std::string> seen;
  c->OnFirstArg<nlohmann::json>("private", [&](const nlohmann::json &m) { seen.push_back(m.dump()); });
  c->OnFirstArg<int>("count", [&](const int &n) { seen.push_back(std::to_string(n)); });
  wire->Deliver(R"(42["private",{"a":"x"}])");
  wire->Deliver(R"(42["count","seven"])");
  wire->Deliver(R"(42["count"])");
  wire->Deliver(R"(42["count",7])");
  world.Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{R"({"a":"x"})", "7"}));
  EXPECT_EQ(world.Errors().size(), 2u);
  EXPECT_TRUE(c->IsOpen());
}

// The client is destroyed from inside its own callback while more packets from the same poll are
// waiting. After calling a listener it must therefore check that it still exists before it touches
// a member or handles the next packet.
TEST_F(SocketIoClientTest, ListenersMayDestroyTheClient) {
  auto c = Make();
  c->Connected.Add(&wire, [&] { c.reset(); });
  c->Open();
  wire->Open();
  wire->Deliver("40");
  wire->Deliver(R"(42["e"])");
  world.Frames(3);
  EXPECT_EQ(c, nullptr);

  wire = std::make_shared<Wire>();
  auto d = Make();
  Connect(*d);
  // Here the handler being run belongs to the client it destroys, so the client has to keep the
  // callable alive for the length of the call. The second event must not reach it.
  d->On("e", [&](const SocketArgs &, const AckReply &) { d.reset(); });
  wire->Deliver(R"(42["e"])");
  wire->Deliver(R"(42["e"])");
  world.Frames(2);
  EXPECT_EQ(d, nullptr);
}

// All four packets are read in one poll. The exceptions from the event handler and the ack
// callback are logged, one error each, and the loop goes on, so the second event and the server's
// disconnect are still handled.
TEST_F(SocketIoClientTest, AThrowingListenerCostsNoLaterEventNorTheEndOfTheLink) {
  auto c = Make();
  Connect(*c);
  std::vector<std::string> seen;
  c->On("e", [&](const SocketArgs &args, const AckReply &) {
    seen.push_back(args.dump());
    if (args == SocketArgs::array({1}))
      throw std::runtime_error("bad record");
  });
  int acked = 0;
  auto id = c->Emit("x", SocketArgs::array(), [&](const SocketArgs &) {
    // Counted before the throw, so the count shows that the callback ran once and was not tried
    // again.
    ++acked;
    throw std::runtime_error("bad ack");
  });
  wire->Deliver(R"(42["e",1])");
  wire->Deliver("43" + *id + "[]");
  wire->Deliver(R"(42["e",2])");
  wire->Deliver("41");
  world.Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"[1]", "[2]"}));
  EXPECT_EQ(acked, 1);
  EXPECT_EQ(c->state(), SocketState::Closed);
  EXPECT_EQ(events, std::vector<std::string>{"disconnect:io server disconnect"});
  EXPECT_EQ(world.Errors().size(), 2u);
}

// While the Factory object lives, Socket::Create hands out fakes and the factory lists them. The
// inner block ends its life, and the second half shows that creation then returns to the real
// client.
TEST(SocketFactory, TestsCanHandOutFakes) {
  TestWorld world;
  {
    FakeSocket::Factory fakes;
    SocketOptions options;
    options.auto_connect = false;
    auto s = Socket::Create("http://h/updates/t/", options);
    ASSERT_EQ(fakes.made().size(), 1u);
    EXPECT_EQ(&fakes.last(), s.get());
    // Open() alone does not finish the connection; Accept() plays the server's part.
    s->Open();
    fakes.last().Accept();
    EXPECT_TRUE(s->IsOpen());
  }
  SocketOptions options;
  // Without automatic opening the real client can be created and its type checked with no
  // connection attempt.
  options.auto_connect = false;
  auto real = Socket::Create("http://h/updates/t/", options);
  EXPECT_NE(dynamic_cast<SocketIoClient *>(real.get()), nullptr);
}

} // namespace
