// The channel token against the loopback server: the request a join makes (its path with the channel
// and account encoded, the session's bearer header) and how a refused, unreadable or stalled answer
// ends the join.

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/scene/Component.h"
#include "VideoRig.h"
#include "session/ApiManager.h"
#include "session/TSocketManager.h"
#include "social/BroadcastHandler.h"
#include "support/FakeVideoSdk.h"
#include "support/TestServer.h"
#include "support/TestWorld.h"

namespace {

using nlohmann::json;
constexpr const char *kSession = "tok-video-32";

struct Host : platform::Component {};

class TokenAgainstTheServer : public ::testing::Test {
protected:
  void SetUp() override {
    video.emplace(server, false);
    world.SetFrameTime(0.001);
    server.Register(kSession);
    auto *sockets = world.scene().CreateObject("SocketManager")->AddComponent<TSocketManager>();
    sockets->PlayerDetailObj->token = kSession;
    auto *api = world.scene().CreateObject("ApiManager")->AddComponent<ApiManager>();
    handler = std::make_unique<BroadcastHandler>(world.scene().CreateObject("Live")->AddComponent<Host>());
    // Read once the handler exists, and kept as a plain pointer that Joined() uses for the rest of
    // the test.
    sdk = FakeVideoSdk::Last();
    handler->TApi = api;
    handler->SetScreenName("ann b");
    handler->SetChannelId("Lucky Seven");
    handler->SetIsBroadcaster(true);
    // Only the error code is kept, and a later error overwrites an earlier one. The other
    // callbacks are empty because these tests judge a join by the calls the SDK recorded.
    handler->InitEngine([this](int code, const std::string &) { error = code; }, [](std::uint32_t, const std::string &) {},
                        [] {}, [](std::uint32_t) {}, [](std::uint32_t) {}, [](std::uint32_t, const std::string &) {});
  }
  void TearDown() override {
    // The handler goes before the video it was set up against.
    handler.reset();
    video.reset();
  }
  // Looks at every recorded call so far, so once a join has reached the SDK this stays true for
  // the rest of the test.
  bool Joined() const { return !sdk->CallsStartingWith("JoinChannelWithUserAccount").empty(); }

  TestServer server;
  TestWorld world;
  std::optional<video_rig::ServerVideo> video;
  std::unique_ptr<BroadcastHandler> handler;
  FakeVideoSdk *sdk = nullptr;
  // Empty means that no error was reported, which a plain int could not tell from a code of 0.
  std::optional<int> error;
};

TEST_F(TokenAgainstTheServer, AJoinUsesTheTokenFetchedWithTheSessionsBearer) {
  handler->JoinChannel();
  // Waiting for either outcome lets a failed join end the wait at once; the comparison below then
  // shows that no join was made.
  ASSERT_TRUE(world.RunUntil([&] { return Joined() || error; }, 10));
  EXPECT_EQ(sdk->CallsStartingWith("JoinChannelWithUserAccount"),
            (std::vector<std::string>{"JoinChannelWithUserAccount(rtc-publisher-1,Lucky Seven,ann b)"}));
  const json seen = server.Query("video-received");
  // Fatal, because reading element 0 of a const empty array below would be undefined.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0]["channel"], "Lucky Seven");
  EXPECT_EQ(seen[0]["role"], "publisher");
  EXPECT_EQ(seen[0]["tokenType"], "userAccount");
  EXPECT_EQ(seen[0]["account"], "ann b");
  EXPECT_EQ(seen[0]["authorization"], std::string("Bearer ") + kSession);
}

TEST_F(TokenAgainstTheServer, ARefusedOrUnreadableAnswerEndsTheJoin) {
  for (const char *mode : {"fail", "garbage"}) {
    // Without this the second pass would find the first pass's code and stop waiting before its
    // own answer came.
    error.reset();
    server.Control("video-token", {{"mode", mode}, {"status", 503}});
    handler->JoinChannel();
    ASSERT_TRUE(world.RunUntil([&] { return error.has_value(); }, 10)) << mode;
    EXPECT_EQ(*error, BroadcastHandler::TokenFailedCode) << mode;
    // The recorded calls are not cleared between passes, so this also confirms that the earlier
    // mode made no join.
    EXPECT_FALSE(Joined()) << mode;
  }
}

TEST_F(TokenAgainstTheServer, AStalledTokenServerEndsTheJoinAfterFiftySeconds) {
  server.Control("video-token", {{"mode", "stall"}});
  handler->JoinChannel();
  // The request must have reached the server before the clock is sped up, so that what is timed
  // below is the wait for the answer.
  ASSERT_TRUE(world.RunUntil([&] { return server.Query("video-received").size() == 1; }, 10));
  world.SetFrameTime(1);
  // 45 seconds stay short of the fifty-second limit; the ten below bring the wait to at least 55,
  // past it.
  world.RunFor(45);
  EXPECT_FALSE(error.has_value());
  world.RunFor(10);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, BroadcastHandler::TokenFailedCode);
  EXPECT_FALSE(Joined());
}

} // namespace
