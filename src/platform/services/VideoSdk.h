#pragma once
// A video-call engine with live-broadcast channels: broadcasters publish camera and microphone, the
// audience only receives. No video service exists on this system: the default engine answers every join
// with its error event. An implementation raises its events inside the frame (the network phase), so
// listeners run on the main thread like every other completion.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace platform {
class Engine;
}

namespace platform::services {

enum class VideoChannelProfile { Communication = 0, LiveBroadcasting = 1 };
enum class VideoClientRole { Broadcaster = 1, Audience = 2 };
enum class VideoOrientationMode { Adaptive = 0, FixedLandscape = 1, FixedPortrait = 2 };
enum class VideoDegradationPreference { MaintainQuality = 0, MaintainFramerate = 1, Balanced = 2 };
enum class VideoMirrorMode { Auto = 0, Enabled = 1, Disabled = 2 };

struct VideoEncoderConfiguration {
  int width = 640;
  int height = 360;
  int frameRate = 15;
  int minFrameRate = -1; // the engine's default
  int bitrate = 0;       // the engine's standard bitrate
  int minBitrate = -1;
  VideoOrientationMode orientationMode = VideoOrientationMode::Adaptive;
  VideoDegradationPreference degradationPreference = VideoDegradationPreference::MaintainQuality;
  VideoMirrorMode mirrorMode = VideoMirrorMode::Auto;
};

// One user's place in a live-transcoding layout.
struct TranscodingUser {
  std::uint32_t uid = 0;
  int x = 0, y = 0, width = 0, height = 0;
};
struct LiveTranscoding {
  int width = 640;
  int height = 360;
  int videoFramerate = 15;
  std::vector<TranscodingUser> users;
};

struct VideoDevice {
  std::string name;
  std::string id;
};

struct VideoUserInfo {
  std::uint32_t uid = 0;
  std::string userAccount;
};

struct VideoCallStats {
  int durationSeconds = 0;
  int userCount = 0;
};

// One video picture, 8-bit RGBA rows without padding.
struct RgbaFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// Draws one user's video: the own camera (uid 0) or a remote user. While enabled it hands each new
// picture to its listener, inside the frame.
class VideoSurface {
public:
  virtual ~VideoSurface() = default;
  virtual std::uint32_t Uid() const = 0;
  virtual void SetEnable(bool on) = 0;
  virtual bool Enabled() const = 0;
  virtual void OnFrame(std::function<void(const RgbaFrame &)> listener) = 0;
};

class VideoSdk {
public:
  VideoSdk();
  virtual ~VideoSdk();
  VideoSdk(const VideoSdk &) = delete;
  VideoSdk &operator=(const VideoSdk &) = delete;

  // The engine for a backend name (the setting video.backend); an unknown or empty name, or one this
  // build lacks, gives the engine that has no service.
  static std::unique_ptr<VideoSdk> Create(const std::string &backend);
  using Factory = std::function<std::unique_ptr<VideoSdk>(const std::string &backend)>;
  // Tests put their engine in place; nullptr restores the build's own.
  static void UseFactory(Factory factory);

  // False for the engine of a build without a video service, whose joins only end in the error event.
  virtual bool HasService() const { return true; }

  // Set-up.
  virtual int Initialize(const std::string &appId) = 0;
  virtual void Dispose() = 0;
  virtual int SetChannelProfile(VideoChannelProfile profile) = 0;
  virtual int SetVideoProfile(int profile, bool swapWidthAndHeight) = 0;
  virtual int SetVideoEncoderConfiguration(const VideoEncoderConfiguration &config) = 0;
  virtual int RegisterLocalUserAccount(const std::string &appId, const std::string &userAccount) = 0;

  // The channel.
  virtual int SetClientRole(VideoClientRole role) = 0;
  virtual int JoinChannelWithUserAccount(const std::string &token, const std::string &channelId,
                                         const std::string &userAccount) = 0;
  virtual int LeaveChannel() = 0;
  virtual int RenewToken(const std::string &token) = 0;
  virtual std::optional<VideoUserInfo> GetUserInfoByUid(std::uint32_t uid) = 0;
  virtual int SetLiveTranscoding(const LiveTranscoding &layout) = 0;

  // Media: engine-wide switches, then the local streams alone.
  virtual int EnableAudio() = 0;
  virtual int DisableAudio() = 0;
  virtual int EnableVideo() = 0;
  virtual int DisableVideo() = 0;
  virtual int EnableVideoObserver() = 0;
  virtual int DisableVideoObserver() = 0;
  virtual int MuteLocalAudioStream(bool mute) = 0;
  virtual int MuteLocalVideoStream(bool mute) = 0;
  virtual int AdjustRecordingSignalVolume(int volume) = 0;
  virtual int AdjustUserPlaybackSignalVolume(std::uint32_t uid, int volume) = 0;
  virtual int SwitchCamera() = 0;

  // Devices; the managers exist between Create and Release.
  virtual void CreateAudioRecordingDeviceManager() = 0;
  virtual void ReleaseAudioRecordingDeviceManager() = 0;
  virtual void CreateVideoDeviceManager() = 0;
  virtual void ReleaseVideoDeviceManager() = 0;
  // No list when the engine cannot list them.
  virtual std::optional<std::vector<VideoDevice>> GetRecordingDevices() = 0;
  virtual std::string GetDefaultRecordingDeviceId() = 0;
  virtual std::optional<std::vector<VideoDevice>> GetVideoDevices() = 0;
  virtual std::string GetCurrentVideoDeviceId() = 0;
  virtual int SetRecordingDevice(const std::string &deviceId) = 0;
  virtual int SetVideoDevice(const std::string &deviceId) = 0;

  // The picture of one user (0: the own camera).
  virtual std::unique_ptr<VideoSurface> CreateVideoSurface(std::uint32_t uid) = 0;

  // The engine's events.
  Event<int, std::string> OnError;                                     // code, message
  Event<std::uint32_t, std::string> OnLocalUserRegistered;             // uid, account
  Event<std::string, std::uint32_t, int> OnJoinChannelSuccess;         // channel, uid, elapsed ms
  Event<std::string, std::uint32_t, int> OnRejoinChannelSuccess;       // channel, uid, elapsed ms
  Event<VideoCallStats> OnLeaveChannel;                                // statistics
  Event<VideoClientRole, VideoClientRole> OnClientRoleChanged;         // old, new
  Event<std::string> OnTokenPrivilegeWillExpire;                       // token
  Event<std::uint32_t, int> OnUserJoined;                              // uid, elapsed ms
  Event<std::uint32_t, int> OnUserOffline;                             // uid, reason
  Event<std::uint32_t, VideoUserInfo> OnUserInfoUpdated;               // uid, info
  Event<std::string, int, int> OnStreamPublishStateChanged;            // url, state, error
  Event<> OnTranscodingUpdated;                                        //
  Event<std::uint32_t, int, int, int> OnVideoSizeChanged;              // uid, width, height, rotation

protected:
  // Runs fn in the network phase of a later frame, in order of posting; dropped when the engine goes
  // first. Without a running frame loop nothing is delivered.
  void Post(std::function<void()> fn);

private:
  void Deliver();
  std::deque<std::function<void()>> pending_;
  Engine *hooked_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace platform::services
