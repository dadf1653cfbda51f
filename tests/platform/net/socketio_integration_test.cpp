// The Socket.IO client against the real Socket.IO 4 server of tests/server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/net/SocketIoClient.h"
#include "support/TestServer.h"
#include "support/TestWorld.h"

namespace {

using platform::net::SocketArgs;
using platform::net::SocketIoClient;
using platform::net::SocketOptions;
using platform::net::SocketState;

// Records the connection events of one client.
struct Link {
  // Turns automatic connecting off and calls Open() last, so all three handlers are attached
  // before the first attempt starts and events holds the complete history, in order.
  explicit Link(std::string address, SocketOptions options = {}) {
    options.auto_connect = false;
    client = std::make_unique<SocketIoClient>(std::move(address), options);
    // The handlers capture this, so a Link has to stay at one address for as long as its client
    // can raise events.
    client->Connected.Add(this, [this] { events.push_back("connect"); });
    client->Disconnected.Add(this, [this](const std::string &r) { events.push_back("disconnect:" + r); });
    client->Error.Add(this, [this](const std::string &e) { events.push_back("error:" + e); });
    client->Open();
  }
  // True as well for a client that never got through, which is why the refusal tests wait on this
  // and not on a disconnect event.
  bool Ended() const { return client->state() == SocketState::Closed; }
  std::unique_ptr<SocketIoClient> client;
  std::vector<std::string> events;
};

class SocketIoIntegration : public ::testing::Test {
protected:
  SocketIoIntegration() {
    // Each frame waits up to 1 ms of real time for I/O, so the manual clock never runs ahead of
    // the real one and the server's timers are kept.
    world.SetFrameTime(0.001);
  }
  // Runs frames until done() holds or the time is up. The result has to be asserted: after a
  // timeout the checks that follow would look at a half-finished exchange.
  bool Until(const std::function<bool()> &done, double seconds = 10) { return world.RunUntil(done, seconds); }

  TestWorld world;
  TestServer server;
};

TEST_F(SocketIoIntegration, ConnectsWithARegisteredToken) {
  server.Register("good-token");
  Link link(server.SocketAddress("good-token"));
  ASSERT_TRUE(Until([&] { return link.client->IsOpen(); }));
  EXPECT_EQ(link.events, std::vector<std::string>{"connect"});
  EXPECT_EQ(server.Connections("good-token"), 1);
}

TEST_F(SocketIoIntegration, RefusedTokenGivesAnErrorAndNoConnect) {
  server.Register("good-token");
  // The address carries a token that was never registered, so the server turns the client away
  // during connecting.
  Link link(server.SocketAddress("other-token"));
  ASSERT_TRUE(Until([&] { return link.Ended(); }));
  EXPECT_EQ(link.events, std::vector<std::string>{"error:unknown token"});
  // Twenty more frames give a late event the chance to show up. The list must still hold the error
  // alone: without a connect there is no disconnect either.
  world.Frames(20);
  EXPECT_EQ(link.events.size(), 1u);
}

TEST_F(SocketIoIntegration, EmitWithAckRoundTrip) {
  server.Register("t");
  server.Reply("join-table", {{{"success", true}, {"table", "T1"}}});
  // The server takes this command but sends no answer, which leaves its acknowledgement open on
  // the client.
  server.Silent("roll-dice");
  Link link(server.SocketAddress("t"));
  ASSERT_TRUE(Until([&] { return link.client->IsOpen(); }));

  std::vector<SocketArgs> acks;
  auto id = link.client->Emit("join-table", SocketArgs::array({"T1"}),
                              [&](const SocketArgs &a) { acks.push_back(a); });
  ASSERT_TRUE(id.has_value());
  auto silent = link.client->Emit("roll-dice", SocketArgs::array({{{"table_id", "T1"}, {"dice_one", 3}}}),
                                  [&](const SocketArgs &a) { acks.push_back(a); });
  ASSERT_TRUE(silent.has_value());
  // Distinct ids are what lets RemoveAck() below drop one waiting callback without touching the
  // other.
  EXPECT_NE(*id, *silent);
  ASSERT_TRUE(Until([&] { return !acks.empty(); }));
  // Both callbacks write into acks, so these extra frames would reveal an answer to the silent
  // command or a second call for the first one.
  world.Frames(50);

  ASSERT_EQ(acks.size(), 1u) << "the silent command is never answered";
  // A callback gets the whole argument list. The server replied with one object, so the list is an
  // array with that object as its single element.
  EXPECT_EQ(acks[0], SocketArgs::parse(R"([{"success":true,"table":"T1"}])"));
  // Two acks were opened and one was answered, which leaves one. RemoveAck() returns true because
  // that one was still waiting.
  EXPECT_EQ(link.client->PendingAcks(), 1u);
  EXPECT_TRUE(link.client->RemoveAck(*silent));
  // The server logged both events in the order they were emitted, each with its arguments still
  // wrapped in an array.
  EXPECT_EQ(server.Received("t"), nlohmann::json::parse(R"([
    {"token":"t","kind":"event","event":"join-table","args":["T1"]},
    {"token":"t","kind":"event","event":"roll-dice","args":[{"table_id":"T1","dice_one":3}]}])"));
}

TEST_F(SocketIoIntegration, ServerEventsArriveInOrderAndAreAcknowledged) {
  server.Register("t");
  Link link(server.SocketAddress("t"));
  ASSERT_TRUE(Until([&] { return link.client->IsOpen(); }));
  std::vector<int> seen;
  // These events are sent without asking for an acknowledgement, so the reply argument is left
  // alone.
  link.client->On("table.active", [&](const SocketArgs &args, const platform::net::AckReply &) {
    seen.push_back(args.at(0).at("d").get<int>());
  });
  link.client->On("private", [&](const SocketArgs &args, const platform::net::AckReply &reply) {
    // The reply converts to true only if the server asked for an acknowledgement. A failure here
    // leaves just the lambda, so the test itself carries on.
    ASSERT_TRUE(reply);
    reply(SocketArgs::array({"got", args.at(0)}));
  });
  for (int i = 0; i < 30; ++i)
    server.Emit("t", "table.active", {{{"a", "sync-id.changed"}, {"d", i}}});
  // The last argument asks for an acknowledgement, which gives the handler above a usable reply.
  server.Emit("t", "private", {"hello"}, true);
  ASSERT_TRUE(Until([&] { return seen.size() == 30; }));
  std::vector<int> expected;
  for (int i = 0; i < 30; ++i)
    expected.push_back(i);
  EXPECT_EQ(seen, expected);
  // The client emits nothing of its own in this test, so the single entry in the server's log is
  // the acknowledgement.
  ASSERT_TRUE(Until([&] { return server.Received("t").size() == 1; }));
  EXPECT_EQ(server.Received("t")[0]["args"], nlohmann::json::parse(R"(["got","hello"])"));
}

TEST_F(SocketIoIntegration, StaysUpAcrossSeveralPingIntervals) {
  // A missing pong would end the link after half a second; the 400 ms leave room for a busy machine.
  server.SetPing(100, 400);
  server.Register("t");
  Link link(server.SocketAddress("t"));
  ASSERT_TRUE(Until([&] { return link.client->IsOpen(); }));
  world.RunFor(1.0); // at least a second of real time: ten pings, each answered in time
  EXPECT_TRUE(link.client->IsOpen());
  EXPECT_EQ(link.events, std::vector<std::string>{"connect"});
  EXPECT_EQ(server.Connections("t"), 1);
}

TEST_F(SocketIoIntegration, SilentServerIsAPingTimeout) {
  // Set before the link is made, because a client learns both times from the opening handshake.
  server.SetPing(100, 400);
  server.Register("t");
  Link link(server.SocketAddress("t"));
  ASSERT_TRUE(Until([&] { return link.client->IsOpen(); }));
  // The frozen server keeps the connection but sends no more pings. The client gives up once
  // interval and timeout have passed, about 100 + 400 = 500 ms after the last ping, well within
  // the wait of Until().
  server.Control("freeze", {{"token", "t"}});
  ASSERT_TRUE(Until([&] { return link.Ended(); }));
  EXPECT_EQ(link.events, (std::vector<std::string>{"connect", "disconnect:ping timeout"}));
}

TEST_F(SocketIoIntegration, DroppedLinksGiveDisconnectWithTheirReason) {
  // Pairs the way the server is told to drop the link with the exact entry expected in the event
  // list.
  struct Case {
    const char *how;
    const char *reason;
  };
  const Case cases[] = {
      {"disconnect", "disconnect:io server disconnect"},
      {"close", "disconnect:transport close"},
      {"terminate", "disconnect:transport close"},
  };
  server.Register("t");
  for (const auto &c : cases) {
    // A new Link for each case, destroyed at the end of the loop body, so every event list starts
    // empty although the token stays the same.
    Link link(server.SocketAddress("t"));
    ASSERT_TRUE(Until([&] { return link.client->IsOpen(); })) << c.how;
    server.Drop("t", c.how);
    ASSERT_TRUE(Until([&] { return link.Ended(); })) << c.how;
    EXPECT_EQ(link.events, (std::vector<std::string>{"connect", c.reason})) << c.how;
  }
}

TEST_F(SocketIoIntegration, KillingTheServerGivesDisconnect) {
  server.Register("t");
  Link link(server.SocketAddress("t"));
  ASSERT_TRUE(Until([&] { return link.client->IsOpen(); }));
  server.Kill();
  ASSERT_TRUE(Until([&] { return link.Ended(); }));
  EXPECT_EQ(link.events, (std::vector<std::string>{"connect", "disconnect:transport close"}));
}

TEST_F(SocketIoIntegration, ClientCloseLeavesTheServer) {
  server.Register("t");
  Link link(server.SocketAddress("t"));
  ASSERT_TRUE(Until([&] { return link.client->IsOpen(); }));
  link.client->Close();
  // Checked without running a frame in between: Close() raises the disconnect event before it
  // returns.
  EXPECT_EQ(link.events, (std::vector<std::string>{"connect", "disconnect:io client disconnect"}));
  // The server hears of the close only through the network, so its count has to be polled.
  ASSERT_TRUE(Until([&] { return server.Connections("t") == 0; }));
}

TEST_F(SocketIoIntegration, NothingListeningIsAnError) {
  RefusingPort nobody;
  Link link(nobody.HttpBase() + "updates/t/");
  ASSERT_TRUE(Until([&] { return link.Ended(); }));
  ASSERT_EQ(link.events.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // rest of the message is left open.
  EXPECT_EQ(link.events[0].rfind("error:", 0), 0u) << link.events[0];
}

// The same set-up with a server that speaks TLS, chosen by the option passed to it.
class SecureSocketIntegration : public ::testing::Test {
protected:
  SecureSocketIntegration() { world.SetFrameTime(0.001); }
  TestWorld world;
  TestServer server{TestServer::Options{true}};
};

TEST_F(SecureSocketIntegration, WssWorksWithTheTestCa) {
  server.Register("t");
  SocketOptions options;
  // Makes the client accept the certificate authority that signed the server's certificate. The
  // next test leaves this out and must fail.
  options.ca_file = server.ca_file();
  Link link(server.SocketAddress("t", true), options);
  ASSERT_TRUE(world.RunUntil([&] { return link.client->IsOpen(); }, 10));
  std::vector<SocketArgs> acks;
  link.client->Emit("echo", SocketArgs::array({1, "two"}), [&](const SocketArgs &a) { acks.push_back(a); });
  ASSERT_TRUE(world.RunUntil([&] { return !acks.empty(); }, 10));
  EXPECT_EQ(acks[0], SocketArgs::parse(R"([1,"two"])"));
}

TEST_F(SecureSocketIntegration, WssFailsOnAnUntrustedCertificate) {
  server.Register("t");
  Link link(server.SocketAddress("t", true)); // the system's trust store does not know the test CA
  ASSERT_TRUE(world.RunUntil([&] { return link.Ended(); }, 10));
  ASSERT_EQ(link.events.size(), 1u);
  // Looks for a part of the message only, so further detail after it does not matter.
  EXPECT_NE(link.events[0].find("error:TLS handshake failed"), std::string::npos) << link.events[0];
  // The token travels inside the encrypted connection, so a failed handshake means the server
  // never saw it.
  EXPECT_EQ(server.Connections("t"), 0);
}

} // namespace
