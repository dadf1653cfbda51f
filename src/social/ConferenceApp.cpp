/*
 * Runs an audio and video call and shows it as a grid of tiles, one per connection, with
 * kInvalidConnection standing for the player's own. Once the kit's factory is ready, a join goes
 * through ResetCall, Setup and Listen in that order: the old call is put away, a new one is
 * configured and hooked to Call_CallEvent, and then the room is entered. Call events add, fill and
 * remove the tiles in mVideoUiElements. Listeners elsewhere follow along through OnNewVideoAdded,
 * OnVideoRemoved and OnVideoEnded. The switches' flags are kept apart from the toggles, so code
 * that changes one has to bring the other along.
 */
#include "social/ConferenceApp.h"

#include <algorithm>
#include <optional>

#include "platform/core/Log.h"
#include "platform/services/Permissions.h"
#include "platform/store/Settings.h"

using namespace platform::services;

namespace {

constexpr const char *kMicrophone = "android.permission.RECORD_AUDIO";
constexpr const char *kCamera = "android.permission.CAMERA";

// Asks while the permission is not granted, so one that was refused is asked for again at the next
// call. The answer is dropped because nothing here waits for it.
void AskOnce(const char *permission) {
  if (!Permissions::HasUserAuthorizedPermission(permission))
    Permissions::RequestUserPermission(permission, [](PermissionAnswer) {});
}

} // namespace

void ConferenceApp::Start() {
  // The first instance keeps the slot; OnDestroy gives it back only if this one holds it.
  if (ins == nullptr)
    ins = this;
  // Listeners have to be added after Start, since those added earlier are dropped. Clearing comes
  // before ResetCall, which raises OnVideoEnded.
  OnNewVideoAdded.Clear();
  OnVideoRemoved.Clear();
  OnVideoEnded.Clear();
  joinPressed = false;
  ResetCall();
  if (settingsPanel != nullptr)
    settingsPanel->SetActive(false);
  if (audioDropdownCaption != nullptr)
    audioDropdownCaption->text = "Select Microphone";
  if (videoDropdownCaption != nullptr)
    videoDropdownCaption->text = "Select Camera";
  CallKit::Current().InitFactory([this] { OnFactoryReady(); },
                                 [this](const std::string &why) {
                                   // The reason is kept because Setup shows it when a later join
                                   // cannot make a call.
                                   factoryReady = false;
                                   unavailable = why;
                                   platform::Debug::LogWarning("Conference: no call factory: " + why);
                                 });
  // The microphone and camera are asked for once the kit is ready (OnFactoryReady): where there is no
  // kit there is nothing to ask them for.
  ShowSwitches(false);
  isAud = isVid = false;
  // From code: switching them off must not read as the player joining or leaving.
  for (platform::ui::Toggle *toggle : {audioToggle, videoToggle})
    if (toggle != nullptr)
      toggle->SetIsOnWithoutNotify(false);
}

void ConferenceApp::AskPermissions() {
  AskOnce(kMicrophone);
  AskOnce(kCamera);
}

void ConferenceApp::OnFactoryReady() {
  // Setup creates no call until this is set, and it hands mNetConfig, filled below, to the call it
  // creates.
  factoryReady = true;
  unavailable.clear();
  AskPermissions();
  CallKit::Current().RequestPermissions(true, true);
  const platform::Settings &settings = platform::Settings::Current();
  const std::string ice = settings.GetString("conference.ice_server");
  if (!ice.empty())
    mNetConfig.iceServers.push_back(ice);
  mNetConfig.signalingUrl = settings.GetString("conference.signaling_url");
  mNetConfig.isConference = true;
}

void ConferenceApp::Update() {
  if (mCall != nullptr)
    mCall->Update();
}

void ConferenceApp::OnDestroy() {
  // Calls retired by ResetCall have lost their handler already. The current one loses its handler
  // before it is destroyed, so that its end cannot call back into this component.
  retired_.clear();
  if (mCall != nullptr)
    mCall->onEvent = nullptr;
  mCall.reset();
  if (ins == this)
    ins = nullptr;
}

// Flips one media flag and joins again with both, because what a call sends is fixed when Setup
// configures it. Setup reads isAud and isVid, so flipped should refer to one of them and other
// give the state of its counterpart. Switching off audio while video is on rejoins with video
// alone; switching it off while video is off too leaves the call.
void ConferenceApp::JoinPressed(bool &flipped, bool other) {
  ResetCall();
  if (view != nullptr && !view->activeSelf())
    view->SetActive(true);
  AskOnce(kMicrophone);
  ResetToggle();
  const bool wasOn = flipped;
  flipped = !flipped;
  if (wasOn && !other) {
    joinPressed = false;
    ResetCall();
    return;
  }
  ResetCall();
  // Set after ResetCall, which clears it.
  joinPressed = true;
  if (Setup(isAud, isVid))
    Listen();
}

// Makes and configures a new call without entering the room: on true the caller goes on to Listen.
// On false the flags, toggles and view are already switched off and a notice is up.
bool ConferenceApp::Setup(bool audio, bool video) {
  CallKitBackend &kit = CallKit::Current();
  mCall = factoryReady ? kit.CreateCall(mNetConfig) : nullptr;
  if (mCall == nullptr) {
    // No call can be made: the toggles go back off and say why, and stay usable.
    isAud = isVid = false;
    joinPressed = false;
    for (platform::ui::Toggle *toggle : {audioToggle, videoToggle})
      if (toggle != nullptr)
        toggle->SetIsOnWithoutNotify(false);
    ShowNotice(unavailable.empty() ? CallKit::kUnavailable : unavailable);
    if (view != nullptr)
      view->SetActive(false);
    return false;
  }
  // A camera the player picked stays picked across joins.
  mMediaConfig.videoDevice = chosenVideoDevice.empty() ? kit.DefaultVideoDevice() : chosenVideoDevice;
  mMediaConfig.audioDevice = chosenAudioDevice;
  detectHeadset = kit.HeadsetConnected();
  // The loudspeaker is used only while no headset is connected.
  kit.SetLoudspeaker(!detectHeadset);
  mMediaConfig.audio = audio;
  mMediaConfig.video = video;
  // The whole media configuration has to be filled in by now, as this hands it to the call.
  mCall->Configure(mMediaConfig);
  // A new call starts heard: the player's mute, shown on the own tile, carries over to it.
  if (isMute)
    mCall->SetMute(true);
  // Events still coming from a call given up meanwhile (in one of its own events) are not this call's.
  mCall->onEvent = [this, call = mCall.get()](const CallEvent &event) {
    // The captured pointer is compared and never followed. A call given up stays in retired_, so
    // no newer call can have the same address and be mistaken for it.
    if (call == mCall.get())
      Call_CallEvent(event);
  };
  // A player who sends nothing gets no own tile. SetupVideoUi announces the tile with "-" for a
  // name; the second event has no tile and brings the real name for the same id.
  if (audio || video) {
    SetupVideoUi(kInvalidConnection);
    OnNewVideoAdded.Raise(nullptr, PlayerUserName, std::to_string(kInvalidConnection));
  }
  if (uSetupPanel != nullptr)
    uSetupPanel->SetActive(false);
  return true;
}

// The limit counts bytes. Listen and the setup panel both take the name from here, so the panel
// shows the name that is joined.
std::string ConferenceApp::CutRoomName() const {
  return RoomName.size() > MAX_CODE_LENGTH ? RoomName.substr(0, MAX_CODE_LENGTH) : RoomName;
}

void ConferenceApp::Listen() {
  if (mCall != nullptr)
    mCall->Listen(CutRoomName());
}

void ConferenceApp::ResetToggle() {
  for (platform::ui::Toggle *toggle : {audioToggle, videoToggle})
    if (toggle != nullptr)
      toggle->interactable = false;
  // Each call restarts the wait: locked at 0 and again at 0.3 seconds, the toggles open at 0.8.
  // Two quick presses thus cannot start two joins.
  CancelInvoke("ResetToggle");
  Invoke("ResetToggle", 0.5, [this] {
    for (platform::ui::Toggle *toggle : {audioToggle, videoToggle})
      if (toggle != nullptr)
        toggle->interactable = true;
  });
}

void ConferenceApp::ShowNotice(const std::string &text) {
  if (uNotice == nullptr)
    return;
  // The text can be a reason reported by the kit, so it is shown literally and not read as markup.
  uNotice->richText = false;
  uNotice->text = text;
  // The parent, if there is one, is shown and hidden instead, so whatever else it holds comes and
  // goes with the text.
  platform::GameObject *holder =
      uNotice->gameObject()->parent() ? uNotice->gameObject()->parent() : uNotice->gameObject();
  holder->SetActive(true);
  // A newer notice gets its full time instead of being hidden by the timer of the one before.
  CancelInvoke("HideNotice");
  Invoke("HideNotice", 4, [holder] { holder->SetActive(false); });
}

// Puts the call and its tiles away, and does no harm when there are none. OnVideoEnded is raised
// either way, so its listeners must accept it without a call. It also clears joinPressed, which a
// caller starting a new join has to set afterwards.
void ConferenceApp::ResetCall() {
  for (auto &[id, tile] : mVideoUiElements)
    if (VideoData *data = tile.get())
      platform::Destroy(data->gameObject());
  mVideoUiElements.clear();
  OnVideoEnded.Raise();
  if (mCall != nullptr) {
    mCall->onEvent = nullptr;
    // Parked, not destroyed: ResetCall can run inside one of this call's own events, such as
    // ConnectionFailed, and the object must outlive that event. OnDestroy frees the parked calls.
    retired_.push_back(std::move(mCall));
  }
  UserPlayers.clear();
  joinPressed = false;
}

void ConferenceApp::Call_CallEvent(const CallEvent &event) {
  const std::string id = std::to_string(event.connection);
  switch (event.type) {
  case CallEventType::CallAccepted:
    SetupVideoUi(event.connection);
    // Everyone silenced stays so for whoever joins later.
    if (isMuteOther < 1.0 && mCall != nullptr)
      mCall->SetVolume(isMuteOther, event.connection);
    // Peers take the whole text of a message as the sender's screen name, as the Message case
    // below does.
    if (!PlayerUserName.empty() && mCall != nullptr)
      mCall->Send(PlayerUserName);
    break;
  case CallEventType::CallEnded:
    RemoveTile(event.connection);
    UserPlayers.erase(id);
    OnVideoRemoved.Raise(id);
    break;
  case CallEventType::FrameUpdate:
    if (event.frame != nullptr)
      OnFrame(event.connection, *event.frame);
    break;
  case CallEventType::Message: {
    // The text is a peer's screen name; it only names and orders tiles.
    auto it = mVideoUiElements.find(event.connection);
    if (event.text == AdminUserName && it != mVideoUiElements.end() && it->second.get() != nullptr)
      it->second->gameObject()->SetAsFirstSibling();
    // A later message from the same peer replaces the name. Listeners hear of one id several
    // times: first with its tile and "-", then with no tile and the name.
    UserPlayers[id] = event.text;
    OnNewVideoAdded.Raise(nullptr, event.text, id);
    break;
  }
  case CallEventType::ConnectionFailed:
  case CallEventType::ListeningFailed:
    // The switches must not show a call that is no more.
    ResetCall();
    // ResetCall leaves the media flags and toggles alone, so they are switched off separately.
    SwitchesOff();
    break;
  default:
    break;
  }
}

// Puts one frame into its tile. Frames for a connection without a tile are dropped. A missing
// image only hides the switch on a peer's tile, while on the own tile it means rejoining without
// video.
void ConferenceApp::OnFrame(ConnectionId id, const CallFrame &frame) {
  auto it = mVideoUiElements.find(id);
  if (it == mVideoUiElements.end() || it->second.get() == nullptr)
    return;
  VideoData *tile = it->second.get();
  platform::ui::RawImage *image = tile->image.get();
  if (image == nullptr) {
    if (id != kInvalidConnection) {
      if (tile->toggle_HideUnhide != nullptr)
        tile->toggle_HideUnhide->gameObject()->SetActive(false);
      return;
    }
    // The own picture is gone: carry on with audio alone.
    tile->is_Hidden = false;
    ResetToggle();
    // From here on both it and tile refer to an entry that is gone, so this branch must return and
    // not fall through to the drawing below.
    ResetCall();
    joinPressed = true;
    if (videoToggle != nullptr)
      videoToggle->SetIsOnWithoutNotify(false);
    isVid = false;
    if (Setup(isAud, false))
      Listen();
    return;
  }
  // A frame the image does not take changes nothing else on the tile.
  if (!image->SetPixels(frame.width, frame.height, frame.rgba))
    return;
  // The own picture is mirrored, as people expect from a mirror; peers are shown as sent.
  image->flipHorizontal = id == kInvalidConnection;
  // True from the first picture on; TileHideToggled relies on it to tell an empty tile from a
  // hidden one.
  if (!tile->texture) {
    tile->texture = true;
    // The picture's own switches mean something once there is a picture.
    for (platform::ui::Toggle *toggle : {tile->toggle_HideUnhide, tile->toggle_Zoom})
      if (toggle != nullptr)
        toggle->gameObject()->SetActive(true);
  }
  if (tile->noPicture != nullptr)
    tile->noPicture->SetActive(tile->is_Hidden);
  // Pixels are taken in even while the tile is hidden, but only a tile that is not hidden has its
  // image switched on.
  if (!tile->is_Hidden && !image->gameObject()->activeSelf())
    image->gameObject()->SetActive(true);
  GetLiveScreenSize(frame.width, frame.height, false);
}

// Builds the tile for a connection, in place of an earlier one with the same id. It starts with
// the placeholder showing and its picture switches hidden until OnFrame brings the first frame.
void ConferenceApp::SetupVideoUi(ConnectionId id) {
  if (!uVideoPrefab || uVideoLayout == nullptr)
    return;
  RemoveTile(id);
  VideoData *tile = nullptr;
  {
    platform::Scene::Construction construction(gameObject()->scene());
    tile = uVideoPrefab(uVideoLayout);
  }
  if (tile == nullptr)
    return;
  tile->is_Hidden = tile->mute_Broadcast = false;
  is_Zoomed = false;
  if (tile->noPicture != nullptr)
    tile->noPicture->SetActive(true);
  if (platform::ui::RawImage *image = tile->image.get()) {
    image->ClearPixels();
    image->gameObject()->SetActive(false);
  }
  for (platform::ui::Toggle *toggle : {tile->toggle_HideUnhide, tile->toggle_Zoom})
    if (toggle != nullptr)
      toggle->gameObject()->SetActive(false);
  if (tile->toggle_HideUnhide != nullptr) {
    tile->toggle_HideUnhide->SetIsOnWithoutNotify(true);
    // The listeners keep the id and look the tile up when they run, so they hold no pointer to a
    // tile that may have been replaced. They are added after the silent setting of the toggle.
    tile->toggle_HideUnhide->onValueChanged.AddListener([this, id](bool on) { TileHideToggled(id, on); });
  }
  if (tile->toggle_Zoom != nullptr) {
    tile->toggle_Zoom->SetIsOnWithoutNotify(false);
    tile->toggle_Zoom->onValueChanged.AddListener([this, id](bool on) { TileZoomToggled(id, on); });
  }
  // The own tile carries the microphone, a peer's its sound.
  if (tile->micControl != nullptr) {
    tile->micControl->SetActive(id == kInvalidConnection);
    if (auto *button = tile->micControl->GetComponent<platform::ui::Button>())
      button->onClick.AddListener([this] { ChangeMutePressed(); });
  }
  if (tile->volumeControl != nullptr) {
    tile->volumeControl->SetActive(id != kInvalidConnection);
    if (auto *button = tile->volumeControl->GetComponent<platform::ui::Button>())
      button->onClick.AddListener([this, id] { TileVolumePressed(id); });
  }
  // A tile made while everyone is silenced starts out marked as muted, so its icon agrees with the
  // volume set for the peer.
  tile->mute_Broadcast = isMuteOther <= 0;
  tile->gameObject()->set_name(std::to_string(id));
  mVideoUiElements[id] = platform::Ref<VideoData>(tile);
  // A new tile ends a zoom: everyone shows again.
  for (const auto &[other, data] : mVideoUiElements)
    if (VideoData *d = data.get(); d != nullptr && d->toggle_Zoom != nullptr)
      d->toggle_Zoom->SetIsOnWithoutNotify(false);
  ApplyZoom();
  ShowControls();
  if (mCall != nullptr)
    for (int i = 0; i < 3; ++i)
      mCall->Send(PlayerUserName);
  OnNewVideoAdded.Raise(tile, "-", std::to_string(id));
}

void ConferenceApp::RemoveTile(ConnectionId id) {
  auto it = mVideoUiElements.find(id);
  if (it == mVideoUiElements.end())
    return;
  // Read before the tile is destroyed and its entry erased.
  const bool wasZoomed = it->second.get() != nullptr && it->second->toggle_Zoom != nullptr &&
                         it->second->toggle_Zoom->isOn();
  if (VideoData *tile = it->second.get())
    platform::Destroy(tile->gameObject());
  mVideoUiElements.erase(it);
  if (wasZoomed) {
    // While one tile is zoomed the others are inactive. If the zoomed tile leaves, they have to be
    // switched back on or the view would stay empty.
    is_Zoomed = false;
    ApplyZoom();
  }
}

// Fits the grid's cells to the shape of the latest frame, as large as the area allows. Frames of
// an unchanged size are skipped unless force is set, which ApplyZoom does because the area changes
// while the frame size does not.
void ConferenceApp::GetLiveScreenSize(int width, int height, bool force) {
  // A frame without a size has no shape to fit the cells to.
  if (width <= 0 || height <= 0 || _uGridLayout == nullptr)
    return;
  if (!force && width == currentVideoWidth && height == currentVideoHeight)
    return;
  // HeightTransformZoomOut is the area measured while a tile is zoomed, HeightTransformZoomIn the
  // one for the normal grid.
  platform::ui::RectTransform *area = is_Zoomed ? HeightTransformZoomOut : HeightTransformZoomIn;
  if (area == nullptr)
    return;
  const int rw = int(area->rect().width), rh = int(area->rect().height);
  if (rw <= 0 || rh <= 0)
    return;
  // Full height is tried first, then full width. For an area of 360 by 400 and a frame of 640 by
  // 480 the width would be 533, so the cell becomes 360 by 270, and 311 high with the 41 added.
  // The 64-bit product keeps large sizes from overflowing.
  int cellWidth = int(std::int64_t(rh) * width / height);
  int cellHeight = rh;
  if (rw < cellWidth) {
    cellWidth = rw;
    cellHeight = int(std::int64_t(rw) * height / width);
  }
  _uGridLayout->cellSize = {float(cellWidth), float(cellHeight + 41)};
  // Remembered only once the cells are set, so while the area has no size yet, the next frame
  // tries again.
  currentVideoWidth = width;
  currentVideoHeight = height;
}

void ConferenceApp::JoinButtonPressed() {
  ResetCall();
  if (view != nullptr && !view->activeSelf())
    view->SetActive(true);
  // The footer's switches show what this join sends.
  isAud = mMediaConfig.audio;
  isVid = mMediaConfig.video;
  if (audioToggle != nullptr)
    audioToggle->SetIsOnWithoutNotify(isAud);
  if (videoToggle != nullptr)
    videoToggle->SetIsOnWithoutNotify(isVid);
  joinPressed = true;
  if (Setup(mMediaConfig.audio, mMediaConfig.video))
    Listen();
  // Comes after Setup, which clears the flags when it fails, so the icons show the outcome and not
  // the wish.
  ShowControls();
}

void ConferenceApp::LeavePressed() {
  ShutdownButtonPressed();
  SwitchesOff();
  for (platform::GameObject *shown : {uSetupPanel, view})
    if (shown != nullptr)
      shown->SetActive(false);
}

// Changes the flags, toggles and icons but not the call, which the caller has to end itself.
void ConferenceApp::SwitchesOff() {
  isAud = isVid = false;
  for (platform::ui::Toggle *toggle : {audioToggle, videoToggle})
    if (toggle != nullptr)
      toggle->SetIsOnWithoutNotify(false);
  ShowControls();
}

void ConferenceApp::ChangeMutePressed() {
  // The flag holds without a call too; Setup applies it to the next one.
  isMute = !isMute;
  if (mCall != nullptr)
    mCall->SetMute(isMute);
  ShowControls();
}

void ConferenceApp::ChangeMuteOtherPressed() {
  // isMuteOther is itself the volume, 0 or 1. Setting it for every peer overrides single choices:
  // a peer muted on its own tile is heard again after two presses here. Peers who join later get
  // it in Call_CallEvent.
  isMuteOther = isMuteOther > 0 ? 0.0 : 1.0;
  for (const auto &[id, tile] : mVideoUiElements) {
    if (id == kInvalidConnection)
      continue;
    if (VideoData *data = tile.get())
      data->mute_Broadcast = isMuteOther <= 0;
    if (mCall != nullptr)
      mCall->SetVolume(isMuteOther, id);
  }
  ShowControls();
}

// Switches the sound of one peer and leaves isMuteOther alone, so one peer can be heard while the
// rest are silenced. The own tile has no sound to switch.
void ConferenceApp::TileVolumePressed(ConnectionId id) {
  auto it = mVideoUiElements.find(id);
  if (id == kInvalidConnection || it == mVideoUiElements.end() || it->second.get() == nullptr)
    return;
  VideoData *tile = it->second.get();
  tile->mute_Broadcast = !tile->mute_Broadcast;
  if (mCall != nullptr)
    mCall->SetVolume(tile->mute_Broadcast ? 0.0 : 1.0, id);
  ShowControls();
}

void ConferenceApp::TileHideToggled(ConnectionId id, bool shown) {
  auto it = mVideoUiElements.find(id);
  if (it == mVideoUiElements.end() || it->second.get() == nullptr)
    return;
  VideoData *tile = it->second.get();
  tile->is_Hidden = !shown;
  // Image and placeholder are opposites: the picture shows only if it is wanted and a frame has
  // arrived. Switching a tile to shown before its first frame keeps the placeholder up.
  if (platform::ui::RawImage *image = tile->image.get())
    image->gameObject()->SetActive(shown && tile->texture);
  if (tile->noPicture != nullptr)
    tile->noPicture->SetActive(!shown || !tile->texture);
}

void ConferenceApp::TileZoomToggled(ConnectionId id, bool zoomed) {
  // At most one tile may be zoomed, because ApplyZoom keeps each tile whose toggle is on. With
  // tile 3 zoomed and 5 pressed, 3 goes off silently and only 5 stays visible.
  for (const auto &[other, data] : mVideoUiElements)
    if (VideoData *d = data.get(); other != id && d != nullptr && d->toggle_Zoom != nullptr)
      d->toggle_Zoom->SetIsOnWithoutNotify(false);
  // A toggle whose tile has left the map cannot start a zoom, which would hide all the tiles that
  // remain.
  is_Zoomed = zoomed && mVideoUiElements.contains(id);
  ApplyZoom();
}

void ConferenceApp::ApplyZoom() {
  // Zoomed, the one tile fills the view alone; otherwise two to a row.
  for (const auto &[id, data] : mVideoUiElements)
    if (VideoData *d = data.get())
      d->gameObject()->SetActive(!is_Zoomed || (d->toggle_Zoom != nullptr && d->toggle_Zoom->isOn()));
  if (_uGridLayout != nullptr)
    _uGridLayout->constraintCount = is_Zoomed ? 1 : 2;
  GetLiveScreenSize(currentVideoWidth, currentVideoHeight, true);
}

// Repaints the icons from the flags alone. Code that changes isMute, isMuteOther, isVid or a
// tile's mute_Broadcast has to call it afterwards, as nothing else updates them.
void ConferenceApp::ShowControls() {
  auto paint = [](platform::GameObject *object, bool on, const char *onSprite, const char *offSprite) {
    if (object != nullptr)
      if (auto *image = object->GetComponent<platform::ui::Image>())
        image->sprite = on ? onSprite : offSprite;
  };
  for (const auto &[id, data] : mVideoUiElements)
    if (VideoData *d = data.get()) {
      paint(d->micControl, !isMute, "icon_mic_on", "icon_mic_off");
      paint(d->volumeControl, !d->mute_Broadcast, "icon_speaker_on", "icon_speaker_off");
    }
  if (muteOthersIcon != nullptr)
    paint(muteOthersIcon->gameObject(), isMuteOther > 0, "icon_speaker_on", "icon_speaker_off");
  if (cameraIcon != nullptr)
    paint(cameraIcon->gameObject(), isVid, "icon_camera_on", "icon_camera_off");
}

void ConferenceApp::SetupPressed() {
  if (uSetupPanel == nullptr)
    return;
  // The lists, name and toggles are filled before the panel shows, and without notifying, so
  // opening it does not count as the player changing a setting.
  FillDevices();
  if (uRoomName != nullptr)
    uRoomName->SetTextWithoutNotify(CutRoomName());
  if (sendAudioToggle != nullptr)
    sendAudioToggle->SetIsOnWithoutNotify(mMediaConfig.audio);
  if (sendVideoToggle != nullptr)
    sendVideoToggle->SetIsOnWithoutNotify(mMediaConfig.video);
  uSetupPanel->SetActive(true);
  uSetupPanel->SetAsLastSibling();
}

namespace {

// The list's first line is the drop-down's caption until a device is picked.
void Fill(platform::ui::Dropdown *dropdown, platform::ui::Text *caption, const char *prompt,
          const std::vector<std::string> &devices, const std::string &chosen) {
  if (dropdown == nullptr)
    return;
  dropdown->ClearOptions();
  std::vector<std::string> lines{prompt};
  lines.insert(lines.end(), devices.begin(), devices.end());
  dropdown->AddOptions(lines);
  const auto at = std::find(devices.begin(), devices.end(), chosen);
  dropdown->SetValueWithoutNotify(chosen.empty() || at == devices.end() ? 0 : int(at - devices.begin()) + 1);
  if (caption != nullptr && dropdown->value() == 0)
    caption->text = prompt;
}

// The device a drop-down line names, or none for the prompt and lines off the list.
std::optional<std::string> Picked(int index, const std::vector<std::string> &devices) {
  if (index < 1 || index > int(devices.size()))
    return std::nullopt;
  return devices[std::size_t(index - 1)];
}

} // namespace

void ConferenceApp::FillDevices() {
  CallKitBackend &kit = CallKit::Current();
  Fill(audioDropdown, audioDropdownCaption, "Select Microphone", kit.AudioDevices(), chosenAudioDevice);
  Fill(videoDropdown, videoDropdownCaption, "Select Camera", kit.VideoDevices(), chosenVideoDevice);
}

// Picking the prompt leaves the earlier choice in place. The choice is passed on at the next
// Setup, which copies chosenAudioDevice into the configuration again.
void ConferenceApp::AudioDeviceChosen(int index) {
  if (auto device = Picked(index, CallKit::Current().AudioDevices()))
    chosenAudioDevice = mMediaConfig.audioDevice = *device;
}

void ConferenceApp::VideoDeviceChosen(int index) {
  if (auto device = Picked(index, CallKit::Current().VideoDevices()))
    chosenVideoDevice = mMediaConfig.videoDevice = *device;
}

// Changes what the next join sends and leaves the current call as it is, unlike VidVideoToggle,
// which rejoins at once.
void ConferenceApp::VidAudioToggle() {
  isAud = !isAud;
  mMediaConfig.audio = isAud;
}

// Flips the camera and rejoins straight away with the configured audio. While the view is visible
// the toggle is locked for two seconds, which keeps repeated presses from restarting the call over
// and over.
void ConferenceApp::VidVideoToggle() {
  ResetCall();
  if (view != nullptr && view->activeInHierarchy() && videoToggle != nullptr) {
    videoToggle->interactable = false;
    Invoke("UnlockVideoToggle", 2, [this] {
      if (videoToggle != nullptr)
        videoToggle->interactable = true;
    });
  }
  isVid = !isVid;
  mMediaConfig.video = isVid;
  // Follows ResetCall for the same reason as in JoinPressed.
  joinPressed = true;
  if (Setup(mMediaConfig.audio, isVid)) {
    if (videoToggle != nullptr)
      videoToggle->SetIsOnWithoutNotify(isVid);
    Listen();
    ShowControls();
    return;
  }
  platform::Debug::Log("Error Message : " +
                       (unavailable.empty() ? std::string(CallKit::kUnavailable) : unavailable));
  if (videoToggle != nullptr)
    videoToggle->SetIsOnWithoutNotify(false);
  isVid = false;
  ResetCall();
  ShowControls();
}

void ConferenceApp::DisableAudndVid() {
  // Has to come first, since VidVideoToggle passes this setting to Setup when it rejoins.
  mMediaConfig.audio = false;
  VidVideoToggle();
}

void ConferenceApp::ClosePressed() {
  if (uSetupPanel != nullptr)
    uSetupPanel->SetActive(false);
}

void ConferenceApp::VideoImageDissOn(bool shown) {
  // Every tile at once: each tile's own switch follows.
  for (const auto &[id, tile] : mVideoUiElements)
    if (VideoData *data = tile.get()) {
      // Set silently and followed by a direct call, so each tile is handled once, and a tile
      // without a switch is handled too.
      if (data->toggle_HideUnhide != nullptr)
        data->toggle_HideUnhide->SetIsOnWithoutNotify(shown);
      TileHideToggled(id, shown);
    }
}
