// The floating video windows: their sizes, buttons and names by role, the drag clamp, the volumes
// and devices of their settings, the commands their buttons send, and the picture they show.

#include <gtest/gtest.h>

#include "VideoRig.h"
#include "platform/ui/CanvasUpdate.h"
#include "platform/ui/RawImage.h"

namespace {

using namespace video_rig;
using platform::ui::Vector2;

// The player's own windows open under 1 with the name ann, another player's under 7, which one
// case below also uses for the admin boss. The uids come back inside expected strings such as
// Playback(7,30) and Close(7), so a new value here means changing those too.
constexpr std::uint32_t kOwn = 1, kBob = 7;

TEST(VideoWindowSizes, FollowThePresetAndTheCanvasAt1920x1080) {
  WindowsRig rig(true);
  UIVideoScreen *window = rig.Open(kBob, "bob");
  struct Case {
    int preset;
    float multiplier;
    float width, height;
  };
  // Preset 1 gives a picture 216 high, a fifth of 1080, and preset 2 one of 648, three fifths.
  // Width is height times multiplier: 216 * 16/9 = 384. Preset 0 has no picture height, yet stays
  // 384 wide at multiplier 1, so its width cannot come from that product.
  for (const Case c :
       {Case{1, 1, 216, 216}, Case{2, 1, 648, 648}, Case{0, 1, 384, 0}, Case{1, 16.0f / 9, 384, 216}}) {
    window->UpdateVideoScreenSize(c.preset, c.multiplier);
    platform::ui::UpdateCanvases(rig.world.scene());
    const auto video = platform::ui::RectOf(window->videoSurface->gameObject())->rect();
    EXPECT_FLOAT_EQ(window->VideoSurfaceLayout->minHeight, c.height) << c.preset;
    EXPECT_FLOAT_EQ(window->windowRect->rect().width, c.width) << c.preset;
    // The chrome is added on top of the picture, so a window at preset 0 is exactly chromeHeight
    // high.
    EXPECT_FLOAT_EQ(window->windowRect->rect().height, c.height + window->chromeHeight) << c.preset;
    // The surface's own rect gets a looser tolerance than the values above; it checks that the
    // layout really granted the height asked for in minHeight.
    EXPECT_NEAR(video.height, c.height, 0.01f) << c.preset;
  }
}

TEST(VideoWindowSizes, OnlyTheOwnWindowSwitchesTheOwnVideoStream) {
  WindowsRig rig(true);
  UIVideoScreen *own = rig.Open(kOwn, "ann");
  UIVideoScreen *bob = rig.Open(kBob, "bob");
  EXPECT_EQ(rig.handler.VideoCalls(), (Calls{"LocalVideo(on)"})); // the own window opening at preset 1
  // Drops the call made while opening, so the next check counts clicks alone.
  rig.handler.calls.clear();
  // The two camera clicks take bob's window from preset 1 to 0 and back, and the zoom then takes
  // it to 2: all three presets are visited without a call.
  bob->OnClick_VideoON();
  bob->OnClick_VideoON();
  bob->OnClick_ZoomButton();
  EXPECT_TRUE(rig.handler.VideoCalls().empty()) << "another's window never touches the camera or the engine";
  own->OnClick_VideoON();
  own->OnClick_VideoON();
  // The first click collapses the own window and switches the stream off, the second restores it
  // and switches it on; the list is compared in order.
  EXPECT_EQ(rig.handler.VideoCalls(), (Calls{"LocalVideo(off)", "LocalVideo(on)"}));
}

TEST(VideoWindowButtons, ZoomAndCameraWalkThePresets) {
  WindowsRig rig(false);
  UIVideoScreen *window = rig.Open(kBob, "bob");
  struct Step {
    void (UIVideoScreen::*click)();
    int preset;
    bool zoomShown;
    const char *zoomIcon, *cameraIcon;
  };
  // One window walks through these rows in turn, so each click starts from the preset the row
  // above left, and the first from 1. The camera button goes from 2 to 0, but from 0 it returns to
  // 1: the enlarged size is not remembered.
  const Step steps[] = {
      {&UIVideoScreen::OnClick_ZoomButton, 2, true, "icon_zoom_out", "icon_camera_on"},
      {&UIVideoScreen::OnClick_VideoON, 0, false, "icon_zoom_in", "icon_camera_off"},
      {&UIVideoScreen::OnClick_VideoON, 1, true, "icon_zoom_in", "icon_camera_on"},
      {&UIVideoScreen::OnClick_ZoomButton, 2, true, "icon_zoom_out", "icon_camera_on"},
      {&UIVideoScreen::OnClick_ZoomButton, 1, true, "icon_zoom_in", "icon_camera_on"},
  };
  for (const Step &s : steps) {
    (window->*s.click)();
    EXPECT_EQ(window->selectedAspectRatioIndex, s.preset);
    EXPECT_EQ(WindowsRig::Shown(window->btnZoom), s.zoomShown) << s.preset;
    // The camera button has to stay visible at preset 0 too, where zoom is hidden, as it is the
    // way back to a picture.
    EXPECT_TRUE(WindowsRig::Shown(window->btnVideoON));
    EXPECT_EQ(WindowsRig::Icon(window->btnZoom), s.zoomIcon) << s.preset;
    EXPECT_EQ(WindowsRig::Icon(window->btnVideoON), s.cameraIcon) << s.preset;
  }
}

// What each kind of window offers, by who looks at it.
TEST(VideoWindowButtons, NamesAndButtonsFollowWhoLooksAtWhom) {
  struct Case {
    const char *what;
    bool admin;       // this player administers the table
    bool broadcaster; // this player broadcasts
    std::uint32_t uid;
    const char *name;
    bool mobile;
    const char *label;
    // `leave` is one button with two uses: the admin removes a joint broadcaster with it, and a
    // joint broadcaster gives up broadcasting with it on the own window. The admin's own window
    // therefore has none.
    bool leave, mute, settings;
  };
  // The label "0" on the admin's own window is the watcher count in place of the name. A window
  // without a name withholds remove and mute even from the admin, and on a phone no row offers
  // settings.
  const Case cases[] = {
      {"admin's own", true, true, kOwn, "ann", false, "0", false, false, true},
      {"admin at a joint broadcaster's", true, true, kBob, "bob", false, "bob", true, true, false},
      {"admin at a window without a name", true, true, kBob, UIVideoScreen::kUnknownName, false,
       "Not Found !", false, false, false},
      {"joint broadcaster's own", false, true, kOwn, "ann", false, "ann", true, false, true},
      {"joint broadcaster's own on a phone", false, true, kOwn, "ann", true, "ann", true, false, false},
      {"watcher at the admin's", false, false, kBob, "boss", false, "boss", false, false, false},
      {"admin's own on a phone", true, true, kOwn, "ann", true, "0", false, false, false},
  };
  for (const Case &c : cases) {
    // Each row gets a fresh rig, with the role, broadcaster state and phone flag all set before
    // the window opens, so no row can inherit buttons from the one before.
    WindowsRig rig(c.admin);
    rig.handler.broadcaster = c.broadcaster;
    rig.layer->onMobile = c.mobile;
    UIVideoScreen *window = rig.Open(c.uid, c.name);
    EXPECT_EQ(window->txtPublisherName->text, c.label) << c.what;
    EXPECT_EQ(WindowsRig::Shown(window->button_LeaveQuit), c.leave) << c.what;
    EXPECT_EQ(WindowsRig::Shown(window->Mute_Btn), c.mute) << c.what;
    EXPECT_EQ(WindowsRig::Shown(window->btnSettings), c.settings) << c.what;
    // The camera switch depends on the phone flag alone in these rows, even on a window of another
    // player.
    EXPECT_EQ(WindowsRig::Shown(window->btnSwitchCamera), c.mobile) << c.what;
  }
}

TEST(VideoWindowButtons, AWindowNamedLaterByThePanelsSavedNameOffersRemoveAndMute) {
  WindowsRig rig(true);
  UIVideoScreen *window = rig.Open(kBob, UIVideoScreen::kUnknownName);
  window->OnClick_LeaveButton();
  window->OnClick_MuteUserButton();
  EXPECT_TRUE(rig.calls.empty()) << "no command goes to a player without a name";
  // The pair ties uid 7 to a name, as if the panel had learned it after the window opened.
  rig.panel->ScreenNamesSaved.emplace_back(kBob, "bob");
  // The unknown name is passed once more, so "bob" can only come from the panel's saved pair for
  // uid 7. The buttons must follow the name at once, without reopening the window.
  window->UpdateScreenName(UIVideoScreen::kUnknownName);
  EXPECT_EQ(window->CurrentUser, "bob");
  EXPECT_TRUE(WindowsRig::Shown(window->button_LeaveQuit));
  EXPECT_TRUE(WindowsRig::Shown(window->Mute_Btn));
}

TEST(VideoWindowButtons, RemoveMuteAndLeaveSendTheirCommands) {
  {
    WindowsRig rig(true);
    UIVideoScreen *bob = rig.Open(kBob, "bob");
    bob->OnClick_MuteUserButton();
    // The mute button toggles, and its icon shows the state just sent: the first click sends true
    // and shows icon_mic_off, the second sends false and shows icon_mic_on.
    EXPECT_EQ(WindowsRig::Icon(bob->Mute_Btn), "icon_mic_off");
    bob->OnClick_MuteUserButton();
    EXPECT_EQ(WindowsRig::Icon(bob->Mute_Btn), "icon_mic_on");
    bob->OnClick_LeaveButton();
    // Order counts here: the removal command goes out to bob before RemoveBroadcaster is called.
    // The blanks at the end of "15 to bob  " are part of the compared text.
    EXPECT_EQ(rig.calls, (Calls{"18 to bob {\"IsMuted\":true}", "18 to bob {\"IsMuted\":false}",
                                "15 to bob  ", "RemoveBroadcaster(bob)"}));
  }
  {
    WindowsRig rig(false);
    UIVideoScreen *own = rig.Open(kOwn, "ann");
    // The same button on the own window sends nothing about removal: it tells the admin boss,
    // turns this player into a watcher and then explains the change in a dialog.
    own->OnClick_LeaveButton();
    EXPECT_EQ(rig.calls, (Calls{"17 to boss {\"WebglRefuse\":false}", "ToWatcher"}));
    EXPECT_EQ(rig.dialogs->modal_Warning4.Title, "JOINT BROADCASTER");
    EXPECT_EQ(rig.dialogs->modal_Warning4.Message, "You are no longer broadcasting");
  }
}

TEST(VideoWindowDrag, StopsAtTheCanvasEdgesAndPinsAWideWindowLeft) {
  WindowsRig rig(false);
  UIVideoScreen *window = rig.Open(kBob, "bob", {0, 0, 0});
  platform::ui::PointerEventData press;
  press.screenPosition = {960, 540};
  window->dragableItem->OnPointerDown(press);
  ASSERT_TRUE(window->dragableItem->isDragging);
  const float w = window->windowRect->rect().width, h = window->windowRect->rect().height;
  // A position is the window's lower-left corner, measured from the canvas's middle. Screen (1000,
  // 500) lies 40 right of and 40 above the grab point, hence (40, 40). At screen x 5000 the right
  // edge stops at 960, so the corner stays at 960 - w.
  struct Case {
    Vector2 screen;
    Vector2 at;
  };
  // The pointer grabbed the window's lower-left corner at the canvas's middle; screen y runs down.
  for (const Case c :
       {Case{{1000, 500}, {40, 40}}, Case{{5000, 540}, {960 - w, 0}}, Case{{-400, 540}, {-960, 0}},
        Case{{960, -300}, {0, 540 - h}}, Case{{960, 3000}, {0, -540}}}) {
    platform::ui::PointerEventData drag;
    drag.screenPosition = c.screen;
    // Every position is worked out from the place first grabbed, not added to the last one: after
    // the drag that stopped at x = -960, the pointer back at screen x 960 gives x = 0 again.
    window->dragableItem->OnDrag(drag);
    EXPECT_FLOAT_EQ(window->windowRect->localPosition().x, c.at.x) << c.screen.x << "," << c.screen.y;
    EXPECT_FLOAT_EQ(window->windowRect->localPosition().y, c.at.y) << c.screen.x << "," << c.screen.y;
  }
  window->dragableItem->OnPointerUp(press);
  EXPECT_FALSE(window->dragableItem->isDragging);

  // Larger than the canvas: its left side and top stay in view.
  window->windowRect->set_sizeDelta({2400, 1300});
  // 2400 by 1300 cannot fit into 1920 by 1080, so two edges must win. With x = -960 and y = 540 -
  // 1300 = -760, the surplus runs out at the right and the bottom, and the name row stays
  // reachable.
  window->dragableItem->ClampToScreen();
  EXPECT_FLOAT_EQ(window->windowRect->localPosition().x, -960);
  EXPECT_FLOAT_EQ(window->windowRect->localPosition().y, 540 - 1300);
}

TEST(VideoWindowDrag, AResizeKeepsTheNameRowInPlaceAndTheWindowInside) {
  WindowsRig rig(false);
  UIVideoScreen *window = rig.Open(kBob, "bob", {0, 0, 0});
  // The position is the lower edge, so the top has to be added up from it and the height.
  const float top = window->windowRect->localPosition().y + window->windowRect->rect().height;
  // Collapsing makes the window lower; y must rise by the same amount or the name row would drop
  // under the pointer.
  window->OnClick_VideoON();
  EXPECT_FLOAT_EQ(window->windowRect->localPosition().y + window->windowRect->rect().height, top);
  window->OnClick_VideoON();
  EXPECT_FLOAT_EQ(window->windowRect->localPosition().y, 0);

  // The rig's 4:3 picture has shaped the window already.
  UIVideoScreen *corner = rig.Open(9, "cy", {960 - 216, -540, 0});
  // Zoomed, the 4:3 picture is 648 * 4/3 = 864 wide, so x moves left from 744 to 96. Keeping the
  // top in place would push the lower edge below the canvas, so the clamp holds y at -540.
  corner->OnClick_ZoomButton();
  EXPECT_FLOAT_EQ(corner->windowRect->localPosition().x, 960 - 648 * 4.0f / 3);
  EXPECT_FLOAT_EQ(corner->windowRect->localPosition().y, -540);
}

TEST(VideoWindowSettings, APlaybackVolumeOutlivesItsWindow) {
  WindowsRig rig(false);
  UIVideoScreen *first = rig.Open(kBob, "bob");
  platform::ui::Slider *slider = first->videoScreenSettingsGroup->sliderVoiceOutputVolume;
  EXPECT_FLOAT_EQ(slider->value(), 50) << "a broadcaster heard the first time starts at half";
  slider->set_value(30);
  first->DestroyVideoScreen();
  rig.world.Frame();
  // Cleared so that the last call checked below must come from the second opening: the kept volume
  // has to reach the engine, not just the slider.
  rig.handler.calls.clear();
  UIVideoScreen *again = rig.Open(kBob, "bob");
  EXPECT_FLOAT_EQ(again->videoScreenSettingsGroup->sliderVoiceOutputVolume->value(), 30);
  EXPECT_EQ(rig.handler.calls.back(), "Playback(7,30)");
  // Another broadcaster keeps his own.
  UIVideoScreen *cy = rig.Open(9, "cy");
  EXPECT_FLOAT_EQ(cy->videoScreenSettingsGroup->sliderVoiceOutputVolume->value(), 50);
}

TEST(VideoWindowSettings, MuteAndUnmuteOfTheMicrophoneSlider) {
  WindowsRig rig(false);
  UIVideoScreen *own = rig.Open(kOwn, "ann");
  UIVideoScreenSettingsGroup *group = own->videoScreenSettingsGroup;
  EXPECT_TRUE(group->micInputVolumeController->activeSelf());
  EXPECT_FALSE(group->voiceOutputVolumeController->activeSelf());
  // A value of its own, unlike 0, so the unmute below shows that the earlier volume is restored.
  group->sliderMicInputVolume->set_value(250);
  rig.handler.calls.clear();
  own->MuteUnmuteMic(true, true);
  EXPECT_FLOAT_EQ(group->sliderMicInputVolume->value(), 0);
  EXPECT_TRUE(group->isMicMute);
  EXPECT_EQ(group->iconMicInput->sprite, "icon_mic_off");
  // The second mute finds the slider at 0 already. It must not store that 0 as the volume to
  // return to, or the unmute would bring back silence instead of 250.
  own->MuteUnmuteMic(true, true); // told twice, as a repeated command would
  own->MuteUnmuteMic(false, true);
  EXPECT_FLOAT_EQ(group->sliderMicInputVolume->value(), 250);
  EXPECT_EQ(group->iconMicInput->sprite, "icon_mic_on");
  // The repeated mute still sends its own Recording(0); only the stored volume is protected from
  // it.
  EXPECT_EQ(rig.handler.calls, (Calls{"Recording(0)", "Recording(0)", "Recording(250)"}));
}

TEST(VideoWindowSettings, AVolumeAtZeroCanStillBeRaised) {
  WindowsRig rig(false);
  UIVideoScreen *bob = rig.Open(kBob, "bob");
  UIVideoScreenSettingsGroup *group = bob->videoScreenSettingsGroup;
  group->sliderVoiceOutputVolume->set_value(0);
  EXPECT_EQ(group->iconVoiceOutput->sprite, "icon_speaker_off");
  // At volume 0 the slider's part is hidden, so the button has to bring it back, otherwise the
  // volume could not be raised again.
  EXPECT_FALSE(group->voiceOutputVolumeController_Hover->UI_ToShow->activeSelf());
  group->OnClick_VoiceOutputButton();
  EXPECT_TRUE(group->voiceOutputVolumeController_Hover->UI_ToShow->activeSelf());
}

TEST(VideoWindowSettings, DeviceChoicesPickTheirDeviceAndIgnoreOthers) {
  WindowsRig rig(true);
  // Set before the window opens, as the dropdown is expected to be filled right after Open.
  rig.devices.mics = std::vector<DeviceInfo>{{"[Default]", "default"}, {"Desk Mic", "mic-2"}};
  UIVideoScreen *own = rig.Open(kOwn, "ann");
  UIVideoScreenSettingsGroup *group = own->videoScreenSettingsGroup;
  // Asserted rather than expected, because the next line reads index 1.
  ASSERT_EQ(group->dropdownMic->options.size(), 2u);
  EXPECT_EQ(group->dropdownMic->options[1].text, "Desk Mic");
  EXPECT_TRUE(group->dropdownCam->options.empty()) << "no camera list leaves the choice as it was";
  group->OnValueChanged_MicSelectionDropdown(1);
  // Two entries allow indexes 0 and 1, so 2 is just past the end and -1 below the start; camera
  // index 0 meets an empty list. None of them may reach the devices, which leaves the one call for
  // mic-2.
  group->OnValueChanged_MicSelectionDropdown(2);
  group->OnValueChanged_MicSelectionDropdown(-1);
  group->OnValueChanged_CamSelectionDropdown(0);
  EXPECT_EQ(rig.devices.calls, (Calls{"Mic(mic-2)"}));
  // The choices are in the settings panel, which its button opens.
  EXPECT_FALSE(own->settingPanel->activeSelf());
  own->OnClick_SettingsButton();
  EXPECT_TRUE(own->settingPanel->activeSelf());
}

TEST(VideoWindowPicture, ShowsItsUsersFramesAndStopsThemWhenGone) {
  WindowsRig rig(false);
  rig.layer->onMobile = true;
  UIVideoScreen *own = rig.Open(kOwn, "ann");
  UIVideoScreen *bob = rig.Open(kBob, "bob");
  // Frames have to run before the pictures have a size and content to check.
  rig.world.Frames(2);
  const platform::ui::RawImage *ownPicture = own->videoSurface->picture;
  const platform::ui::RawImage *bobPicture = bob->videoSurface->picture;
  EXPECT_EQ(ownPicture->pixelWidth(), 160);
  EXPECT_TRUE(ownPicture->flipHorizontal) << "the own camera shows as in a looking glass";
  EXPECT_FALSE(bobPicture->flipHorizontal);
  EXPECT_NE(ownPicture->revision(), 0u);
  // A click on the picture shows the settings strip, also where no settings button is offered.
  EXPECT_FALSE(bob->videoScreenSettingsGroup->gameObject()->activeSelf());
  bob->OnClick_Window();
  EXPECT_TRUE(bob->videoScreenSettingsGroup->gameObject()->activeSelf());
  rig.surfaces.calls.clear();
  bob->DestroyVideoScreen();
  rig.world.Frame();
  // Delivery for uid 7 is switched off before its surface is closed, and the own window's surface
  // gets no call.
  EXPECT_EQ(rig.surfaces.calls, (Calls{"Enable(7,off)", "Close(7)"}));
}

} // namespace
