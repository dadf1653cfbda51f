#pragma once
// The table's conference view: a peer-to-peer call of the table's players in one room named after the
// table, joined with audio, video or both through the two join toggles, each connection a tile of the
// grid. It runs on the platform's call kit; where there is none, the toggles say so.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "platform/services/CallKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "social/VideoData.h"

class ConferenceApp : public platform::Component {
public:
  static inline ConferenceApp *ins = nullptr;
  static constexpr std::size_t MAX_CODE_LENGTH = 256;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }
  void Start() override;
  void Update() override;
  void LateUpdate() override { retired_.clear(); }
  void OnDestroy() override;

  // The table set-up: the join toggles show only at shared tables that are not live.
  virtual void Init_ConferenceObj(bool isPrivate, bool isAdmin, bool isLive, bool /*isPublisher*/) {
    IsAdmin = isAdmin;
    is_Live = isLive;
    ShowSwitches(!isPrivate && !isLive);
  }
  // Join with audio (or video), or leave when that was the last switch on.
  virtual void JoinAudioButtonPressed() { JoinPressed(isAud, isVid); }
  virtual void JoinVideoButtonPressed() { JoinPressed(isVid, isAud); }
  // Also while the scene is torn down: touches nothing but the call and its tiles.
  void ShutdownButtonPressed() { ResetCall(); }
  // LEAVE: leaves the room, the switches go off and the view closes.
  void LeavePressed();

  void JoinButtonPressed();
  void ChangeMutePressed();
  void ChangeMuteOtherPressed();
  void VidAudioToggle();
  void VidVideoToggle();
  void AudioToggle(bool on) { mMediaConfig.audio = on; }
  void VideoToggle(bool on) { mMediaConfig.video = on; }
  void DisableAudndVid();
  void ClosePressed();
  // The view's gear: the set-up panel with the room and the devices as they are now.
  void SetupPressed();
  // A device picked in a drop-down; an index off the kit's list changes nothing.
  void AudioDeviceChosen(int index);
  void VideoDeviceChosen(int index);
  // A tile's own switches: its picture shown or hidden, alone and large, its peer heard or not.
  void TileHideToggled(platform::services::ConnectionId id, bool shown);
  void TileZoomToggled(platform::services::ConnectionId id, bool zoomed);
  void TileVolumePressed(platform::services::ConnectionId id);
  void VideoImageDissOn(bool shown);
  void GetLiveScreenSize(int width, int height, bool force);
  int ConnectionCount() const { return int(mVideoUiElements.size()) - 1; }
  void ResetCall();

  bool IsAdmin = false;
  bool is_Live = false;
  std::string AdminUserName;
  std::string PlayerUserName;
  // The room: the table id.
  std::string RoomName;
  platform::ui::Toggle *audioToggle = nullptr;
  platform::ui::Toggle *videoToggle = nullptr;
  // What shows with the toggles (their captions and title), when the scene has it.
  platform::GameObject *joinSwitches = nullptr;

  // Scene objects: the view, its set-up panel, the grid and its tile template, the placeholder picture.
  platform::GameObject *view = nullptr;
  platform::GameObject *uSetupPanel = nullptr;
  platform::GameObject *settingsPanel = nullptr;
  platform::ui::InputField *uRoomName = nullptr;
  platform::ui::Button *uJoin = nullptr;
  platform::ui::Button *uShutdown = nullptr;
  // The set-up panel's switches of what a join sends, and of the tiles' pictures.
  platform::ui::Toggle *sendAudioToggle = nullptr;
  platform::ui::Toggle *sendVideoToggle = nullptr;
  platform::ui::Toggle *picturesToggle = nullptr;
  // The view's bar: everyone's sound, the own camera.
  platform::ui::Image *muteOthersIcon = nullptr;
  platform::ui::Image *cameraIcon = nullptr;
  platform::GameObject *uVideoLayout = nullptr;
  platform::ui::GridLayoutGroup *_uGridLayout = nullptr;
  std::function<VideoData *(platform::GameObject *grid)> uVideoPrefab;
  std::string uNoImgTexture = "panel";
  platform::ui::Dropdown *audioDropdown = nullptr;
  platform::ui::Dropdown *videoDropdown = nullptr;
  platform::ui::Text *audioDropdownCaption = nullptr;
  platform::ui::Text *videoDropdownCaption = nullptr;
  // Where the toggles tell that no call can be made here.
  platform::ui::Text *uNotice = nullptr;
  platform::ui::RectTransform *HeightTransformZoomIn = nullptr;
  platform::ui::RectTransform *HeightTransformZoomOut = nullptr;

  // The tile (none for a name alone), the screen name ("-" for none yet) and the connection id as text.
  platform::Event<VideoData *, const std::string &, const std::string &> OnNewVideoAdded;
  platform::Event<const std::string &> OnVideoRemoved;
  platform::Event<> OnVideoEnded;

  platform::services::MediaConfig mMediaConfig;
  platform::services::NetworkConfig mNetConfig;
  std::unique_ptr<platform::services::Call> mCall;
  std::map<platform::services::ConnectionId, platform::Ref<VideoData>> mVideoUiElements;
  std::map<std::string, std::string> UserPlayers;
  bool isAud = false;
  bool isVid = false;
  bool joinPressed = false;
  bool is_Zoomed = false;
  bool detectHeadset = false;
  bool isMute = false;
  double isMuteOther = 1.0;
  float TimerMax = 3.0f;
  float timer = 0;
  int currentVideoWidth = 0;
  int currentVideoHeight = 0;
  bool factoryReady = false;
  // The devices the player picked; empty: the kit's default.
  std::string chosenAudioDevice;
  std::string chosenVideoDevice;
  // Why no call can be made, when the kit said so.
  std::string unavailable;

private:
  void ShowSwitches(bool shown) {
    for (platform::ui::Toggle *toggle : {audioToggle, videoToggle})
      if (toggle != nullptr)
        toggle->gameObject()->SetActive(shown);
    if (joinSwitches != nullptr)
      joinSwitches->SetActive(shown);
  }
  void JoinPressed(bool &flipped, bool other);
  bool Setup(bool audio, bool video);
  void Listen();
  void ResetToggle();
  void ShowNotice(const std::string &text);
  void SwitchesOff();
  void ShowControls();
  void FillDevices();
  void ApplyZoom();
  void OnFactoryReady();
  void AskPermissions();
  void Call_CallEvent(const platform::services::CallEvent &event);
  void OnFrame(platform::services::ConnectionId id, const platform::services::CallFrame &frame);
  void SetupVideoUi(platform::services::ConnectionId id);
  void RemoveTile(platform::services::ConnectionId id);
  std::string CutRoomName() const;

  // Calls given up inside their own events are freed once the frame's updates are over.
  std::vector<std::unique_ptr<platform::services::Call>> retired_;
};
