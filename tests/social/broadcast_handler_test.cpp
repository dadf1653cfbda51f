// The video-call session on a fake engine: the engine's set-up, joins and leaves as call sequences, the
// token request (its address, header, time-out and failures), role switches and renewals.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Component.h"
#include "social/BroadcastHandler.h"
#include "table/UIManager.h"
#include "VideoRig.h"

namespace {

using video_rig::VideoRig;
using Lines = std::vector<std::string>;

// Each test drives one BroadcastHandler against a fake engine that records its calls as text
// lines, and compares those lists whole or by prefix. The handler's six callbacks write into a
// second list of lines, so what the engine was told and what the panel hears are checked apart.
// Token answers are scripted on the rig's fake HTTP client before a join asks for them. Requests,
// answers and join events move on with the world's frames, so a test acts, runs a few frames and
// then looks.
struct Host : platform::Component {};

struct HandlerTest : ::testing::Test {
  TestWorld world;
  VideoRig rig{world};
  Host *host = world.scene().CreateObject("Live")->AddComponent<Host>();
  UIManager *hub = world.scene().CreateObject("Table")->AddComponent<UIManager>();
  // Declared after the world and the rig, so it is destroyed before the scene and the services it
  // works with.
  std::unique_ptr<BroadcastHandler> handler;
  FakeVideoSdk *sdk = nullptr;
  Lines seen;

  // The names go in before InitEngine because the engine's set-up already registers the local
  // account: the expected call list ends with "ann" although no join has been made.
  void SetUp() override {
    hub->CurrentTableDetail = Tables{};
    handler = std::make_unique<BroadcastHandler>(host);
    sdk = FakeVideoSdk::Last();
    handler->TApi = rig.api;
    handler->SetScreenName("ann");
    handler->SetChannelId("Lucky Seven");
    // The order of the callbacks is error, joined, left, user joined, user offline, user info.
    // Each one turns its arguments into a single line, so a test can compare a whole sequence of
    // events at once.
    handler->InitEngine(
        [this](int code, const std::string &m) { seen.push_back("error(" + std::to_string(code) + "," + m + ")"); },
        [this](std::uint32_t uid, const std::string &ch) { seen.push_back("joined(" + std::to_string(uid) + "," + ch + ")"); },
        [this] { seen.push_back("left"); },
        [this](std::uint32_t uid) { seen.push_back("user(" + std::to_string(uid) + ")"); },
        [this](std::uint32_t uid) { seen.push_back("offline(" + std::to_string(uid) + ")"); },
        [this](std::uint32_t uid, const std::string &a) { seen.push_back("info(" + std::to_string(uid) + "," + a + ")"); });
  }

  // The address is fixed to channel "Lucky Seven" in its encoded form and to account "ann". A test
  // that changes either name needs an address of its own.
  void Script(const std::string &role, const std::string &token) {
    rig.http.Script(VideoRig::TokenUrl("Lucky%20Seven/" + role + "/userAccount/ann"),
                    FakeHttpClient::Ok(VideoRig::TokenBody(token)));
  }
  // The role is set before JoinChannel because it is part of the token's address: with the wrong
  // role the scripted answer would not be found. Three frames let the request, its answer and the
  // join event pass.
  void Join(bool broadcaster, const std::string &token = "tok-1") {
    Script(broadcaster ? "publisher" : "audience", token);
    handler->SetIsBroadcaster(broadcaster);
    handler->JoinChannel();
    world.Frames(3);
  }
};

// The whole list is compared, so an added, dropped or reordered set-up call fails. Nothing is
// cleared first, which means the list starts with the first call the engine ever got.
TEST_F(HandlerTest, SetsTheEngineUpForLandscapeLiveBroadcasting) {
  EXPECT_EQ(sdk->calls(), (Lines{"Initialize(0123456789abcdef0123456789abcdef)", "SetChannelProfile(1)",
                                 "SetVideoProfile(30,false)",
                                 "SetVideoEncoderConfiguration(640x360@30,min -1,bitrate 0,min 1,orientation 1,"
                                 "degradation 1,mirror 0)",
                                 "RegisterLocalUserAccount(0123456789abcdef0123456789abcdef,ann)"}));
  handler->DisposeEngine();
  EXPECT_EQ(sdk->calls().back(), "Dispose()");
}

// Both roles run on the same handler, so the second pass also shows that a join after a leave asks
// for a new token and does not reuse the first one.
TEST_F(HandlerTest, JoinsInItsRoleWithATokenFetchedForThatRole) {
  struct Case {
    bool broadcaster;
    const char *role;
    const char *path;
  };
  for (const Case c : {Case{true, "SetClientRole(1)", "publisher"}, Case{false, "SetClientRole(2)", "audience"}}) {
    sdk->ClearCalls();
    seen.clear();
    Join(c.broadcaster, std::string("tok-") + c.path);
    // The role, the media and the device managers come before the join itself. The join carries
    // the channel name as typed, with its blank; the encoded form belongs to the token address
    // alone.
    EXPECT_EQ(sdk->calls(), (Lines{c.role, "EnableAudio()", "EnableVideo()", "EnableVideoObserver()",
                                   "CreateAudioRecordingDeviceManager()", "CreateVideoDeviceManager()",
                                   std::string("JoinChannelWithUserAccount(tok-") + c.path + ",Lucky Seven,ann)"}))
        << c.path;
    const auto &request = rig.http.last();
    // A blank cannot travel raw in a request path.
    EXPECT_EQ(request.url, VideoRig::TokenUrl(std::string("Lucky%20Seven/") + c.path + "/userAccount/ann"));
    EXPECT_EQ(request.timeout_seconds, 50);
    EXPECT_EQ(request.headers, (std::vector<std::pair<std::string, std::string>>{
                                   {"Authorization", "Bearer session-secret"}}));
    // The uid is read back from the handler, so the test does not depend on the number the fake
    // engine hands out.
    EXPECT_EQ(seen, (Lines{"joined(" + std::to_string(handler->UId()) + ",Lucky Seven)"})) << c.path;
    EXPECT_EQ(handler->Token(), std::string("tok-") + c.path);
    // The leave gets two frames to deliver its event before the next role starts; the clearing at
    // the top of the loop then drops its traces.
    handler->LeaveChannel();
    world.Frames(2);
  }
}

// A slash inside a name becomes %2F and a blank %20, while dots stay. Unencoded, "../admin" would
// add path segments and change which address is asked. No answer is scripted, as the request alone
// is looked at after one frame.
TEST_F(HandlerTest, AccountAndChannelArePercentEncoded) {
  handler->SetScreenName("a/b c");
  handler->SetChannelId("../admin");
  handler->JoinChannel();
  world.Frame();
  ASSERT_EQ(rig.http.requests().size(), 1u);
  EXPECT_EQ(rig.http.last().url, VideoRig::TokenUrl("..%2Fadmin/audience/userAccount/a%2Fb%20c"));
}

// All the bad answers must end alike: one error line with code -1000 and the fixed message, and no
// join call on the engine.
TEST_F(HandlerTest, AFailedOrUnreadableTokenEndsTheJoinThroughTheErrorCallback) {
  struct Case {
    const char *what;
    platform::net::HttpResponse answer;
  };
  // The refused answer carries a well-formed token in its body, so it fails this test if the body
  // is read without regard to the status. The other rows reach the engine's door with no answer,
  // no JSON, or no usable rtcToken string.
  const Case cases[] = {
      {"refused", FakeHttpClient::Status(403, VideoRig::TokenBody("leaked"))},
      {"unreachable", FakeHttpClient::Unreachable()},
      {"garbage", FakeHttpClient::Ok("<html>oops</html>")},
      {"wrong type", FakeHttpClient::Ok(R"({"rtcToken": 17})")},
      {"empty token", FakeHttpClient::Ok(R"({"rtcToken": ""})")},
      {"no token", FakeHttpClient::Ok(R"({"token": "x"})")},
  };
  for (const Case &c : cases) {
    seen.clear();
    sdk->ClearCalls();
    world.ClearLog();
    // An earlier token is planted so that falling back to it would show up as a join call.
    handler->SetToken("old-token");
    rig.http.Script(VideoRig::TokenUrl("Lucky%20Seven/audience/userAccount/ann"), c.answer);
    handler->JoinChannel();
    world.Frames(3);
    EXPECT_EQ(seen, (Lines{"error(-1000," + std::string(BroadcastHandler::TokenFailedMessage) + ")"})) << c.what;
    EXPECT_TRUE(sdk->CallsStartingWith("JoinChannel").empty()) << c.what;
    for (const auto &line : world.Log())
      EXPECT_EQ(line.text.find("leaked"), std::string::npos) << c.what;
  }
}

TEST_F(HandlerTest, AStalledTokenServerTimesOutAfterFiftySeconds) {
  handler->JoinChannel();
  world.RunFor(49.9);
  EXPECT_TRUE(seen.empty());
  world.RunFor(0.2);
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_TRUE(sdk->CallsStartingWith("JoinChannel").empty());
}

// Media and devices are let go before the channel is left, and the exact list pins that order. One
// frame is run before the left callback is looked for.
TEST_F(HandlerTest, LeavingStopsTheMediaAndReleasesTheDevices) {
  Join(false);
  sdk->ClearCalls();
  seen.clear();
  handler->LeaveChannel();
  EXPECT_EQ(sdk->calls(), (Lines{"DisableAudio()", "DisableVideo()", "DisableVideoObserver()",
                                 "ReleaseAudioRecordingDeviceManager()", "ReleaseVideoDeviceManager()",
                                 "LeaveChannel()"}));
  world.Frame();
  EXPECT_EQ(seen, (Lines{"left"}));
}

TEST_F(HandlerTest, ARoleSwitchLeavesWaitsForTheLeaveEventAndJoinsOnce) {
  Join(false, "tok-audience");
  // The publisher's answer is scripted ahead, since the handler asks for it by itself once the
  // leave event has come.
  Script("publisher", "tok-publisher");
  sdk->answersJoins = false;
  sdk->ClearCalls();
  handler->SwitchWatcherToBroadcaster();
  world.Frames(3);
  // The role flips at once, but the join waits: three frames pass without one until the leave
  // event is fired by hand.
  EXPECT_TRUE(handler->IsBroadcaster());
  EXPECT_EQ(sdk->CallsStartingWith("JoinChannel"), Lines{});
  sdk->FireLeave();
  world.Frames(3);
  EXPECT_EQ(sdk->CallsStartingWith("SetClientRole"), Lines{"SetClientRole(1)"});
  EXPECT_EQ(sdk->CallsStartingWith("JoinChannel"), Lines{"JoinChannelWithUserAccount(tok-publisher,Lucky Seven,ann)"});
  // A second leave event is an ordinary leave.
  sdk->FireLeave();
  world.Frames(3);
  EXPECT_EQ(sdk->CallsStartingWith("JoinChannel").size(), 1u);

  // And back, by the same way.
  Script("audience", "tok-audience-2");
  sdk->ClearCalls();
  // The way back fires the leave event straight after the switch, with no frame between, and must
  // still give a single join with the new audience token.
  handler->SwitchBroadcasterToWatcher();
  sdk->FireLeave();
  world.Frames(3);
  EXPECT_EQ(sdk->CallsStartingWith("JoinChannel"), Lines{"JoinChannelWithUserAccount(tok-audience-2,Lucky Seven,ann)"});
}

// The role flag alone would prove little, since a switch away and back also ends at true. The
// empty call list shows that neither switch started a leave. StopBeingBroadcaster clears the flag
// even for the admin, without touching the engine.
TEST_F(HandlerTest, TheTableAdminKeepsHisRole) {
  hub->CurrentTableDetail->isTableAdmin = true;
  Join(true);
  sdk->ClearCalls();
  handler->SwitchBroadcasterToWatcher();
  handler->SwitchWatcherToBroadcaster();
  EXPECT_TRUE(handler->IsBroadcaster());
  EXPECT_TRUE(sdk->calls().empty());
  handler->StopBeingBroadcaster();
  EXPECT_FALSE(handler->IsBroadcaster());
  EXPECT_TRUE(sdk->calls().empty());
}

// The expiry event makes the handler fetch a new token and hand that one to the engine.
TEST_F(HandlerTest, RenewsWithAFreshTokenAndNeverWithAnOldOne) {
  Join(true, "tok-1");
  Script("publisher", "tok-2");
  sdk->FireTokenWillExpire("tok-1");
  world.Frames(3);
  EXPECT_EQ(sdk->CallsStartingWith("RenewToken"), Lines{"RenewToken(tok-2)"});

  // The same address now fails. The renewal count stays at 1, because the calls are not cleared in
  // between, and the handler keeps "tok-2".
  rig.http.Script(VideoRig::TokenUrl("Lucky%20Seven/publisher/userAccount/ann"), FakeHttpClient::Unreachable());
  sdk->FireTokenWillExpire("tok-2");
  world.Frames(3);
  EXPECT_EQ(sdk->CallsStartingWith("RenewToken").size(), 1u);
  EXPECT_EQ(handler->Token(), "tok-2");
}

// No frame runs between firing and checking, so these events must reach the callbacks directly. An
// account the engine does not know, here uid 99, gives the UnknownAccount text.
TEST_F(HandlerTest, ForwardsTheEngineEventsToThePanel) {
  Join(true);
  seen.clear();
  sdk->FireUserJoined(7);
  sdk->FireUserInfoUpdated(7, "bob");
  sdk->FireUserOffline(7);
  sdk->FireError(17, "refused");
  EXPECT_EQ(seen, (Lines{"user(7)", "info(7,bob)", "offline(7)", "error(17,refused)"}));
  EXPECT_EQ(handler->GetUserAccount(99), BroadcastHandler::UnknownAccount);
}

TEST_F(HandlerTest, MicrophoneAndCameraActOnTheLocalStreamsOnly) {
  Join(true);
  struct Case {
    std::function<void()> act;
    Lines calls;
  };
  // The rows run in order on one handler. Volume 0 also mutes the stream; 500 first unmutes it and
  // is then held to 400. The two switches take opposite flags: true mutes the audio, while true
  // lets the video through.
  const Case cases[] = {
      {[&] { handler->AdjustRecordingSignalVolume(0); }, {"AdjustRecordingSignalVolume(0)", "MuteLocalAudioStream(true)"}},
      {[&] { handler->AdjustRecordingSignalVolume(500); }, {"MuteLocalAudioStream(false)", "AdjustRecordingSignalVolume(400)"}},
      {[&] { handler->AdjustUserPlaybackSignalVolume(9, 30); }, {"AdjustUserPlaybackSignalVolume(9,30)"}},
      {[&] { handler->MuteUnmuteAudio(true); }, {"MuteLocalAudioStream(true)"}},
      {[&] { handler->MuteUnmuteVideo(false); }, {"MuteLocalVideoStream(true)"}},
      {[&] { handler->MuteUnmuteVideo(true); }, {"MuteLocalVideoStream(false)"}},
  };
  for (const Case &c : cases) {
    sdk->ClearCalls();
    c.act();
    EXPECT_EQ(sdk->calls(), c.calls);
  }
}

// Before the join there is no list at all. Afterwards the default entry stands in front of the
// engine's own, so one microphone gives a list of two.
TEST_F(HandlerTest, DeviceListsStartWithTheDefaultAndNeedTheChannel) {
  sdk->recordingDevices = std::vector<platform::services::VideoDevice>{{"USB mic", "mic-2"}};
  sdk->videoDevices = std::vector<platform::services::VideoDevice>{{"Webcam", "cam-2"}};
  EXPECT_FALSE(handler->GetRecordingDevices());
  Join(true);
  const auto mics = handler->GetRecordingDevices();
  ASSERT_TRUE(mics);
  ASSERT_EQ(mics->size(), 2u);
  EXPECT_EQ((*mics)[0].deviceName, "[Default]");
  EXPECT_EQ((*mics)[0].deviceId, "mic-default");
  EXPECT_EQ((*mics)[1].deviceId, "mic-2");
  EXPECT_EQ(handler->GetVideoDevices()->front().deviceId, "cam-default");
  // Index 1 is the first device the engine listed, as index 0 is the default.
  handler->SetVideoDevice((*handler->GetVideoDevices())[1]);
  EXPECT_EQ(sdk->calls().back(), "SetVideoDevice(cam-2)");
  // When the engine gives no list, the result is empty too, not a list holding the default alone.
  sdk->recordingDevices.reset();
  EXPECT_FALSE(handler->GetRecordingDevices());
}

} // namespace
