// The live button opening real video windows at a group table as the app builds it, on a fake video
// engine: the session's pictures reach the windows, the windows land in their slots inside the screen,
// and a broadcaster going offline takes his window away.

#include <string>

#include <gtest/gtest.h>

#include "../table/HeaderWorld.h"
#include "platform/store/Settings.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Controller.h"
#include "platform/ui/CanvasUpdate.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "session/TSocketManager.h"
#include "VideoRig.h"
#include "social/BroadcastingPanel.h"
#include "social/SessionVideoSurfaces.h"
#include "social/UIVideoScreen.h"
#include "social/VideoWindowLayer.h"
#include "support/FakeHttpClient.h"
#include "support/FakeVideoSdk.h"
#include "table/SafeZone.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace {

using namespace header_world;

// The permitted publisher "ann" administers "Friday Night Dice"; the engine is a fake.
struct LiveTable {
  // Taken while the members are initialised, so before the constructor body puts its own settings
  // in place; the destructor hands this copy back so that later tests find what was there before.
  platform::Settings saved = platform::Settings::Current();
  TableWorld w;
  // After the world: it answers in the world's network phase.
  FakeHttpClient http;
  // Borrowed from the built scene, not owned.
  BroadcastingPanel *panel = nullptr;

  // The settings and the fake engine come before the header is built, and the token answers are
  // scripted before ann sits down, so they are ready before a press on the live button can ask for
  // one.
  LiveTable() {
    platform::Settings::SetCurrent(platform::Settings::FromLayers({nlohmann::json{
        {"video", {{"token_url", "https://api.test/videocall/rtc/"}, {"app_id", "0123456789abcdef"},
                   {"broadcaster", "ann"}}}}}));
    FakeVideoSdk::Install();
    UseBuiltHeader(w);
    panel = ScenePanel(w);
    TSocketManager::ins->PlayerDetailObj->screen_name = "ann";
    TSocketManager::ins->PlayerDetailObj->is_publisher = true;
    // One answer for each role, both with the same token. The table's name stands in the path with
    // its spaces escaped, so "Friday Night Dice" must be asked for as Friday%20Night%20Dice to
    // match.
    for (const char *role : {"publisher", "audience"})
      http.Script(std::string("https://api.test/videocall/rtc/Friday%20Night%20Dice/") + role + "/userAccount/ann",
                  FakeHttpClient::Ok(nlohmann::json{{"rtcToken", "tok"}}.dump()));
    Tables record = GroupRecord(false);
    record.isTableAdmin = true;
    SitGroup(w, record);
  }
  // This body runs before the members are destroyed, so the engine is uninstalled while the world
  // and its panel still exist; after it the http client goes before the world it answers in.
  ~LiveTable() {
    FakeVideoSdk::Uninstall();
    platform::Settings::SetCurrent(saved);
  }

  // A real click at the centre of the button, so the same call starts a broadcast and, pressed
  // again, stops it. The frames after it give the token answer and the joining time to be handled.
  void PressLive() {
    w.Click(platform::ui::RectOf(panel->_btnBroadcast->gameObject())->WorldRect().center());
    w.world.Frames(3);
  }
  // Null both when the uid has no entry and when its entry is some other kind of screen.
  UIVideoScreen *Window(std::uint32_t uid) const {
    auto found = panel->VideoScreens().find(uid);
    return found == panel->VideoScreens().end() ? nullptr : dynamic_cast<UIVideoScreen *>(found->second);
  }
  // The canvases are brought up to date first, as the rectangle is only meaningful once the layout
  // has run.
  platform::ui::Rect Place(UIVideoScreen *window) {
    platform::ui::UpdateCanvases(w.world.scene());
    return window->windowRect->WorldRect();
  }
};

// Edges count as inside: a window ending exactly at 1920 or 1080 passes.
bool Inside(platform::ui::Rect r) {
  return r.x >= 0 && r.y >= 0 && r.x + r.width <= 1920 && r.y + r.height <= 1080;
}
// Strict comparisons, so windows that merely touch do not overlap: one from 0 to 384 and one
// starting at 384 are apart.
bool Overlap(platform::ui::Rect a, platform::ui::Rect b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(LiveWindows, GoingLiveShowsTheOwnCameraInAWindowOnTheLayer) {
  LiveTable t;
  ASSERT_EQ(t.panel->_txtLive->text, "Start Broadcast");
  t.PressLive();
  FakeVideoSdk *sdk = FakeVideoSdk::Last();
  ASSERT_NE(sdk, nullptr);
  ASSERT_TRUE(sdk->inChannel);
  EXPECT_EQ(t.panel->_txtLive->text, "Stop Broadcast");
  UIVideoScreen *own = t.Window(sdk->joinedUid);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->gameObject()->parent(), VideoWindowLayer::ins->gameObject());
  // The own window is filed under the joined uid, yet its surface is asked for as 0. Comparing the
  // whole list also shows that no second surface was opened.
  EXPECT_EQ(sdk->CallsStartingWith("CreateVideoSurface"), (std::vector<std::string>{"CreateVideoSurface(0)"}));

  // The fake camera's picture (320 x 180) reaches the window, and keeps coming.
  t.w.world.Frames(2);
  const platform::ui::RawImage *picture = own->videoSurface->picture;
  ASSERT_EQ(picture->pixelWidth(), 320);
  EXPECT_EQ(picture->pixelHeight(), 180);
  EXPECT_TRUE(picture->flipHorizontal);
  // The size would stay the same if the first picture were simply kept, so a changed revision
  // after one more frame is what shows that new pictures arrive.
  const auto before = picture->revision();
  t.w.world.Frame();
  EXPECT_NE(picture->revision(), before);
  EXPECT_EQ(own->txtPublisherName->text, "0");
  // The window takes the picture's 16:9 shape at its small size rather than squeezing it.
  const auto at = t.Place(own);
  EXPECT_FLOAT_EQ(at.width, 384);
  // The width of 384 gives 384 x 180 / 320 = 216 for the picture; the window's chrome is added to
  // that height, not taken from it.
  EXPECT_FLOAT_EQ(at.height, 216 + own->chromeHeight);
  EXPECT_TRUE(Inside(at));

}

TEST(LiveWindows, EveryBroadcasterGetsHisPictureInHisOwnSlotAndLosesItOffline) {
  LiveTable t;
  t.PressLive();
  FakeVideoSdk *sdk = FakeVideoSdk::Last();
  ASSERT_NE(sdk, nullptr);
  UIVideoScreen *own = t.Window(sdk->joinedUid);
  ASSERT_NE(own, nullptr);
  // The engine reports a user in two steps, first the uid and then the name that goes with it.
  for (std::uint32_t uid : {2001u, 2002u, 2003u}) {
    sdk->FireUserJoined(uid);
    sdk->FireUserInfoUpdated(uid, "p" + std::to_string(uid));
  }
  t.w.world.Frames(2);
  ASSERT_EQ(t.panel->VideoScreens().size(), 4u);
  UIVideoScreen *second = t.Window(2001), *third = t.Window(2002), *fourth = t.Window(2003);
  ASSERT_TRUE(second && third && fourth);
  EXPECT_EQ(second->txtPublisherName->text, "p2001");
  // The closing bracket is part of the prefix, so a longer uid beginning with 2001 would not be
  // counted.
  EXPECT_EQ(sdk->CallsStartingWith("CreateVideoSurface(2001)").size(), 1u);
  EXPECT_EQ(second->videoSurface->picture->pixelWidth(), 320);
  EXPECT_FALSE(second->videoSurface->picture->flipHorizontal);

  // The three slots are apart and on the screen; a fourth window shares the first slot.
  const auto a = t.Place(own), b = t.Place(second), c = t.Place(third);
  for (auto r : {a, b, c})
    EXPECT_TRUE(Inside(r)) << r.x << "," << r.y;
  EXPECT_FALSE(Overlap(a, b) || Overlap(a, c) || Overlap(b, c));
  EXPECT_EQ(t.Place(fourth).x, a.x);

  sdk->FireUserOffline(2001);
  t.w.world.Frames(2);
  // Looked up again by uid, since the pointer in second must not be used once the window is gone.
  EXPECT_EQ(t.Window(2001), nullptr);
  EXPECT_EQ(t.panel->VideoScreens().size(), 3u);

  // Stopping takes every window down.
  t.PressLive();
  EXPECT_EQ(t.panel->_txtLive->text, "Start Broadcast");
  EXPECT_TRUE(t.panel->VideoScreens().empty());
  // An empty list in the panel could still leave window objects behind, so the layer itself is
  // searched too.
  EXPECT_TRUE(VideoWindowLayer::ins->gameObject()->GetComponentInChildren<UIVideoScreen>() == nullptr);
}

} // namespace

namespace {

// The admin broadcasting at a table of five, two of them watching, bob broadcasting beside him with
// his volume strip open: written as live_video_windows.png.
TEST(LiveWindows, TheAdminsWindowBesideAJointBroadcastersOnTheTable) {
  LiveTable t;
  GameManager_State_Controller controller;
  controller.ActivePlayers = {"ann", "bob", "cy", "dee", "eve"};
  // Only a plain pointer to a local that is destroyed before the table's world, hence the reset to
  // null at the end of the test.
  GameManager::ins->CurrentController = &controller;
  t.PressLive();
  FakeVideoSdk *sdk = FakeVideoSdk::Last();
  ASSERT_NE(sdk, nullptr);
  UIVideoScreen *own = t.Window(sdk->joinedUid);
  ASSERT_NE(own, nullptr);
  // The panel knows bob by name before the engine reports uid 2001; the user info below ties the
  // two together.
  t.panel->AddUserBroadcaster("bob");
  t.panel->AddPlayerWatching("cy");
  sdk->FireUserJoined(2001);
  sdk->FireUserInfoUpdated(2001, "bob");
  t.w.world.Frames(2);
  UIVideoScreen *bob = t.Window(2001);
  ASSERT_NE(bob, nullptr);
  // Bob and cy make the 2; the five active players without ann herself make the 4.
  EXPECT_EQ(own->txtPublisherName->text, "2/4");
  EXPECT_EQ(bob->txtPublisherName->text, "bob");
  EXPECT_TRUE(bob->Mute_Btn->gameObject()->activeInHierarchy());
  EXPECT_TRUE(bob->button_LeaveQuit->gameObject()->activeInHierarchy());
  EXPECT_FALSE(own->Mute_Btn->gameObject()->activeInHierarchy());
  bob->OnClick_Window();
  t.w.world.Frames(3);
  // Only the writing is checked; the picture is not compared with another.
  ASSERT_TRUE(t.w.Draw(1920, 1080)->WritePng("live_video_windows.png"));
  t.PressLive();
  GameManager::ins->CurrentController = nullptr;
}

} // namespace

namespace {

// An engine surface the test hands frames to by hand.
struct HandSurface : platform::services::VideoSurface {
  std::uint32_t uid;
  bool on = false;
  // Points at a flag in the session, because the surface cannot be asked anything once it is
  // freed.
  bool *gone;
  std::function<void(const platform::services::RgbaFrame &)> listener;
  HandSurface(std::uint32_t u, bool *g) : uid(u), gone(g) {}
  // True only if the surface was switched off and its listener emptied beforehand; either one left
  // over gives false.
  ~HandSurface() override { *gone = !on && !listener; }
  std::uint32_t Uid() const override { return uid; }
  void SetEnable(bool enable) override { on = enable; }
  bool Enabled() const override { return on; }
  void OnFrame(std::function<void(const platform::services::RgbaFrame &)> l) override { listener = std::move(l); }
};

struct HandSession : video_rig::RecHandler {
  // Not owned: the caller of CreateVideoSurface holds the surface, and this is valid only until
  // that caller lets it go.
  HandSurface *last = nullptr;
  bool closedCleanly = false;
  std::vector<std::uint32_t> asked;
  std::unique_ptr<platform::services::VideoSurface> CreateVideoSurface(std::uint32_t u) override {
    asked.push_back(u);
    auto surface = std::make_unique<HandSurface>(u, &closedCleanly);
    last = surface.get();
    return surface;
  }
};

TEST(SessionVideoSurfaces, HandTheNewestWholeFrameAndLetGoOfTheEngineSurface) {
  HandSession session;
  session.uid = 1001;
  SessionVideoSurfaces source;
  EXPECT_EQ(source.OpenSurface(7, false), nullptr) << "no session yet";
  // The source gets a function to ask for the session, so it can exist before there is one. The
  // session is captured by reference and is declared first, so it outlives the source.
  source.session = [&session]() -> IBroadcastHandler * { return &session; };

  auto own = source.OpenSurface(0, true);
  auto bob = source.OpenSurface(7, false);
  ASSERT_TRUE(own && bob);
  EXPECT_EQ(session.asked, (std::vector<std::uint32_t>{1001, 7})) << "the own camera is asked by the own uid";

  bob->SetEnable(true);
  // Bob's surface was opened after the own one, so last is his.
  EXPECT_TRUE(session.last->on);
  EXPECT_EQ(bob->FrameAfter(0), nullptr);
  // Two pixels by one at four bytes each make the 8 bytes. The second frame is handed over before
  // the window reads, so 100 and not 200 must come out.
  platform::services::RgbaFrame frame{2, 1, std::vector<std::uint8_t>(8, 200)};
  session.last->listener(frame);
  frame.pixels.assign(8, 100);
  session.last->listener(frame);
  const VideoFrame *newest = bob->FrameAfter(0);
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(newest->rgba[0], 100);
  EXPECT_EQ(bob->FrameAfter(newest->number), nullptr) << "nothing newer than what the window has";

  // A frame whose bytes do not fill its size is dropped, and the last whole one stays.
  const std::uint64_t seen = newest->number;
  // 4 x 4 needs 64 bytes and gets 8. The next frame's zero bytes do match its zero size, so an
  // empty size has to be refused in its own right.
  session.last->listener(platform::services::RgbaFrame{4, 4, std::vector<std::uint8_t>(8, 1)});
  session.last->listener(platform::services::RgbaFrame{0, 0, {}});
  EXPECT_EQ(bob->FrameAfter(seen), nullptr);

  // The flag started false and only a surface's destructor writes it, so it is read after the
  // window's surface is let go; session.last dangles from here on.
  bob.reset();
  EXPECT_TRUE(session.closedCleanly) << "a closed window's engine surface is off and no longer calls back";
}

} // namespace
