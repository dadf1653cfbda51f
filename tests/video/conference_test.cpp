// The conference view on a recording call kit: joining and leaving with the switches, the calls it makes,
// the tiles and their names, the admin's tile first, failures that leave no tile, frames into the tiles
// and the grid's cells, and what the switches say where no kit exists.

#include <gtest/gtest.h>

#include <algorithm>

#include "VideoRig.h"
#include "app/TableScreen.h"
#include "app/VideoWindows.h"
#include "platform/store/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIObject.h"
#include "social/ConferenceApp.h"
#include "social/ConferenceController.h"
#include "support/FakeCallKit.h"
#include "support/TestWorld.h"
#include "table/UIManager.h"

namespace {

using platform::services::CallEventType;
using platform::services::kInvalidConnection;
using Calls = std::vector<std::string>;

// The table screen's video parts on their own, for table "T1" of admin "boss"; the own player is "ann".
struct ConferenceRig {
  explicit ConferenceRig(bool withKit = true) {
    if (withKit)
      kit = std::make_unique<FakeCallKit>();
    platform::Settings::SetCurrent(platform::Settings::FromLayers(
        {{{"conference",
           {{"signaling_url", "wss://signal.test/rooms"}, {"ice_server", "stun:ice.test:3478"}}}}}));
    root = platform::ui::CreateUIObject(world.scene(), "Canvas", nullptr);
    root->AddComponent<platform::ui::Canvas>();
    platform::GameObject *table = world.scene().CreateObject("Table");
    velmora::app::TableScreen screen;
    screen.hub = table->AddComponent<UIManager>();
    app = screen.hub->ConferanceController = table->AddComponent<ConferenceApp>();
    screen.footer = platform::ui::CreateUIObject("FooterPanel", root);
    velmora::app::BuildLiveVideoViews(screen, root);
    controller = table->GetComponent<ConferenceController>();
    world.Frame();
    video_rig::SetUpConference(app);
    world.RunFor(1.1); // the controller listens a second after it starts
  }
  ~ConferenceRig() { platform::Settings::SetCurrent(platform::Settings()); }

  FakeCallKit::FakeCall *Join() {
    app->audioToggle->set_isOn(true);
    world.Frame();
    return kit->current();
  }
  // The tiles' names in grid order.
  Calls Tiles() {
    Calls out;
    for (platform::GameObject *child : app->uVideoLayout->children())
      if (!child->destroyed())
        out.push_back(child->name() + ":" + child->GetComponent<VideoData>()->txt_Username->text);
    return out;
  }

  std::unique_ptr<FakeCallKit> kit;
  TestWorld world;
  platform::GameObject *root = nullptr;
  ConferenceApp *app = nullptr;
  ConferenceController *controller = nullptr;
};

TEST(Conference, JoiningWithAudioMakesTheCallAndPressingAgainLeaves) {
  ConferenceRig rig;
  FakeCallKit::FakeCall *call = rig.Join();
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(rig.kit->calls, (Calls{"InitFactory()", "CreateCall(wss://signal.test/rooms)",
                                   "SetLoudspeaker(on)", "Configure(audio on, video off, Fake Camera)",
                                   "Send(ann)", "Send(ann)", "Send(ann)", "Listen(T1)"}));
  EXPECT_EQ(call->network.iceServers, (Calls{"stun:ice.test:3478"}));
  EXPECT_TRUE(call->network.isConference);
  EXPECT_EQ(rig.Tiles(), (Calls{"-1:ann"}));
  EXPECT_TRUE(rig.app->view->activeSelf());
  // The switches rest half a second after each use.
  EXPECT_FALSE(rig.app->audioToggle->interactable);
  rig.world.RunFor(0.5);
  EXPECT_TRUE(rig.app->audioToggle->interactable);

  rig.kit->calls.clear();
  rig.app->audioToggle->set_isOn(false);
  rig.world.Frame();
  EXPECT_EQ(rig.kit->calls, (Calls{"Dispose()"}));
  EXPECT_TRUE(rig.Tiles().empty());
  EXPECT_FALSE(rig.controller->ConferanceOn);
}

TEST(Conference, TilesAreNamedWhenTheirNameArrivesAndTheAdminsComesFirst) {
  ConferenceRig rig;
  FakeCallKit::FakeCall *call = rig.Join();
  call->Accept(5);
  call->Accept(6);
  rig.world.Frame();
  EXPECT_EQ(rig.Tiles(), (Calls{"-1:ann", "5:", "6:"})) << "a tile without a name shows none, never \"-\"";
  call->Message(5, "bob");
  call->Message(6, "boss");
  rig.world.Frame();
  EXPECT_EQ(rig.Tiles(), (Calls{"6:boss", "-1:ann", "5:bob"}));
  rig.controller->UpdateAll();
  EXPECT_EQ(rig.Tiles(), (Calls{"6:boss", "-1:ann", "5:bob"}));
  EXPECT_EQ(rig.app->ConnectionCount(), 2);
  // Names from peers show as sent.
  call->Message(5, "<b>bo</b>");
  rig.world.Frame();
  EXPECT_EQ(rig.Tiles()[2], "5:<b>bo</b>");
  EXPECT_FALSE(rig.app->mVideoUiElements[5]->txt_Username->richText);

  call->End(5);
  rig.world.Frame();
  EXPECT_EQ(rig.Tiles(), (Calls{"6:boss", "-1:ann"}));
  std::vector<std::string> kept;
  for (const auto &entry : rig.controller->videoData)
    kept.push_back(entry.videoID + ":" + entry.screen_Name);
  EXPECT_EQ(kept, (Calls{"-1:ann", "6:boss"}));
}

TEST(Conference, AFailedConnectionOrListeningLeavesNoTile) {
  for (CallEventType failure : {CallEventType::ConnectionFailed, CallEventType::ListeningFailed}) {
    ConferenceRig rig;
    FakeCallKit::FakeCall *call = rig.Join();
    call->Accept(5);
    rig.world.Frame();
    call->Fail(failure);
    rig.world.Frame();
    EXPECT_TRUE(rig.Tiles().empty());
    EXPECT_EQ(rig.kit->live.size(), 0u) << "the failed call is given up";
    EXPECT_TRUE(rig.controller->videoData.empty());
    EXPECT_EQ(rig.kit->calls.back(), "Dispose()");
  }
}

TEST(Conference, FramesFillTheTilesAndSizeTheGridCells) {
  ConferenceRig rig;
  FakeCallKit::FakeCall *call = rig.Join();
  call->Accept(5);
  call->playing = {kInvalidConnection, 5};
  rig.world.Frames(2);
  VideoData *own = rig.app->mVideoUiElements[kInvalidConnection].get();
  VideoData *peer = rig.app->mVideoUiElements[5].get();
  ASSERT_TRUE(own && peer);
  EXPECT_TRUE(peer->texture);
  EXPECT_FALSE(peer->noPicture->activeSelf());
  EXPECT_TRUE(peer->image->gameObject()->activeSelf());
  EXPECT_EQ(peer->image->pixelWidth(), 160);
  EXPECT_FALSE(peer->image->flipHorizontal);
  EXPECT_TRUE(own->image->flipHorizontal) << "the own camera shows as in a looking glass";
  // 160 x 120 into the scene's 206 x 116 cell: as tall as it may be, with the name strip under it.
  EXPECT_FLOAT_EQ(rig.app->_uGridLayout->cellSize.x, 154);
  EXPECT_FLOAT_EQ(rig.app->_uGridLayout->cellSize.y, 116 + 41);
  // A wide picture is as wide as the cell.
  rig.app->GetLiveScreenSize(1600, 400, false);
  EXPECT_FLOAT_EQ(rig.app->_uGridLayout->cellSize.x, 206);
  EXPECT_FLOAT_EQ(rig.app->_uGridLayout->cellSize.y, 51 + 41);
  // Frames without a size leave the cells as they are.
  for (auto [w, h] : {std::pair{0, 120}, std::pair{160, 0}, std::pair{0, 0}})
    rig.app->GetLiveScreenSize(w, h, true);
  EXPECT_FLOAT_EQ(rig.app->_uGridLayout->cellSize.x, 206);
}

TEST(Conference, TheSwitchesShowOnlyAtSharedTablesThatAreNotLive) {
  ConferenceRig rig;
  struct Case {
    bool isPrivate, live, shown;
  };
  for (const Case c : {Case{true, false, false}, Case{false, true, false}, Case{false, false, true}}) {
    rig.app->Init_ConferenceObj(c.isPrivate, false, c.live, false);
    EXPECT_EQ(rig.app->audioToggle->gameObject()->activeSelf(), c.shown);
    EXPECT_EQ(rig.app->videoToggle->gameObject()->activeSelf(), c.shown);
  }
}

TEST(Conference, ALongRoomNameIsCutBeforeListening) {
  ConferenceRig rig;
  rig.app->RoomName = std::string(300, 'r');
  rig.Join();
  EXPECT_EQ(rig.kit->calls.back(), "Listen(" + std::string(256, 'r') + ")");
}

TEST(Conference, WithoutAKitTheSwitchesSaySoAndStayUsable) {
  ConferenceRig rig(false);
  for (int press = 0; press < 2; ++press) {
    rig.app->audioToggle->set_isOn(true);
    rig.world.Frame();
    EXPECT_FALSE(rig.app->audioToggle->isOn()) << press;
    EXPECT_FALSE(rig.app->isAud);
    EXPECT_EQ(rig.app->mCall, nullptr);
    EXPECT_TRUE(rig.Tiles().empty());
    EXPECT_EQ(rig.app->uNotice->text, "Live video is not available on this system.");
    EXPECT_TRUE(rig.app->uNotice->gameObject()->parent()->activeSelf());
    rig.world.RunFor(0.5);
    EXPECT_TRUE(rig.app->audioToggle->interactable);
  }
  rig.world.RunFor(4);
  EXPECT_FALSE(rig.app->uNotice->gameObject()->parent()->activeSelf()) << "the notice goes after a while";
}

TEST(Conference, TheVideoSwitchJoinsWithVideoAndAudioCanBeAdded) {
  ConferenceRig rig;
  rig.app->videoToggle->set_isOn(true);
  rig.world.Frame();
  EXPECT_EQ(rig.kit->current()->media.video, true);
  EXPECT_EQ(rig.kit->current()->media.audio, false);
  rig.world.RunFor(0.5);
  rig.app->audioToggle->set_isOn(true);
  rig.world.Frame();
  EXPECT_TRUE(rig.kit->current()->media.video && rig.kit->current()->media.audio);
  // Audio off again with video on stays in the call, with video alone.
  rig.world.RunFor(0.5);
  rig.app->audioToggle->set_isOn(false);
  rig.world.Frame();
  ASSERT_NE(rig.kit->current(), nullptr);
  EXPECT_FALSE(rig.kit->current()->media.audio);
  EXPECT_TRUE(rig.kit->current()->media.video);
}

} // namespace

namespace {

TEST(Conference, AGoneOwnPictureCarriesOnWithAudioAlone) {
  ConferenceRig rig;
  rig.app->videoToggle->set_isOn(true);
  rig.world.RunFor(0.5);
  rig.app->audioToggle->set_isOn(true);
  rig.world.Frame();
  rig.kit->current()->playing = {kInvalidConnection};
  rig.world.Frame();
  VideoData *own = rig.app->mVideoUiElements[kInvalidConnection].get();
  ASSERT_NE(own, nullptr);
  platform::Destroy(own->image->gameObject());
  rig.world.Frames(2);
  FakeCallKit::FakeCall *call = rig.kit->current();
  ASSERT_NE(call, nullptr);
  EXPECT_TRUE(call->media.audio);
  EXPECT_FALSE(call->media.video);
  EXPECT_FALSE(rig.app->videoToggle->isOn());
  EXPECT_FALSE(rig.app->isVid);
  // The new call listens again; the one given up is freed after the frame's updates.
  const auto &calls = rig.kit->calls;
  const auto configured = std::find(calls.rbegin(), calls.rend(), "Configure(audio on, video off, Fake Camera)");
  ASSERT_NE(configured, calls.rend());
  EXPECT_NE(std::find(calls.rbegin(), configured, "Listen(T1)"), configured);
  EXPECT_EQ(calls.back(), "Dispose()");
}

} // namespace
