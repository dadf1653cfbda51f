#pragma once
// How the video windows and the broadcasting panel reach the table's video-call session, so they can be
// driven by a recording stand-in in tests.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/VideoSdk.h"

// One audio or video device.
struct DeviceInfo {
  std::string deviceName;
  std::string deviceId;
};

class IBroadcastHandler {
public:
  using ErrorCallback = std::function<void(int code, const std::string &message)>;
  using JoinCallback = std::function<void(std::uint32_t uid, const std::string &channel)>;
  using LeaveCallback = std::function<void()>;
  using UserCallback = std::function<void(std::uint32_t uid)>;
  using UserInfoCallback = std::function<void(std::uint32_t uid, const std::string &account)>;

  virtual ~IBroadcastHandler() = default;

  virtual std::uint32_t UId() const = 0;
  virtual std::string ChannelId() const = 0;
  virtual void SetChannelId(const std::string &channel) = 0;
  virtual std::string Token() const = 0;
  virtual void SetToken(const std::string &token) = 0;
  virtual bool IsBroadcaster() const = 0;
  virtual void SetIsBroadcaster(bool broadcaster) = 0;
  virtual std::string ScreenName() const = 0;
  virtual void SetScreenName(const std::string &name) = 0;

  virtual void InitEngine(ErrorCallback onError, JoinCallback onJoinChannelSuccess, LeaveCallback onLeaveChannel,
                          UserCallback onUserJoined, UserCallback onUserOffline,
                          UserInfoCallback onUserInfoUpdated) = 0;
  virtual void DisposeEngine() = 0;
  virtual void JoinChannel() = 0;
  virtual void LeaveChannel() = 0;
  virtual void EnableAudio() = 0;
  virtual void DisableAudio() = 0;
  virtual void EnableVideo() = 0;
  virtual void DisableVideo() = 0;
  // 0 to 400; 0 also mutes the local audio stream.
  virtual void AdjustRecordingSignalVolume(int volume) = 0;
  // 0 to 100, for one remote user.
  virtual void AdjustUserPlaybackSignalVolume(std::uint32_t uid, int volume) = 0;
  virtual void MuteUnmuteAudio(bool mute) = 0;
  virtual void MuteUnmuteVideo(bool on) = 0;
  virtual void SwitchCamera() = 0;
  virtual std::string GetUserAccount(std::uint32_t uid) = 0;
  // The picture of one user for a video window: the own camera when uid is UId(). None without an engine.
  virtual std::unique_ptr<platform::services::VideoSurface> CreateVideoSurface(std::uint32_t /*uid*/) {
    return nullptr;
  }
};

class IDeviceManager {
public:
  virtual ~IDeviceManager() = default;

  // No list where the platform offers no device choice.
  virtual std::optional<std::vector<DeviceInfo>> GetRecordingDevices() = 0;
  virtual std::optional<std::vector<DeviceInfo>> GetVideoDevices() = 0;
  virtual void SetRecordingDevice(const DeviceInfo &device) = 0;
  virtual void SetVideoDevice(const DeviceInfo &device) = 0;
};
