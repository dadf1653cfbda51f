// Three video sessions sharing one channel through the test server's registry, as three players'
// clients would: the watcher sees the admin's picture, an invited player who switches to broadcaster
// reaches both, and his leaving reaches them too.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/scene/Component.h"
#include "VideoRig.h"
#include "session/ApiManager.h"
#include "session/TSocketManager.h"
#include "social/BroadcastHandler.h"
#include "support/FakeVideoSdk.h"
#include "support/TestServer.h"
#include "support/TestWorld.h"

namespace {

constexpr const char *kSession = "tok-video-channel";

struct Host : platform::Component {};

// One player's session and the broadcasters it sees.
struct Client {
  std::unique_ptr<BroadcastHandler> handler;
  std::set<std::uint32_t> seen;
  std::map<std::uint32_t, std::string> names;
  bool joined = false;
};

class ChannelAgainstTheServer : public ::testing::Test {
protected:
  void SetUp() override {
    video.emplace(server, true);
    world.SetFrameTime(0.001);
    server.Register(kSession);
    // All three clients share this one session and ApiManager; they differ only in screen name and
    // role.
    world.scene().CreateObject("SocketManager")->AddComponent<TSocketManager>()->PlayerDetailObj->token = kSession;
    api = world.scene().CreateObject("ApiManager")->AddComponent<ApiManager>();
  }
  void TearDown() override {
    // The handlers go first, while the world and the server's video still exist. The frames after
    // that let the world run on without them before the video is taken away.
    clients.clear();
    world.Frames(5);
    video.reset();
  }
  Client &Join(const std::string &name, bool broadcaster) {
    // A map entry keeps its address when others are added, so the reference returned here and the
    // pointer the callbacks capture stay good while later players join. Joining twice under one
    // name would reuse the entry and replace its handler.
    auto &c = clients[name];
    c.handler = std::make_unique<BroadcastHandler>(world.scene().CreateObject(name)->AddComponent<Host>());
    c.handler->TApi = api;
    c.handler->SetScreenName(name);
    c.handler->SetChannelId("Lucky Seven");
    c.handler->SetIsBroadcaster(broadcaster);
    Client *self = &c;
    c.handler->InitEngine([](int, const std::string &) {}, [self](std::uint32_t, const std::string &) { self->joined = true; },
                          [self] { self->joined = false; }, [self](std::uint32_t uid) { self->seen.insert(uid); },
                          [self](std::uint32_t uid) { self->seen.erase(uid); },
                          [self](std::uint32_t uid, const std::string &a) { self->names[uid] = a; });
    c.handler->JoinChannel();
    // EXPECT and not ASSERT, because a fatal assertion returns void and this function returns a
    // Client. A join that times out is therefore reported and the test goes on.
    EXPECT_TRUE(world.RunUntil([self] { return self->joined; }, 10)) << name;
    return c;
  }

  TestServer server;
  TestWorld world;
  std::optional<video_rig::ServerVideo> video;
  ApiManager *api = nullptr;
  std::map<std::string, Client> clients;
};

TEST_F(ChannelAgainstTheServer, BroadcastersReachEveryMemberAndTheirLeavingToo) {
  Client &admin = Join("ann", true);
  Client &watcher = Join("cy", false);
  Client &invited = Join("bob", false);
  const std::uint32_t adminUid = admin.handler->UId();
  // Bob has joined too by now, but as audience, so ann is the one broadcaster cy sees.
  EXPECT_EQ(watcher.seen, (std::set<std::uint32_t>{adminUid}));
  EXPECT_EQ(watcher.handler->GetUserAccount(adminUid), "ann");
  EXPECT_TRUE(admin.seen.empty()); // the audience is not seen

  invited.handler->SwitchWatcherToBroadcaster();
  // The role flag alone is not enough to wait for: the other two sessions learn of bob through
  // their own callbacks. Ann then sees one broadcaster (bob) and cy sees two (ann and bob).
  ASSERT_TRUE(world.RunUntil([&] { return invited.joined && invited.handler->IsBroadcaster() &&
                                          admin.seen.size() == 1 && watcher.seen.size() == 2; },
                             10));
  const std::uint32_t bobUid = invited.handler->UId();
  EXPECT_EQ(admin.seen, (std::set<std::uint32_t>{bobUid}));
  EXPECT_EQ(admin.names[bobUid], "bob");
  EXPECT_EQ(invited.seen, (std::set<std::uint32_t>{adminUid}));

  invited.handler->LeaveChannel();
  // With bob gone ann's set drops from one to none, and cy's from two to one, which is ann.
  ASSERT_TRUE(world.RunUntil([&] { return admin.seen.empty() && watcher.seen.size() == 1; }, 10));
  // Both publisher and audience tokens were asked for by role.
  int publisher = 0, audience = 0;
  // The conditional yields the counter itself, so the addition changes the chosen one. Four
  // requests are expected: ann as publisher, cy and bob as audience, then bob again as publisher
  // after his switch.
  for (const auto &r : server.Query("video-received"))
    (r["role"] == "publisher" ? publisher : audience) += 1;
  EXPECT_EQ(publisher, 2);
  EXPECT_EQ(audience, 2);
}

} // namespace
