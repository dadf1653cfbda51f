/*
 * Fits the settings of a video window to whose window it is and passes slider and dropdown changes
 * on to the broadcast handler and the device manager. Init has to come first, since it stores both
 * of these and the uid and name that later calls use. Sliders are moved in code without notifying,
 * so each such move is followed by a call to the matching volume setter, which updates the mute
 * flag, hover control, handler and icon together. Playback volumes also go into the shared list
 * under the screen name.
 */
#include "social/UIVideoScreenSettingsGroup.h"

#include <cmath>

namespace {

void Show(platform::GameObject *object, bool shown) {
  if (object != nullptr)
    object->SetActive(shown);
}

// The range is set before the value, so a microphone volume of 100 lands on a slider that already
// reaches 400. No change event fires; the caller applies the volume itself.
void SetUp(platform::ui::Slider *slider, float max, float value) {
  if (slider == nullptr)
    return;
  slider->set_wholeNumbers(true);
  slider->set_minValue(0);
  slider->set_maxValue(max);
  slider->SetValueWithoutNotify(value);
}

} // namespace

// Rounds to the nearest whole number. A null slider reads as 0, which the volume setters treat as
// muted.
int UIVideoScreenSettingsGroup::SliderValue(const platform::ui::Slider *slider) {
  return slider != nullptr ? static_cast<int>(std::lround(slider->value())) : 0;
}

void UIVideoScreenSettingsGroup::Init(bool broadcaster, std::uint32_t uid, const std::string &username,
                                      IBroadcastHandler *broadcastHandler, IDeviceManager *deviceManager) {
  isBroadcaster = broadcaster;
  uId = uid;
  Username = username;
  handler_ = broadcastHandler;
  devices_ = deviceManager;
  if (isBroadcaster) {
    Show(micInputVolumeController, true);
    Show(voiceOutputVolumeController, false);
    Show(micSelectionController, onDesktop);
    Show(camSelectionController, onDesktop);
    // The microphone slider runs to 400, the playback slider below only to 100.
    SetUp(sliderMicInputVolume, 400, float(micInputVolume));
    SetMicInputVolume(SliderValue(sliderMicInputVolume));
    if (devices_ != nullptr) {
      Fill(dropdownMic, recordingDevices, devices_->GetRecordingDevices());
      Fill(dropdownCam, videoDevices, devices_->GetVideoDevices());
    }
  } else {
    Show(micInputVolumeController, false);
    Show(voiceOutputVolumeController, true);
    Show(micSelectionController, false);
    Show(camSelectionController, false);
    SetUp(sliderVoiceOutputVolume, 100, float(voiceOutputVolume));
    SetVoiceOutputVolume(SliderValue(sliderVoiceOutputVolume));
  }
  // Replaces the value set above with the one remembered for this name. A name not yet in the list
  // is added at 50, so with a list present a new broadcaster starts at 50, not at
  // voiceOutputVolume.
  if (userDataSaved != nullptr && sliderVoiceOutputVolume != nullptr)
    sliderVoiceOutputVolume->SetValueWithoutNotify(DataSaved(*userDataSaved, Username).Volume);
  // From here on slider changes are remembered; before this point they would overwrite the stored
  // volume.
  VolumeisSet = true;
  SetVoiceOutputVolume(SliderValue(sliderVoiceOutputVolume));
}

void UIVideoScreenSettingsGroup::SetMicInputVolume(int volume) {
  isMicMute = volume <= 0;
  if (micInputVolumeController_Hover != nullptr)
    micInputVolumeController_Hover->SetEnabled(!isMicMute);
  if (handler_ != nullptr)
    handler_->AdjustRecordingSignalVolume(volume);
  if (iconMicInput != nullptr)
    iconMicInput->sprite = isMicMute ? micInputOff : micInputOn;
}

void UIVideoScreenSettingsGroup::SetVoiceOutputVolume(int volume) {
  isVoiceOutputMute = volume <= 0;
  if (voiceOutputVolumeController_Hover != nullptr)
    voiceOutputVolumeController_Hover->SetEnabled(!isVoiceOutputMute);
  if (handler_ != nullptr)
    handler_->AdjustUserPlaybackSignalVolume(uId, volume);
  if (iconVoiceOutput != nullptr)
    iconVoiceOutput->sprite = isVoiceOutputMute ? voiceOutputOff : voiceOutputOnFull;
}

void UIVideoScreenSettingsGroup::OnValueChanged_MicInputVolumeSlider(float value) {
  SetMicInputVolume(static_cast<int>(std::lround(value)));
}

void UIVideoScreenSettingsGroup::OnValueChanged_VoiceOutputVolumeSlider(float value) {
  // Stores the slider's own value, while the handler gets it rounded. The entry is looked up
  // afresh each time because adding a name can move the list's elements.
  if (VolumeisSet && userDataSaved != nullptr)
    DataSaved(*userDataSaved, Username).Volume = value;
  SetVoiceOutputVolume(static_cast<int>(std::lround(value)));
}

// With the slider at 250, a mute saves 250 in micInputVolume and shows 0, and an unmute puts 250
// back. Until a mute has saved something, an unmute uses the field's initial 100.
void UIVideoScreenSettingsGroup::MuteUnmuteMic(bool isMute) {
  if (sliderMicInputVolume == nullptr)
    return;
  if (isMute) {
    // A second mute must not make 0 the volume an unmute brings back.
    if (SliderValue(sliderMicInputVolume) > 0)
      micInputVolume = SliderValue(sliderMicInputVolume);
    sliderMicInputVolume->SetValueWithoutNotify(0);
  } else {
    sliderMicInputVolume->SetValueWithoutNotify(float(micInputVolume));
  }
  SetMicInputVolume(SliderValue(sliderMicInputVolume));
}

// The dropdown's index is used directly in recordingDevices, which works because Fill adds the
// names in list order.
void UIVideoScreenSettingsGroup::OnValueChanged_MicSelectionDropdown(int index) {
  if (devices_ != nullptr && index >= 0 && std::size_t(index) < recordingDevices.size())
    devices_->SetRecordingDevice(recordingDevices[std::size_t(index)]);
}

void UIVideoScreenSettingsGroup::OnValueChanged_CamSelectionDropdown(int index) {
  if (devices_ != nullptr && index >= 0 && std::size_t(index) < videoDevices.size())
    devices_->SetVideoDevice(videoDevices[std::size_t(index)]);
}

void UIVideoScreenSettingsGroup::Fill(platform::ui::Dropdown *dropdown, std::vector<DeviceInfo> &list,
                                      const std::optional<std::vector<DeviceInfo>> &devices) {
  // No result leaves the former list and options in place, whereas an empty result clears both.
  if (!devices)
    return;
  list = *devices;
  if (dropdown == nullptr)
    return;
  dropdown->ClearOptions();
  std::vector<std::string> names;
  for (const DeviceInfo &device : list)
    names.push_back(device.deviceName);
  dropdown->AddOptions(names);
  // Shows the first entry without notifying, so filling the dropdown does not itself select a
  // device.
  dropdown->SetValueWithoutNotify(0);
}

void UIVideoScreenSettingsGroup::OnClick_MicInputButton() {
  if (micInputVolumeController_Hover != nullptr)
    micInputVolumeController_Hover->Toggle();
}

void UIVideoScreenSettingsGroup::OnClick_VoiceOutputButton() {
  if (voiceOutputVolumeController_Hover != nullptr)
    voiceOutputVolumeController_Hover->Toggle();
}

void UIVideoScreenSettingsGroup::HidePopUps() {
  for (BroadcasterButton_OnHover *hover : {micInputVolumeController_Hover, voiceOutputVolumeController_Hover})
    if (hover != nullptr)
      hover->Show(false);
}
