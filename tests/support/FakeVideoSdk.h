#pragma once
// A video-call engine for tests: records every call as one line ("JoinChannelWithUserAccount(t,table,ann)"),
// fires any of its events on demand, and plays a synthetic picture on every enabled surface (colour bars,
// the uid, a bar that moves each frame). By default it answers as a channel would: a join registers the
// account and succeeds with the next uid, a leave ends in the leave event. Fakes made in one process share
// a channel registry, so each broadcaster's join and leave reach the others as user joined and offline.
//
//   FakeVideoSdk::Install();                    // VideoSdk::Create now hands out fakes
//   ... the handler sets up and joins ...
//   world.Frame();                              // the events arrive in the network phase
//   FakeVideoSdk *sdk = FakeVideoSdk::Last();
//   EXPECT_EQ(sdk->calls(), (std::vector<std::string>{...}));

#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/VideoSdk.h"

class FakeVideoSdk : public platform::services::VideoSdk {
public:
  FakeVideoSdk();
  ~FakeVideoSdk() override;

  // Makes VideoSdk::Create hand out fakes (and forgets the registry); Uninstall restores the build's own.
  static void Install();
  // Fakes made from now on join through the test server's channel registry at `base` (its HTTP base,
  // reached with HttpClient::Current()), so clients in other processes see them; empty: in process.
  static void UseRegistry(std::string base);
  static void Uninstall();
  // The fakes alive now, oldest first.
  static const std::vector<FakeVideoSdk *> &Made();
  static FakeVideoSdk *Last();

  // What the engine was asked, in order.
  const std::vector<std::string> &calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  // The calls whose line starts with `prefix`.
  std::vector<std::string> CallsStartingWith(const std::string &prefix) const;

  // Answering as a channel: off, a join and a leave wait for the test to fire their events.
  bool answersJoins = true;
  // The next join's uid (then counting up); shared by every fake of the process.
  static std::uint32_t nextUid;
  // The uid of the last join, and whether the engine is in a channel.
  std::uint32_t joinedUid = 0;
  bool inChannel = false;
  std::string channel;
  platform::services::VideoClientRole role = platform::services::VideoClientRole::Audience;
  bool localAudioMuted = false;
  bool localVideoMuted = false;
  bool audioEnabled = false;
  bool videoEnabled = false;
  // The device lists it offers; no list when unset.
  std::optional<std::vector<platform::services::VideoDevice>> recordingDevices;
  std::optional<std::vector<platform::services::VideoDevice>> videoDevices;
  std::string defaultRecordingDevice = "mic-default";
  std::string currentVideoDevice = "cam-default";
  // The accounts it knows by uid (those it saw join fill it too).
  std::map<std::uint32_t, std::string> accounts;

  // Fire an event now, as the engine would in the network phase.
  void FireError(int code, const std::string &message) { OnError.Raise(code, message); }
  void FireJoinSuccess(const std::string &channelId, std::uint32_t uid) { OnJoinChannelSuccess.Raise(channelId, uid, 0); }
  void FireLeave() { OnLeaveChannel.Raise({}); }
  void FireUserJoined(std::uint32_t uid) { OnUserJoined.Raise(uid, 0); }
  void FireUserOffline(std::uint32_t uid) { OnUserOffline.Raise(uid, 0); }
  void FireUserInfoUpdated(std::uint32_t uid, const std::string &account) {
    OnUserInfoUpdated.Raise(uid, platform::services::VideoUserInfo{uid, account});
  }
  void FireTokenWillExpire(const std::string &token) { OnTokenPrivilegeWillExpire.Raise(token); }

  // The synthetic test picture (support/SyntheticPicture.h) of `uid` at step `frame`, as the engine hands it.
  static platform::services::RgbaFrame Picture(std::uint32_t uid, long frame, int width = 320, int height = 180);

  int Initialize(const std::string &appId) override;
  void Dispose() override;
  int SetChannelProfile(platform::services::VideoChannelProfile profile) override;
  int SetVideoProfile(int profile, bool swapWidthAndHeight) override;
  int SetVideoEncoderConfiguration(const platform::services::VideoEncoderConfiguration &config) override;
  int RegisterLocalUserAccount(const std::string &appId, const std::string &userAccount) override;
  int SetClientRole(platform::services::VideoClientRole role) override;
  int JoinChannelWithUserAccount(const std::string &token, const std::string &channelId,
                                 const std::string &userAccount) override;
  int LeaveChannel() override;
  int RenewToken(const std::string &token) override;
  std::optional<platform::services::VideoUserInfo> GetUserInfoByUid(std::uint32_t uid) override;
  int SetLiveTranscoding(const platform::services::LiveTranscoding &layout) override;
  int EnableAudio() override;
  int DisableAudio() override;
  int EnableVideo() override;
  int DisableVideo() override;
  int EnableVideoObserver() override;
  int DisableVideoObserver() override;
  int MuteLocalAudioStream(bool mute) override;
  int MuteLocalVideoStream(bool mute) override;
  int AdjustRecordingSignalVolume(int volume) override;
  int AdjustUserPlaybackSignalVolume(std::uint32_t uid, int volume) override;
  int SwitchCamera() override;
  void CreateAudioRecordingDeviceManager() override;
  void ReleaseAudioRecordingDeviceManager() override;
  void CreateVideoDeviceManager() override;
  void ReleaseVideoDeviceManager() override;
  std::optional<std::vector<platform::services::VideoDevice>> GetRecordingDevices() override;
  std::string GetDefaultRecordingDeviceId() override;
  std::optional<std::vector<platform::services::VideoDevice>> GetVideoDevices() override;
  std::string GetCurrentVideoDeviceId() override;
  int SetRecordingDevice(const std::string &deviceId) override;
  int SetVideoDevice(const std::string &deviceId) override;
  std::unique_ptr<platform::services::VideoSurface> CreateVideoSurface(std::uint32_t uid) override;

private:
  void Record(std::string line) { calls_.push_back(std::move(line)); }
  void JoinThroughRegistry(const std::string &channelId, const std::string &userAccount);
  void LeaveThroughRegistry();
  void PollRegistry();
  std::string registry_;
  long lastEvent_ = 0;
  bool polling_ = false;
  double nextPoll_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  void TellOthers(bool joined);
  std::vector<std::string> calls_;
  std::string account_;
};
