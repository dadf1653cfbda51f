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
  EXPECT_EQ(rig.kit->calls, (Calls{"InitFactory()", "RequestPermissions(video on, audio on)",
                                   "CreateCall(wss://signal.test/rooms)",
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

namespace {

// What the view's controls set off on the kit, from a call of ann's with peer 5.
struct Controls : ConferenceRig {
  Controls() {
    call = Join();
    call->Accept(5);
    world.Frame();
    world.RunFor(0.5);
    kit->calls.clear();
  }
  VideoData *Tile(platform::services::ConnectionId id) { return app->mVideoUiElements.at(id).get(); }
  static std::string Sprite(platform::GameObject *object) { return object->GetComponent<platform::ui::Image>()->sprite; }
  static void Click(platform::GameObject *object) { object->GetComponent<platform::ui::Button>()->onClick.Invoke(); }
  static platform::GameObject *Bar(ConferenceApp *app, const std::string &name) {
    for (platform::GameObject *child : app->view->children())
      if (child->name() == name)
        return child;
    return nullptr;
  }
  FakeCallKit::FakeCall *call = nullptr;
};

TEST(ConferenceControls, SoundButtonsActOnTheCallAndCarryOverToLaterPeersAndCalls) {
  Controls rig;
  // The own tile has the microphone, a peer's tile its sound.
  EXPECT_TRUE(rig.Tile(kInvalidConnection)->micControl->activeSelf());
  EXPECT_FALSE(rig.Tile(kInvalidConnection)->volumeControl->activeSelf());
  EXPECT_FALSE(rig.Tile(5)->micControl->activeSelf());
  EXPECT_TRUE(rig.Tile(5)->volumeControl->activeSelf());

  Controls::Click(rig.Tile(kInvalidConnection)->micControl);
  EXPECT_EQ(Controls::Sprite(rig.Tile(kInvalidConnection)->micControl), "icon_mic_off");
  Controls::Click(Controls::Bar(rig.app, "MuteOthers"));
  EXPECT_EQ(Controls::Sprite(rig.Tile(5)->volumeControl), "icon_speaker_off");
  EXPECT_EQ(rig.app->muteOthersIcon->sprite, "icon_speaker_off");
  rig.call->Accept(7); // joins while everyone is silenced
  rig.world.Frame();
  EXPECT_EQ(rig.kit->calls, (Calls{"SetMute(on)", "SetVolume(0.0, 5)", "Send(ann)", "Send(ann)", "Send(ann)",
                                   "SetVolume(0.0, 7)", "Send(ann)"}));
  EXPECT_EQ(Controls::Sprite(rig.Tile(7)->volumeControl), "icon_speaker_off");

  // One peer heard again; then everyone.
  rig.kit->calls.clear();
  Controls::Click(rig.Tile(5)->volumeControl);
  Controls::Click(Controls::Bar(rig.app, "MuteOthers"));
  EXPECT_EQ(rig.kit->calls, (Calls{"SetVolume(1.0, 5)", "SetVolume(1.0, 5)", "SetVolume(1.0, 7)"}));
  EXPECT_EQ(Controls::Sprite(rig.Tile(7)->volumeControl), "icon_speaker_on");

  // A new call keeps the microphone muted, as the own tile still shows.
  rig.kit->calls.clear();
  rig.app->JoinButtonPressed();
  EXPECT_NE(std::find(rig.kit->calls.begin(), rig.kit->calls.end(), "SetMute(on)"), rig.kit->calls.end());
  EXPECT_EQ(Controls::Sprite(rig.Tile(kInvalidConnection)->micControl), "icon_mic_off");
}

TEST(ConferenceControls, TheSetupPanelPicksDevicesAndRoomAndJoinsOrLeaves) {
  Controls rig;
  Controls::Click(Controls::Bar(rig.app, "Setup"));
  ASSERT_TRUE(rig.app->uSetupPanel->activeInHierarchy());
  EXPECT_EQ(rig.app->audioDropdownCaption->text, "Select Microphone");
  EXPECT_EQ(rig.app->videoDropdownCaption->text, "Select Camera");
  EXPECT_EQ(rig.app->videoDropdown->options.size(), 3u);
  EXPECT_EQ(rig.app->uRoomName->text(), "T1");
  EXPECT_TRUE(rig.app->sendAudioToggle->isOn());
  EXPECT_FALSE(rig.app->sendVideoToggle->isOn());

  // The room and what to send, then JOIN: the picked camera is used, not the kit's default.
  rig.app->uRoomName->set_text(std::string(300, 'q'));
  EXPECT_EQ(rig.app->RoomName, std::string(256, 'q'));
  rig.app->videoDropdown->set_value(2);
  rig.app->audioDropdown->set_value(2);
  rig.app->VideoDeviceChosen(9); // off the list: nothing changes
  rig.app->AudioDeviceChosen(0); // the caption line
  rig.app->sendVideoToggle->set_isOn(true);
  rig.app->sendAudioToggle->set_isOn(false);
  rig.kit->calls.clear();
  rig.app->uJoin->onClick.Invoke();
  EXPECT_EQ(rig.kit->calls, (Calls{"CreateCall(wss://signal.test/rooms)", "SetLoudspeaker(on)",
                                   "Configure(audio off, video on, Fake Webcam, Fake Headset)", "Send(ann)",
                                   "Send(ann)", "Send(ann)", "Listen(" + std::string(256, 'q') + ")"}));
  EXPECT_FALSE(rig.app->uSetupPanel->activeSelf());
  EXPECT_FALSE(rig.app->audioToggle->isOn()) << "the footer switches show what the join sends";
  EXPECT_TRUE(rig.app->videoToggle->isOn());
  EXPECT_EQ(rig.app->cameraIcon->sprite, "icon_camera_on");
  // Opened again, the drop-downs show the devices picked.
  rig.app->SetupPressed();
  EXPECT_EQ(rig.app->videoDropdownCaption->text, "Fake Webcam");
  EXPECT_EQ(rig.app->audioDropdownCaption->text, "Fake Headset");

  // The X closes the panel; LEAVE leaves: no call, the switches off, the view closed.
  rig.app->SetupPressed();
  for (platform::GameObject *child : rig.app->uSetupPanel->children())
    if (child->name() == "Close")
      Controls::Click(child);
  EXPECT_FALSE(rig.app->uSetupPanel->activeSelf());
  rig.app->SetupPressed();
  rig.kit->calls.clear();
  rig.app->uShutdown->onClick.Invoke();
  rig.world.Frame();
  EXPECT_EQ(rig.kit->calls, (Calls{"Dispose()", "Dispose()"})) << "the call given up by JOIN, and this one";
  EXPECT_TRUE(rig.Tiles().empty());
  EXPECT_FALSE(rig.app->videoToggle->isOn() || rig.app->isVid || rig.app->isAud);
  EXPECT_FALSE(rig.app->view->activeSelf());
  // The footer switch joins again at one press.
  rig.world.RunFor(0.5);
  EXPECT_NE(rig.Join(), nullptr);
  EXPECT_EQ(rig.Tiles(), (Calls{"-1:ann"}));
}

TEST(ConferenceControls, TheCameraButtonSwitchesTheOwnVideoInTheCall) {
  Controls rig;
  Controls::Click(Controls::Bar(rig.app, "Camera"));
  ASSERT_NE(rig.kit->current(), nullptr);
  EXPECT_TRUE(rig.kit->current()->media.video && rig.kit->current()->media.audio);
  EXPECT_TRUE(rig.app->videoToggle->isOn());
  EXPECT_EQ(rig.app->cameraIcon->sprite, "icon_camera_on");
  EXPECT_FALSE(rig.app->videoToggle->interactable) << "the camera rests two seconds";
  rig.world.RunFor(2);
  EXPECT_TRUE(rig.app->videoToggle->interactable);
  // Stopping the camera and the microphone keeps the call, sending nothing: no own tile.
  rig.app->DisableAudndVid();
  ASSERT_NE(rig.kit->current(), nullptr);
  EXPECT_EQ(rig.kit->calls.back(), "Listen(T1)");
  EXPECT_FALSE(rig.kit->current()->media.video || rig.kit->current()->media.audio);
  EXPECT_FALSE(rig.app->videoToggle->isOn());
  EXPECT_TRUE(rig.app->mVideoUiElements.empty());
}

TEST(ConferenceControls, ATilesSwitchesHideItsPictureOrShowItAloneAndLarge) {
  Controls rig;
  VideoData *peer = rig.Tile(5);
  EXPECT_FALSE(peer->toggle_HideUnhide->gameObject()->activeSelf()) << "no switches before a picture";
  EXPECT_FALSE(peer->toggle_Zoom->gameObject()->activeSelf());
  rig.call->playing = {kInvalidConnection, 5};
  rig.world.Frame();
  ASSERT_TRUE(peer->toggle_HideUnhide->gameObject()->activeSelf());
  ASSERT_TRUE(peer->toggle_Zoom->gameObject()->activeSelf());

  peer->toggle_HideUnhide->set_isOn(false);
  rig.world.Frame(); // frames keep coming: the picture stays hidden
  EXPECT_TRUE(peer->is_Hidden);
  EXPECT_FALSE(peer->image->gameObject()->activeSelf());
  EXPECT_TRUE(peer->noPicture->activeSelf());
  // All pictures at once from the panel's switch, and back; each tile's switch follows.
  rig.app->picturesToggle->set_isOn(false);
  EXPECT_FALSE(rig.Tile(kInvalidConnection)->image->gameObject()->activeSelf());
  rig.app->picturesToggle->set_isOn(true);
  EXPECT_TRUE(peer->toggle_HideUnhide->isOn());
  EXPECT_TRUE(peer->image->gameObject()->activeSelf());
  EXPECT_FALSE(peer->noPicture->activeSelf());

  // Zoomed: the one tile alone, as wide as the view (160 x 120 into 424 x 232: 309 wide).
  peer->toggle_Zoom->set_isOn(true);
  EXPECT_TRUE(rig.app->is_Zoomed);
  EXPECT_FALSE(rig.Tile(kInvalidConnection)->gameObject()->activeSelf());
  EXPECT_EQ(rig.app->_uGridLayout->constraintCount, 1);
  EXPECT_FLOAT_EQ(rig.app->_uGridLayout->cellSize.x, 309);
  EXPECT_FLOAT_EQ(rig.app->_uGridLayout->cellSize.y, 232 + 41);
  peer->toggle_Zoom->set_isOn(false);
  EXPECT_TRUE(rig.Tile(kInvalidConnection)->gameObject()->activeSelf());
  EXPECT_EQ(rig.app->_uGridLayout->constraintCount, 2);
  EXPECT_FLOAT_EQ(rig.app->_uGridLayout->cellSize.x, 154);
  // A peer who joins, or the zoomed one leaving, ends the zoom.
  for (bool leave : {false, true}) {
    peer->toggle_Zoom->set_isOn(true);
    if (leave)
      rig.call->End(5);
    else
      rig.call->Accept(8);
    rig.world.Frame();
    EXPECT_FALSE(rig.app->is_Zoomed) << leave;
    EXPECT_TRUE(rig.Tile(kInvalidConnection)->gameObject()->activeSelf()) << leave;
  }
}

TEST(ConferenceControls, AFailedCallPutsTheSwitchesOff) {
  Controls rig;
  rig.call->Fail(CallEventType::ConnectionFailed);
  rig.world.Frame();
  EXPECT_FALSE(rig.app->audioToggle->isOn() || rig.app->isAud);
  rig.world.RunFor(0.5);
  EXPECT_NE(rig.Join(), nullptr) << "one press joins again";
}

} // namespace
