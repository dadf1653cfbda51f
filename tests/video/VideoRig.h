#pragma once
// What the video window tests stand on: a recording video-call handler and device manager, video
// surfaces that play the synthetic picture, and a table whose hub, chat and live panel record what the
// windows ask of them, with the window layer on a 1920 x 1080 canvas.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/VideoWindows.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIObject.h"
#include "social/BroadcastingPanel.h"
#include "social/ConferenceApp.h"
#include "social/IBroadcastHandler.h"
#include "social/IVideoSurface.h"
#include "social/InGame_Chat_Controller.h"
#include "social/VideoWindowLayer.h"
#include "support/FakeCallKit.h"
#include "support/TestWorld.h"
#include "table/UIManager.h"
#include "ui/ModalContainerBehaviour.h"

namespace video_rig {

using Calls = std::vector<std::string>;

inline std::string OnOff(bool on) { return on ? "on" : "off"; }

struct RecHandler : IBroadcastHandler {
  Calls calls;
  std::uint32_t uid = 1;
  bool broadcaster = true;
  std::string name = "ann";

  std::uint32_t UId() const override { return uid; }
  std::string ChannelId() const override { return "T1"; }
  void SetChannelId(const std::string &) override {}
  std::string Token() const override { return ""; }
  void SetToken(const std::string &) override {}
  bool IsBroadcaster() const override { return broadcaster; }
  void SetIsBroadcaster(bool b) override { broadcaster = b; }
  std::string ScreenName() const override { return name; }
  void SetScreenName(const std::string &n) override { name = n; }
  void InitEngine(ErrorCallback, JoinCallback, LeaveCallback, UserCallback, UserCallback,
                  UserInfoCallback) override {}
  void DisposeEngine() override {}
  void JoinChannel() override {}
  void LeaveChannel() override {}
  void EnableAudio() override { calls.push_back("EnableAudio"); }
  void DisableAudio() override { calls.push_back("DisableAudio"); }
  void EnableVideo() override { calls.push_back("EnableVideo"); }
  void DisableVideo() override { calls.push_back("DisableVideo"); }
  void AdjustRecordingSignalVolume(int v) override {
    calls.push_back("Recording(" + std::to_string(v) + ")");
  }
  void AdjustUserPlaybackSignalVolume(std::uint32_t u, int v) override {
    calls.push_back("Playback(" + std::to_string(u) + "," + std::to_string(v) + ")");
  }
  void MuteUnmuteAudio(bool mute) override { calls.push_back("MuteAudio(" + OnOff(mute) + ")"); }
  void MuteUnmuteVideo(bool on) override { calls.push_back("LocalVideo(" + OnOff(on) + ")"); }
  void SwitchCamera() override { calls.push_back("SwitchCamera"); }
  std::string GetUserAccount(std::uint32_t) override { return ""; }

  // The calls that switch video, in order.
  Calls VideoCalls() const {
    Calls out;
    for (const auto &c : calls)
      if (c.find("Video") != std::string::npos)
        out.push_back(c);
    return out;
  }
};

struct RecDevices : IDeviceManager {
  Calls calls;
  std::optional<std::vector<DeviceInfo>> mics, cams;
  std::optional<std::vector<DeviceInfo>> GetRecordingDevices() override { return mics; }
  std::optional<std::vector<DeviceInfo>> GetVideoDevices() override { return cams; }
  void SetRecordingDevice(const DeviceInfo &d) override { calls.push_back("Mic(" + d.deviceId + ")"); }
  void SetVideoDevice(const DeviceInfo &d) override { calls.push_back("Cam(" + d.deviceId + ")"); }
};

// Surfaces that hand a new synthetic frame of their user every time they are asked.
struct FakeSurfaces : IVideoSurfaceSource {
  struct Surface : IVideoSurface {
    FakeSurfaces *owner;
    std::uint32_t uid;
    bool local;
    bool on = false;
    VideoFrame frame;
    Surface(FakeSurfaces *o, std::uint32_t u, bool l) : owner(o), uid(u), local(l) {}
    ~Surface() override { owner->calls.push_back("Close(" + std::to_string(uid) + ")"); }
    void SetEnable(bool enable) override {
      on = enable;
      owner->calls.push_back("Enable(" + std::to_string(uid) + "," + OnOff(enable) + ")");
    }
    bool IsEnabled() const override { return on; }
    const VideoFrame *FrameAfter(std::uint64_t seen) override {
      frame.width = owner->width;
      frame.height = owner->height;
      frame.number = seen + 1;
      frame.rgba = SyntheticPicture(uid, frame.number, frame.width, frame.height);
      return &frame;
    }
  };
  Calls calls;
  int width = 160, height = 120;
  std::unique_ptr<IVideoSurface> OpenSurface(std::uint32_t uid, bool local) override {
    calls.push_back("Open(" + std::to_string(uid) + (local ? ",local" : "") + ")");
    return std::make_unique<Surface>(this, uid, local);
  }
};

struct RecPanel : BroadcastingPanel {
  Calls *calls = nullptr;
  void RemoveUserBroadcaster(const std::string &n) override {
    calls->push_back("RemoveBroadcaster(" + n + ")");
  }
  void SwitchBroadcasterToWatcher() override { calls->push_back("ToWatcher"); }
};

struct RecChat : InGame_Chat_Controller {
  Calls *calls = nullptr;
  void SendCommandTo(MessageType command, const std::string &to, const std::string &content) override {
    calls->push_back(std::to_string(int(command)) + " to " + to + " " + content);
  }
};

// What the table set-up gives the conference view at group table "T1" of admin "boss", the own player
// being "ann": names, room, shown switches bound to the joins.
inline void SetUpConference(ConferenceApp *app) {
  app->AdminUserName = "boss";
  app->PlayerUserName = "ann";
  app->RoomName = "T1";
  app->Init_ConferenceObj(false, false, false, false);
  app->audioToggle->onValueChanged.AddListener([app](bool) { app->JoinAudioButtonPressed(); });
  app->videoToggle->onValueChanged.AddListener([app](bool) { app->JoinVideoButtonPressed(); });
}

// A group table "T1" administered by "boss" (or by the own player "ann" when `admin`).
struct WindowsRig {
  explicit WindowsRig(bool admin) {
    canvas = platform::ui::CreateUIObject(world.scene(), "Canvas", nullptr);
    canvas->AddComponent<platform::ui::Canvas>();
    platform::GameObject *table = world.scene().CreateObject("Table");
    hub = table->AddComponent<UIManager>();
    hub->CurrentTableDetail.emplace();
    hub->CurrentTableDetail->id = "T1";
    hub->CurrentTableDetail->AdminName = admin ? "ann" : "boss";
    hub->CurrentTableDetail->isTableAdmin = admin;
    chat = table->AddComponent<RecChat>();
    chat->calls = &calls;
    hub->GameChat = chat;
    panel = table->AddComponent<RecPanel>();
    panel->calls = &calls;
    dialogs = table->AddComponent<ModalContainerBehaviour>();
    layer = velmora::app::BuildVideoWindowLayer(canvas);
    layer->surfaceSource = &surfaces;
    world.Frame();
  }

  // A window for `uid`, set up as the panel does at the first slot.
  UIVideoScreen *Open(std::uint32_t uid, const std::string &name, platform::ui::Vector3 at = {-900, 200, 0}) {
    UIVideoScreen *window = layer->NewWindow();
    window->SetupVideoScreen(uid, name, &handler, &devices, at);
    world.Frame();
    return window;
  }
  static bool Shown(platform::ui::Button *button) { return button->gameObject()->activeSelf(); }
  static std::string Icon(platform::ui::Button *button) {
    return button->gameObject()->GetComponent<platform::ui::Image>()->sprite;
  }

  // Before the world, so the windows it holds can still reach them while it ends.
  Calls calls;
  RecHandler handler;
  RecDevices devices;
  FakeSurfaces surfaces;
  TestWorld world;
  platform::GameObject *canvas = nullptr;
  UIManager *hub = nullptr;
  RecChat *chat = nullptr;
  RecPanel *panel = nullptr;
  ModalContainerBehaviour *dialogs = nullptr;
  VideoWindowLayer *layer = nullptr;
};

} // namespace video_rig
