// Snapshots of the video parts on a group table's screen, with the synthetic picture: the admin's own
// window with its watcher count beside a joint broadcaster's window with mute and remove, a collapsed
// window, the conference grid of three named tiles, its set-up panel and the tiles' own switches.
// Written into the build's test folder.

#include <gtest/gtest.h>

#include "VideoRig.h"
#include "platform/ui/CanvasUpdate.h"
#include "social/ConferenceApp.h"
#include "table/HeaderWorld.h"

namespace {

using namespace video_rig;

Tables Group(bool admin) {
  Tables record = header_world::GroupRecord(false);
  record.isTableAdmin = admin;
  record.AdminName = admin ? "ann" : "boss";
  return record;
}

void Sit(table_world::TableWorld &w, bool admin) {
  w.SitGroup(Group(admin),
             table_world::Answer({{"success", true}, {"connected_players", {"bob", "cy", "dee"}}}), admin);
}

// Every shown window lies inside the canvas.
void ExpectInside(table_world::TableWorld &w, UIVideoScreen *window) {
  platform::ui::UpdateCanvases(w.world.scene());
  const auto r = window->windowRect->WorldRect();
  EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= 1920.5f && r.y + r.height <= 1080.5f)
      << window->CurrentUser;
}

void Write(table_world::TableWorld &w, const std::string &name) {
  w.world.Frames(3);
  ASSERT_TRUE(w.Draw(1920, 1080)->WritePng(name + ".png")) << name;
}

struct Windows {
  RecHandler handler;
  RecDevices devices;
  FakeSurfaces surfaces;
  table_world::TableWorld w;

  UIVideoScreen *Open(std::uint32_t uid, const std::string &name, platform::ui::Vector3 at) {
    VideoWindowLayer::ins->surfaceSource = &surfaces;
    UIVideoScreen *window = VideoWindowLayer::ins->NewWindow();
    window->SetupVideoScreen(uid, name, &handler, &devices, at);
    return window;
  }
};

TEST(VideoSnapshots, TheAdminsWindowBesideAJointBroadcasters) {
  Windows s;
  s.surfaces.width = 320;
  s.surfaces.height = 240;
  Sit(s.w, true);
  UIVideoScreen *own = s.Open(1, "ann", {-940, 40, 0});
  own->UpdateVideoScreenSize(1, 4.0f / 3);
  own->ShowViewersCount("2/4");
  UIVideoScreen *bob = s.Open(7, "bob", {-940 + 300, 40, 0});
  bob->UpdateVideoScreenSize(1, 4.0f / 3);
  bob->OnClick_Window();
  s.w.world.Frame();
  bob->videoScreenSettingsGroup->sliderVoiceOutputVolume->set_value(30);
  bob->videoScreenSettingsGroup->OnClick_VoiceOutputButton();
  s.w.world.Frames(2);
  EXPECT_EQ(own->txtPublisherName->text, "2/4");
  EXPECT_TRUE(WindowsRig::Shown(bob->Mute_Btn) && WindowsRig::Shown(bob->button_LeaveQuit));
  ExpectInside(s.w, own);
  ExpectInside(s.w, bob);
  Write(s.w, "video_windows");
}

TEST(VideoSnapshots, ACollapsedWindow) {
  Windows s;
  Sit(s.w, false);
  UIVideoScreen *boss = s.Open(3, "boss", {-940, 40, 0});
  boss->OnClick_VideoON();
  s.w.world.Frames(2);
  EXPECT_FALSE(WindowsRig::Shown(boss->btnZoom));
  ExpectInside(s.w, boss);
  Write(s.w, "video_window_collapsed");
}

// ann in a video call with bob (5) and the admin (6), their pictures playing; none without a view or call.
ConferenceApp *InACall(FakeCallKit &kit, table_world::TableWorld &w) {
  Sit(w, false);
  ConferenceApp *app = ConferenceApp::ins;
  if (app == nullptr)
    return nullptr;
  video_rig::SetUpConference(app);
  w.world.RunFor(1.1); // the tiles' names are kept from a second after the table screen starts
  app->videoToggle->set_isOn(true);
  w.world.Frame();
  FakeCallKit::FakeCall *call = kit.current();
  if (call == nullptr)
    return nullptr;
  call->Accept(5);
  call->Accept(6);
  w.world.Frame();
  call->Message(5, "bob");
  call->Message(6, "boss");
  call->playing = {platform::services::kInvalidConnection, 5, 6};
  w.world.Frames(2);
  return app;
}

TEST(VideoSnapshots, TheConferenceGridOfThreeTiles) {
  FakeCallKit kit;
  table_world::TableWorld w;
  ConferenceApp *app = InACall(kit, w);
  ASSERT_NE(app, nullptr) << "a call of the table's conference view";
  EXPECT_EQ(app->uVideoLayout->children().size(), 3u);
  EXPECT_EQ(app->uVideoLayout->children().front()->name(), "6");
  Write(w, "conference_grid");
}

TEST(VideoSnapshots, TheConferenceSetupPanel) {
  FakeCallKit kit;
  table_world::TableWorld w;
  ConferenceApp *app = InACall(kit, w);
  ASSERT_NE(app, nullptr) << "a call of the table's conference view";
  app->SetupPressed();
  app->videoDropdown->set_value(1);
  EXPECT_TRUE(app->uSetupPanel->activeInHierarchy());
  Write(w, "conference_setup");
}

TEST(VideoSnapshots, TheConferenceTilesSwitches) {
  FakeCallKit kit;
  table_world::TableWorld w;
  ConferenceApp *app = InACall(kit, w);
  ASSERT_NE(app, nullptr) << "a call of the table's conference view";
  app->ChangeMutePressed();
  app->TileVolumePressed(5);
  app->mVideoUiElements.at(6)->toggle_HideUnhide->set_isOn(false);
  EXPECT_TRUE(app->mVideoUiElements.at(5)->toggle_Zoom->gameObject()->activeInHierarchy());
  Write(w, "conference_tile_controls");
}

} // namespace
