#pragma once
// The table's one connection to the video-call engine: sets the engine up for live broadcasting, fetches
// the channel token from the game server, joins and leaves the table's channel as broadcaster or audience,
// switches roles by leaving and joining again, renews the token before it expires and hands the engine's
// events to the broadcasting panel. The video windows reach it through its two interfaces.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/services/VideoSdk.h"
#include "social/IBroadcastHandler.h"

class ApiManager;

class BroadcastHandler : public IBroadcastHandler, public IDeviceManager {
public:
  // The text for a uid whose account the engine does not know.
  static constexpr const char *UnknownAccount = "GET INFO FROM SOMEWHER ELSE!";
  // The error a failed or unreadable token answer ends a join with.
  static constexpr int TokenFailedCode = -1000;
  static constexpr const char *TokenFailedMessage = "The live video could not be started. Please try again.";

  // Routines run on host (the panel); sdk is the engine (the one of the setting video.backend when null).
  explicit BroadcastHandler(platform::Component *host, std::unique_ptr<platform::services::VideoSdk> sdk = nullptr);
  ~BroadcastHandler() override;

  std::uint32_t UId() const override { return _uId; }
  std::string ChannelId() const override { return _channelId; }
  void SetChannelId(const std::string &channel) override { _channelId = channel; }
  std::string Token() const override { return _token; }
  void SetToken(const std::string &token) override { _token = token; }
  bool IsBroadcaster() const override { return isBroadcaster_; }
  void SetIsBroadcaster(bool broadcaster) override { isBroadcaster_ = broadcaster; }
  std::string ScreenName() const override { return _screenName; }
  void SetScreenName(const std::string &name) override { _screenName = name; }

  void InitEngine(ErrorCallback onError, JoinCallback onJoinChannelSuccess, LeaveCallback onLeaveChannel,
                  UserCallback onUserJoined, UserCallback onUserOffline,
                  UserInfoCallback onUserInfoUpdated) override;
  void DisposeEngine() override;
  // Returns at once; the join-success or the error callback follows.
  void JoinChannel() override;
  void LeaveChannel() override;
  void EnableAudio() override;
  void DisableAudio() override;
  void EnableVideo() override;
  void DisableVideo() override;
  void AdjustRecordingSignalVolume(int volume) override;
  void AdjustUserPlaybackSignalVolume(std::uint32_t uid, int volume) override;
  void MuteUnmuteAudio(bool mute) override;
  void MuteUnmuteVideo(bool on) override;
  void SwitchCamera() override;
  std::string GetUserAccount(std::uint32_t uid) override;
  std::unique_ptr<platform::services::VideoSurface> CreateVideoSurface(std::uint32_t uid) override;

  std::optional<std::vector<DeviceInfo>> GetRecordingDevices() override;
  std::optional<std::vector<DeviceInfo>> GetVideoDevices() override;
  void SetRecordingDevice(const DeviceInfo &device) override;
  void SetVideoDevice(const DeviceInfo &device) override;

  // Role changes of a player who does not administer the table: leave, and join again in the new role
  // once the engine has left.
  void SwitchWatcherToBroadcaster();
  void SwitchBroadcasterToWatcher();
  // The admin stopped: the broadcaster flag goes, with no new join.
  void StopBeingBroadcaster() { isBroadcaster_ = false; }
  void StartTranscoding(std::uint32_t uid, bool isRemoteUser);

  // Whether a join is under way (token asked, engine not yet told).
  bool Joining() const { return join_.IsRunning(); }
  platform::services::VideoSdk *Engine() { return sdk_.get(); }

  // The REST client the token request goes through (the game's when null).
  ApiManager *TApi = nullptr;
  bool IsRoleSwitchingOperation = false;
  std::string _appID;
  std::string _tokenType = "userAccount";

private:
  platform::Routine Join();
  platform::Routine Renew();
  // The token for the current role, or none when the request failed or its answer was unreadable.
  platform::Routine FetchToken(std::optional<std::string> *token);
  void Subscribe();
  void SwitchRole(bool broadcaster);
  bool AtTableAdmin() const;
  ApiManager *Api() const;
  platform::RoutineHandle StartOnHost(platform::Routine routine);
  void StopOnHost(platform::RoutineHandle &handle);

  platform::Component *host_;
  std::unique_ptr<platform::services::VideoSdk> sdk_;
  bool engineReady_ = false;
  bool deviceManagers_ = false;
  platform::RoutineHandle join_{};
  platform::RoutineHandle renew_{};

  ErrorCallback onError_;
  JoinCallback onJoin_;
  LeaveCallback onLeave_;
  UserCallback onUserJoined_;
  UserCallback onUserOffline_;
  UserInfoCallback onUserInfo_;

  bool isBroadcaster_ = false;
  std::string _token;
  std::string _channelId = "Velmora Table";
  std::uint32_t _uId = 0;
  std::string _screenName;
};
