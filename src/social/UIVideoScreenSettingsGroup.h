#pragma once
// The settings of one video window: the microphone volume (own window) or the playback volume of that
// broadcaster (other windows), each with its icon and pop-up slider, and on desktops the microphone and
// camera choices. Playback volumes are remembered by screen name for the life of the table screen.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "social/BroadcasterButton_OnHover.h"
#include "social/IBroadcastHandler.h"
#include "social/User_Data_Saved.h"

class UIVideoScreenSettingsGroup : public platform::Component {
public:
  void Init(bool isBroadcaster, std::uint32_t uId, const std::string &username,
            IBroadcastHandler *broadcastHandler, IDeviceManager *deviceManager);
  // The admin's mute of this joint broadcaster: the slider goes to 0 and back to where it was.
  void MuteUnmuteMic(bool isMute);

  void OnValueChanged_MicInputVolumeSlider(float value);
  void OnValueChanged_VoiceOutputVolumeSlider(float value);
  void OnValueChanged_MicSelectionDropdown(int index);
  void OnValueChanged_CamSelectionDropdown(int index);
  void OnClick_MicInputButton();
  void OnClick_VoiceOutputButton();

  void SetMicInputVolume(int volume);
  void SetVoiceOutputVolume(int volume);

  // Showing or hiding the group closes both pop-ups.
  void OnEnable() override { HidePopUps(); }
  void OnDisable() override { HidePopUps(); }

  bool isBroadcaster = false;
  std::uint32_t uId = 0;
  std::string Username;
  // Desktop platforms offer the device choices.
  bool onDesktop = true;

  platform::GameObject *micInputVolumeController = nullptr;
  BroadcasterButton_OnHover *micInputVolumeController_Hover = nullptr;
  platform::ui::Slider *sliderMicInputVolume = nullptr;
  int micInputVolume = 100;
  platform::ui::Image *iconMicInput = nullptr;
  std::string micInputOn = "icon_mic_on";
  std::string micInputOff = "icon_mic_off";
  bool isMicMute = false;

  platform::GameObject *voiceOutputVolumeController = nullptr;
  BroadcasterButton_OnHover *voiceOutputVolumeController_Hover = nullptr;
  platform::ui::Slider *sliderVoiceOutputVolume = nullptr;
  int voiceOutputVolume = 100;
  platform::ui::Image *iconVoiceOutput = nullptr;
  std::string voiceOutputOnFull = "icon_speaker_on";
  std::string voiceOutputOff = "icon_speaker_off";
  bool isVoiceOutputMute = false;

  platform::GameObject *micSelectionController = nullptr;
  platform::GameObject *camSelectionController = nullptr;
  platform::ui::Dropdown *dropdownMic = nullptr;
  platform::ui::Dropdown *dropdownCam = nullptr;
  std::vector<DeviceInfo> recordingDevices;
  std::vector<DeviceInfo> videoDevices;

  bool VolumeisSet = false;
  // The table screen's remembered playback volumes; none keeps nothing.
  std::vector<User_Data_Saved> *userDataSaved = nullptr;

private:
  void HidePopUps();
  static void Fill(platform::ui::Dropdown *dropdown, std::vector<DeviceInfo> &list,
                   const std::optional<std::vector<DeviceInfo>> &devices);
  static int SliderValue(const platform::ui::Slider *slider);

  IBroadcastHandler *handler_ = nullptr;
  IDeviceManager *devices_ = nullptr;
};
