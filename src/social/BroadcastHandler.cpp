/*
 * Runs a live video session as a chain of host routines and engine events. JoinChannel starts
 * Join, which sets role and media, waits for FetchToken and only then tells the engine to enter
 * the channel; the result comes back through the handlers of Subscribe, which pass it to the
 * callbacks stored by InitEngine. Channel, screen name and role are plain members read when they
 * are needed, so the screen name must be set before InitEngine and all three before JoinChannel.
 * LeaveChannel stops both routines first, so that a late token cannot enter a channel already
 * left.
 */
#include "social/BroadcastHandler.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/store/Settings.h"
#include "round/GameManager.h"
#include "session/ApiManager.h"
#include "session/Links.h"
#include "social/RtcToken.h"
#include "table/UIManager.h"

#define RTC_TOKEN_FIELDS(F) F(rtcToken)
VELMORA_WIRE_RECORD(RtcToken, RTC_TOKEN_FIELDS)

namespace {

using namespace platform::services;

// Landscape 360p in the engine's numbering.
constexpr int kLandscape360p = 30;

// "[Default]" with the engine's chosen device first, then the engine's list in its order.
std::optional<std::vector<DeviceInfo>> WithDefault(const std::optional<std::vector<VideoDevice>> &devices,
                                                   const std::string &defaultId) {
  // No list from the engine stays nullopt, while an empty list still gives the one "[Default]"
  // entry.
  if (!devices)
    return std::nullopt;
  // The default sits at index 0, so the engine's device i is found at i + 1: two devices give
  // three entries, and the default device's id can occur twice.
  std::vector<DeviceInfo> out{{"[Default]", defaultId}};
  for (const auto &d : *devices)
    out.push_back({d.name, d.id});
  return out;
}

} // namespace

// A null sdk is replaced by the engine named in the settings, so sdk_ is set before any other
// method uses it.
BroadcastHandler::BroadcastHandler(platform::Component *host, std::unique_ptr<VideoSdk> sdk)
    : host_(host), sdk_(std::move(sdk)) {
  const auto &settings = platform::Settings::Current();
  if (!sdk_)
    sdk_ = VideoSdk::Create(settings.GetString("video.backend"));
  _appID = settings.GetString("video.app_id");
}

// Both routines use this object's members, so they must end before the members do. The engine
// itself is shut down by DisposeEngine, which the owner calls first.
BroadcastHandler::~BroadcastHandler() {
  StopOnHost(join_);
  StopOnHost(renew_);
}

// Without a host the routine is dropped unrun and the caller gets a default handle, so a join then
// never starts.
platform::RoutineHandle BroadcastHandler::StartOnHost(platform::Routine routine) {
  return host_ != nullptr ? host_->StartRoutine(std::move(routine)) : platform::RoutineHandle{};
}

// The handle returns to its initial value, so that JoinChannel and the renewal check do not take a
// stopped routine for a running one.
void BroadcastHandler::StopOnHost(platform::RoutineHandle &handle) {
  if (host_ != nullptr)
    host_->StopRoutine(handle);
  handle = {};
}

void BroadcastHandler::InitEngine(ErrorCallback onError, JoinCallback onJoinChannelSuccess,
                                  LeaveCallback onLeaveChannel, UserCallback onUserJoined,
                                  UserCallback onUserOffline, UserInfoCallback onUserInfoUpdated) {
  // The callbacks are stored before Subscribe attaches the handlers, so the first event already
  // finds them.
  onError_ = std::move(onError);
  onJoin_ = std::move(onJoinChannelSuccess);
  onLeave_ = std::move(onLeaveChannel);
  onUserJoined_ = std::move(onUserJoined);
  onUserOffline_ = std::move(onUserOffline);
  onUserInfo_ = std::move(onUserInfoUpdated);

  sdk_->Initialize(_appID);
  sdk_->SetChannelProfile(VideoChannelProfile::LiveBroadcasting);
  sdk_->SetVideoProfile(kLandscape360p, false);
  VideoEncoderConfiguration config;
  // Size and rate match the 360p profile above and the canvas of StartTranscoding; a change to one
  // belongs in all three.
  config.width = 640;
  config.height = 360;
  config.frameRate = 30;
  config.minFrameRate = -1;
  config.bitrate = 0;
  config.minBitrate = 1;
  config.orientationMode = VideoOrientationMode::FixedLandscape;
  config.degradationPreference = VideoDegradationPreference::MaintainFramerate;
  config.mirrorMode = VideoMirrorMode::Auto;
  sdk_->SetVideoEncoderConfiguration(config);
  // Registers under the screen name as it is now; a later SetScreenName does not register again.
  sdk_->RegisterLocalUserAccount(_appID, _screenName);
  Subscribe();
  engineReady_ = true;
}

void BroadcastHandler::Subscribe() {
  VideoSdk &sdk = *sdk_;
  sdk.OnError.Add(this, [this](int code, const std::string &message) {
    if (onError_)
      onError_(code, message);
  });
  // The uid is taken here and again on joining. FetchToken uses it for tokens by uid, and
  // CreateVideoSurface uses it to recognise the own picture.
  sdk.OnLocalUserRegistered.Add(this, [this](std::uint32_t uid, const std::string &) { _uId = uid; });
  sdk.OnJoinChannelSuccess.Add(this, [this](const std::string &channel, std::uint32_t uid, int) {
    // Stored before the callback runs, so that UId() already gives the new value inside it.
    _uId = uid;
    if (onJoin_)
      onJoin_(uid, channel);
  });
  // A rejoin is not passed on: the panel would otherwise run its join steps again, chat command
  // included.
  sdk.OnRejoinChannelSuccess.Add(this, [](const std::string &, std::uint32_t, int) {});
  // The panel's leave callback runs before any new join, so the old windows and flags are cleared
  // before the new session reports.
  sdk.OnLeaveChannel.Add(this, [this](VideoCallStats) {
    if (onLeave_)
      onLeave_();
    // A role switch joins again only now that the engine is out of the channel, and only once.
    if (IsRoleSwitchingOperation) {
      IsRoleSwitchingOperation = false;
      JoinChannel();
    }
  });
  sdk.OnClientRoleChanged.Add(this, [](VideoClientRole, VideoClientRole) {});
  sdk.OnTokenPrivilegeWillExpire.Add(this, [this](const std::string &) {
    // A repeated warning during a running renewal starts no second token request.
    if (!renew_.IsRunning())
      renew_ = StartOnHost(Renew());
  });
  sdk.OnUserJoined.Add(this, [this](std::uint32_t uid, int) {
    if (onUserJoined_)
      onUserJoined_(uid);
  });
  sdk.OnUserOffline.Add(this, [this](std::uint32_t uid, int) {
    if (onUserOffline_)
      onUserOffline_(uid);
  });
  sdk.OnUserInfoUpdated.Add(this, [this](std::uint32_t uid, const VideoUserInfo &info) {
    if (onUserInfo_)
      onUserInfo_(uid, info.userAccount);
  });
  sdk.OnStreamPublishStateChanged.Add(this, [](const std::string &, int, int) {});
  sdk.OnTranscodingUpdated.Add(this, [] {});
  sdk.OnVideoSizeChanged.Add(this, [](std::uint32_t, int, int, int) {});
}

void BroadcastHandler::DisposeEngine() {
  // Makes a repeated call harmless: only the first one after InitEngine reaches the engine. The
  // routines stop before Dispose because they would go on to call the engine.
  if (!engineReady_)
    return;
  StopOnHost(join_);
  StopOnHost(renew_);
  sdk_->Dispose();
  engineReady_ = false;
}

void BroadcastHandler::JoinChannel() {
  // A second call while the token is still awaited is ignored, so one request leads to one join.
  if (join_.IsRunning())
    return;
  join_ = StartOnHost(Join());
}

// Everything up to FetchToken prepares the engine; the channel is entered only after the wait.
// StopOnHost can end the routine during that wait, and then the engine is never told to join.
platform::Routine BroadcastHandler::Join() {
  sdk_->SetClientRole(isBroadcaster_ ? VideoClientRole::Broadcaster : VideoClientRole::Audience);
  sdk_->EnableAudio();
  sdk_->EnableVideo();
  sdk_->EnableVideoObserver();
  // The managers are created once per session; LeaveChannel releases them and clears the flag. The
  // device lists and choices work only in between.
  if (!deviceManagers_) {
    sdk_->CreateAudioRecordingDeviceManager();
    sdk_->CreateVideoDeviceManager();
    deviceManagers_ = true;
  }
  if (!sdk_->HasService()) {
    // No engine could use a token: the engine's own error event tells the panel why.
    sdk_->JoinChannelWithUserAccount("", _channelId, _screenName);
    co_return;
  }
  // Lives in this routine's frame, so the pointer given to FetchToken stays valid across the wait.
  std::optional<std::string> token;
  co_await FetchToken(&token);
  if (!token) {
    // Never a join with an old or empty token: the panel learns of it as of any failed join.
    if (onError_)
      onError_(TokenFailedCode, TokenFailedMessage);
    co_return;
  }
  _token = *token;
  sdk_->JoinChannelWithUserAccount(_token, _channelId, _screenName);
}

// A failed renewal leaves the old token in place and reports no error; a later warning from the
// engine can start another try.
platform::Routine BroadcastHandler::Renew() {
  std::optional<std::string> token;
  co_await FetchToken(&token);
  if (!token)
    co_return;
  _token = *token;
  sdk_->RenewToken(_token);
}

// A client set on this object comes before the game's. The result is null when there is neither,
// which FetchToken treats as no token service.
ApiManager *BroadcastHandler::Api() const {
  if (TApi != nullptr)
    return TApi;
  return GameManager::ins != nullptr ? GameManager::ins->TApi : nullptr;
}

// The result is cleared first and set only on the last line, so each early exit means "no token".
// The caller's optional must outlive the wait.
platform::Routine BroadcastHandler::FetchToken(std::optional<std::string> *token) {
  *token = std::nullopt;
  ApiManager *api = Api();
  if (api == nullptr || platform::Settings::Current().GetString("video.token_url").empty()) {
    platform::Debug::LogWarning("Live video: no token service is set up");
    co_return;
  }
  // The token is bound to an account: the screen name for "userAccount", otherwise the uid in
  // decimal, so 42 becomes "42". Join must enter with the same screen name.
  const std::string account = _tokenType == "userAccount" ? _screenName : std::to_string(_uId);
  const std::string url =
      Links::VideoCallToken(_channelId, isBroadcaster_ ? "publisher" : "audience", _tokenType, account);
  // Starts as not done, so a request that ends without calling back counts as failed.
  ApiResponse outcome = ApiResponse::NotDone;
  std::string body;
  // Captures locals by reference, which works because this routine stays suspended, with its frame
  // alive, until the request has finished.
  ApiManager::OnFinishCallback answer = [&outcome, &body](ApiResponse r, const std::string &text,
                                                          const ApiReply &) {
    outcome = r;
    body = text;
  };
  platform::Routine request = api->RequestGetApi(url, answer, 0, true);
  co_await std::move(request);
  if (outcome != ApiResponse::Done) {
    platform::Debug::LogWarning("Live video: the channel token request failed (" +
                                std::to_string(static_cast<int>(outcome)) + ")");
    co_return;
  }
  const auto record = velmora::wire::ParseRecord<RtcToken>(body);
  if (!record || record->rtcToken.empty()) {
    // The answer itself stays out of the log: it may carry a token.
    platform::Debug::LogWarning("Live video: the token server's answer is unreadable");
    co_return;
  }
  *token = record->rtcToken;
}

void BroadcastHandler::LeaveChannel() {
  // A join still waiting for its token is dropped; the leave stands for it.
  StopOnHost(join_);
  // A renewal would fetch a token for the channel being left.
  StopOnHost(renew_);
  sdk_->DisableAudio();
  sdk_->DisableVideo();
  sdk_->DisableVideoObserver();
  // Releases the managers only if a join created them; a second leave skips this.
  if (deviceManagers_) {
    sdk_->ReleaseAudioRecordingDeviceManager();
    sdk_->ReleaseVideoDeviceManager();
    deviceManagers_ = false;
  }
  // Comes last; the engine's leave event then informs the panel and, during a role switch, joins
  // again.
  sdk_->LeaveChannel();
}

void BroadcastHandler::EnableAudio() { sdk_->EnableAudio(); }
void BroadcastHandler::DisableAudio() { sdk_->DisableAudio(); }
void BroadcastHandler::EnableVideo() { sdk_->EnableVideo(); }
void BroadcastHandler::DisableVideo() { sdk_->DisableVideo(); }

// Volume 0 also mutes the stream, and a higher one unmutes it: 500 becomes 400 unmuted, -5 becomes
// 0 muted. MuteUnmuteAudio sets the same mute state, so the later call wins.
void BroadcastHandler::AdjustRecordingSignalVolume(int volume) {
  volume = std::clamp(volume, 0, 400);
  if (volume > 0) {
    sdk_->MuteLocalAudioStream(false);
    sdk_->AdjustRecordingSignalVolume(volume);
  } else {
    sdk_->AdjustRecordingSignalVolume(0);
    sdk_->MuteLocalAudioStream(true);
  }
}

void BroadcastHandler::AdjustUserPlaybackSignalVolume(std::uint32_t uid, int volume) {
  sdk_->AdjustUserPlaybackSignalVolume(uid, std::clamp(volume, 0, 100));
}

// Takes true for silence, whereas MuteUnmuteVideo takes true for a visible picture and inverts it
// for the engine.
void BroadcastHandler::MuteUnmuteAudio(bool mute) { sdk_->MuteLocalAudioStream(mute); }

// Only the own picture stops or starts: the engine-wide switch would also stop every remote video.
void BroadcastHandler::MuteUnmuteVideo(bool on) { sdk_->MuteLocalVideoStream(!on); }

// The camera switch is a phone's: a desktop has one camera chosen by device.
void BroadcastHandler::SwitchCamera() {}

// Unknown uids and empty accounts both give UnknownAccount, which the panel compares against to
// look up its saved names instead.
std::string BroadcastHandler::GetUserAccount(std::uint32_t uid) {
  const auto info = sdk_->GetUserInfoByUid(uid);
  if (!info || info->userAccount.empty())
    return UnknownAccount;
  return info->userAccount;
}

std::unique_ptr<VideoSurface> BroadcastHandler::CreateVideoSurface(std::uint32_t uid) {
  // The own picture is asked for as uid 0: with _uId 7, 7 becomes 0 and 9 stays 9.
  return sdk_->CreateVideoSurface(uid == _uId ? 0 : uid);
}

std::optional<std::vector<DeviceInfo>> BroadcastHandler::GetRecordingDevices() {
  if (!deviceManagers_)
    return std::nullopt;
  return WithDefault(sdk_->GetRecordingDevices(), sdk_->GetDefaultRecordingDeviceId());
}

std::optional<std::vector<DeviceInfo>> BroadcastHandler::GetVideoDevices() {
  if (!deviceManagers_)
    return std::nullopt;
  // Here "[Default]" carries the camera in use at the time of the call.
  return WithDefault(sdk_->GetVideoDevices(), sdk_->GetCurrentVideoDeviceId());
}

// Without device managers the choice is dropped, not kept for the next join.
void BroadcastHandler::SetRecordingDevice(const DeviceInfo &device) {
  if (deviceManagers_)
    sdk_->SetRecordingDevice(device.deviceId);
}

void BroadcastHandler::SetVideoDevice(const DeviceInfo &device) {
  if (deviceManagers_)
    sdk_->SetVideoDevice(device.deviceId);
}

// Read afresh on each call; with no table detail the player counts as not being the admin.
bool BroadcastHandler::AtTableAdmin() const {
  return UIManager::ins != nullptr && UIManager::ins->CurrentTableDetail &&
         UIManager::ins->CurrentTableDetail->isTableAdmin;
}

void BroadcastHandler::SwitchRole(bool broadcaster) {
  // The admin keeps his role; the others switch by leaving, and the leave event joins again.
  if (AtTableAdmin() || isBroadcaster_ == broadcaster)
    return;
  // Flag and role are set before leaving, because the leave event reads the flag and the new join
  // reads the role. A watcher switching up thus leaves, joins as Broadcaster and asks for a
  // "publisher" token.
  IsRoleSwitchingOperation = true;
  isBroadcaster_ = broadcaster;
  LeaveChannel();
}

void BroadcastHandler::SwitchWatcherToBroadcaster() { SwitchRole(true); }
void BroadcastHandler::SwitchBroadcasterToWatcher() { SwitchRole(false); }

void BroadcastHandler::StartTranscoding(std::uint32_t uid, bool isRemoteUser) {
  LiveTranscoding layout;
  layout.width = 640;
  layout.height = 360;
  layout.videoFramerate = 30;
  // One picture fills the whole canvas from its origin; for the own picture the uid argument is
  // ignored.
  layout.users.push_back({isRemoteUser ? uid : _uId, 0, 0, 640, 360});
  sdk_->SetLiveTranscoding(layout);
}
