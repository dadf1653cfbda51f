#pragma once
// One floating video window over the table screen: the own camera while the player broadcasts, or one
// other broadcaster's video. It is a name row over the video area over a row of buttons; it can be
// dragged inside the canvas, switched between three sizes (collapsed to its two rows, small, large),
// and carries the camera, zoom, settings, leave (own window of a joint broadcaster) and remove and mute
// (a joint broadcaster's window at the table admin) buttons.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "social/IVideoScreen.h"
#include "social/IVideoSurface.h"
#include "social/UIDragableElement.h"
#include "social/UIVideoScreenSettingsGroup.h"
#include "social/User_Data_Saved.h"
#include "social/VideoSurfaceView.h"

class UIVideoScreen : public platform::Component, public IVideoScreen {
public:
  // The name a window is given before the user's account is known, and what it shows then.
  static constexpr const char *kUnknownName = "GET INFO FROM SOMEWHER ELSE!";
  static constexpr const char *kNotFound = "Not Found !";

  void SetupVideoScreen(std::uint32_t uid, const std::string &currentUserName,
                        IBroadcastHandler *broadcastHandler, IDeviceManager *deviceManager,
                        platform::ui::Vector3 positionToSet) override;
  void UpdateScreenName(const std::string &screenName) override;
  void UpdateVideoScreenSize(int aspectRatioIndex, float aspectRatioMultiplier) override;
  void MuteUnmuteMic(bool mute, bool fromAdmin) override;
  void DestroyVideoScreen() override;

  // The broadcasting admin's own window shows how many players watch ("2/4") in place of his name.
  void ShowViewersCount(const std::string &viewers);
  void SetPublisherLabel(const std::string &text) override { ShowViewersCount(text); }
  int SelectedAspectRatioIndex() const override { return selectedAspectRatioIndex; }
  float AspectRatioMultiplier() const override { return aspectRatioMultip; }
  // The video's own resolution (its first frame, and any change): the video area takes its width over
  // its height (0.5 to 3).
  void SetSizeFromVideo(int width, int height);

  void OnClick_SwitchCameraButton();
  void OnClick_ZoomButton();
  void OnClick_VideoON();
  void OnClick_SettingsButton();
  void OnClick_LeaveButton();
  void OnClick_MuteUserButton();
  // A click on the window shows or hides its settings group.
  void OnClick_Window();
  void UpdateZoomButtons(int index);

  void Awake() override;

  VideoSurfaceView *videoSurface = nullptr;
  UIDragableElement *dragableItem = nullptr;
  platform::ui::LayoutElement *VideoSurfaceLayout = nullptr;
  platform::ui::RectTransform *windowRect = nullptr;
  // The name row and the button row together: the window is this much taller than its video.
  float chromeHeight = 0;
  UIVideoScreenSettingsGroup *videoScreenSettingsGroup = nullptr;
  platform::GameObject *settingPanel = nullptr;

  std::string CurrentUser;
  std::uint32_t uId = 0;

  platform::ui::Button *btnZoom = nullptr;
  platform::ui::Button *Mute_Btn = nullptr;
  platform::ui::Button *btnVideoON = nullptr;
  platform::ui::Button *btnSwitchCamera = nullptr;
  platform::ui::Button *btnSettings = nullptr;
  platform::ui::Button *button_LeaveQuit = nullptr;
  platform::ui::Text *txtPublisherName = nullptr;

  std::string Icon_FullyZoomIn = "icon_zoom_in";
  std::string Icon_ZoomOut = "icon_zoom_out";
  std::string Icon_CameraON = "icon_camera_on";
  std::string Icon_CameraOFF = "icon_camera_off";

  // (x, y, z): only y (0: no video) and z (a percentage of the canvas) size the window.
  std::vector<platform::ui::Vector3> aspectRatios{{384, 0, 20}, {384, 216, 20}, {1600, 900, 60}};
  int selectedAspectRatioIndex = 1;
  float aspectRatioMultip = 1;
  bool isSettingsOpen = false;
  bool UserIsMuted = false;

  // Phones and tablets switch cameras; desktops choose devices in the settings.
  bool onMobile = false;
  // Where the pictures come from, and the table screen's remembered playback volumes.
  IVideoSurfaceSource *surfaceSource = nullptr;
  std::vector<User_Data_Saved> *userDataSaved = nullptr;

  IBroadcastHandler *broadcastHandler() const { return handler_; }
  IDeviceManager *deviceManager() const { return devices_; }
  // The window shows this player's own camera.
  bool IsOwnWindow() const;
  bool HasName() const { return !CurrentUser.empty() && CurrentUser != kNotFound; }

private:
  void SetLabel(const std::string &text);
  void ShowButton(platform::ui::Button *button, bool shown);
  void SetButtonIcon(platform::ui::Button *button, const std::string &sprite);
  platform::ui::Vector2 ReferenceResolution() const;

  IBroadcastHandler *handler_ = nullptr;
  IDeviceManager *devices_ = nullptr;
  platform::ui::Vector3 slot_;
  bool settingUp_ = false;
  bool shapingToVideo_ = false;
};
