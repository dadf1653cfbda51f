/*
 * Keeps a log of the calls it gets and answers joins, leaves and pictures without a real engine.
 * With no registry base, the live fakes find each other through one process-wide list and post
 * events to one another. With a base, which each fake copies when it is made, joins and leaves
 * become HTTP requests and a frame hook polls for what others did. Either way a join stores the
 * channel state before it raises its events, so listeners can query the fake from inside them.
 */
#include "support/FakeVideoSdk.h"

#include <algorithm>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlBuilder.h"
#include "support/SyntheticPicture.h"

using namespace platform::services;

// Install sets this back to 1001, so the uids a test sees do not depend on which tests ran before
// it.
std::uint32_t FakeVideoSdk::nextUid = 1001;

namespace {

// Non-owning pointers in order of construction: the constructor appends and the destructor erases,
// so back() is the newest fake still alive.
std::vector<FakeVideoSdk *> &Alive() {
  static std::vector<FakeVideoSdk *> alive;
  return alive;
}

std::string Flag(bool b) { return b ? "true" : "false"; }

// Read once by each constructor; a later change leaves existing fakes on the base they started
// with.
std::string &RegistryBase() {
  static std::string base;
  return base;
}

// Sends one registry request; the answer's JSON (discarded when it failed) reaches `done` in a later
// network phase, unless the fake went first.
void Ask(platform::net::HttpMethod method, const std::string &url, const nlohmann::json *body,
         std::shared_ptr<bool> alive, std::function<void(const nlohmann::json &)> done) {
  platform::net::HttpClient *client = platform::net::HttpClient::Current();
  if (client == nullptr)
    return;
  platform::net::HttpRequest request;
  request.method = method;
  request.url = url;
  request.timeout_seconds = 10;
  if (body != nullptr)
    request.Json(body->dump());
  // The lambda shares ownership of the flag, which therefore outlives the fake. `done` may hold a
  // raw `this`, so the flag has to be tested before calling it.
  client->Send(std::move(request), [alive, done](const platform::net::HttpResponse &r) {
    if (*alive)
      done(r.result == platform::net::HttpResult::Success ? nlohmann::json::parse(r.body, nullptr, false)
                                                          : nlohmann::json(nlohmann::json::value_t::discarded));
  });
}

// Hands the synthetic picture to its listener once a frame while enabled.
class FakeSurface : public VideoSurface {
public:
  FakeSurface(std::uint32_t uid, std::uint32_t shown) : uid_(uid), shown_(shown) {
    engine_ = platform::Engine::Current();
    if (engine_ != nullptr)
      engine_->AddHook(platform::FramePhase::Update, this, [this] { Play(); });
  }
  ~FakeSurface() override {
    // The stored pointer may outlive its engine, so it is only compared, and used once it proves
    // to be the current one.
    if (engine_ != nullptr && platform::Engine::Current() == engine_)
      engine_->RemoveHooks(this);
  }
  std::uint32_t Uid() const override { return uid_; }
  void SetEnable(bool on) override { enabled_ = on; }
  bool Enabled() const override { return enabled_; }
  void OnFrame(std::function<void(const RgbaFrame &)> listener) override { listener_ = std::move(listener); }

private:
  void Play() {
    // The step advances only when a picture is delivered: a surface disabled after step 4 resumes
    // with step 5.
    if (enabled_ && listener_)
      listener_(FakeVideoSdk::Picture(shown_, step_++));
  }
  // The uid reported and the uid whose picture is drawn; they differ for a surface made with uid 0
  // after a join.
  std::uint32_t uid_, shown_;
  platform::Engine *engine_ = nullptr;
  bool enabled_ = false;
  long step_ = 0;
  std::function<void(const RgbaFrame &)> listener_;
};

} // namespace

FakeVideoSdk::FakeVideoSdk() : registry_(RegistryBase()) {
  Alive().push_back(this);
  if (!registry_.empty())
    if (platform::Engine *engine = platform::Engine::Current())
      engine->AddHook(platform::FramePhase::Update, this, [this] { PollRegistry(); });
}
// The flag goes false first, because answers still on their way would call back into this object.
// A fake destroyed while in a channel counts as leaving it, so the others still hear of a
// broadcaster going.
FakeVideoSdk::~FakeVideoSdk() {
  *alive_ = false;
  if (!registry_.empty() && platform::Engine::Current() != nullptr)
    platform::Engine::Current()->RemoveHooks(this);
  if (inChannel && !registry_.empty())
    LeaveThroughRegistry();
  else if (inChannel)
    TellOthers(false);
  Alive().erase(std::remove(Alive().begin(), Alive().end(), this), Alive().end());
}

void FakeVideoSdk::UseRegistry(std::string base) { RegistryBase() = std::move(base); }

void FakeVideoSdk::JoinThroughRegistry(const std::string &channelId, const std::string &userAccount) {
  const nlohmann::json body{{"channel", channelId},
                            {"account", userAccount},
                            {"role", role == VideoClientRole::Broadcaster ? "broadcaster" : "audience"}};
  Ask(platform::net::HttpMethod::Post, registry_ + "videocall/registry/join", &body, alive_,
      [this, channelId, userAccount](const nlohmann::json &answer) {
        // A missing uid reads as null and fails this test just as a string or a negative number
        // does; the error is raised before any channel state changes.
        if (!answer.is_object() || !answer.value("uid", nlohmann::json()).is_number_unsigned()) {
          OnError.Raise(110, "the channel registry did not answer");
          return;
        }
        joinedUid = answer["uid"].get<std::uint32_t>();
        // Polling continues from this event number; the members already present come from the
        // answer itself, below.
        lastEvent_ = answer.value("last", 0L);
        inChannel = true;
        channel = channelId;
        account_ = userAccount;
        OnLocalUserRegistered.Raise(joinedUid, userAccount);
        OnJoinChannelSuccess.Raise(channelId, joinedUid, 0);
        for (const auto &member : answer.value("members", nlohmann::json::array()))
          if (member.value("role", "") == "broadcaster") {
            const auto uid = member.value("uid", 0u);
            // Stored before the event, so a listener that calls GetUserInfoByUid finds the
            // account.
            accounts[uid] = member.value("account", "");
            OnUserJoined.Raise(uid, 0);
          }
      });
}

void FakeVideoSdk::LeaveThroughRegistry() {
  const nlohmann::json body{{"channel", channel}, {"uid", joinedUid}};
  // Uses a flag of its own instead of alive_, which is already false when the destructor gets
  // here; the empty callback touches nothing of the fake.
  Ask(platform::net::HttpMethod::Post, registry_ + "videocall/registry/leave", &body,
      std::make_shared<bool>(true), [](const nlohmann::json &) {});
}

// Others' joins and leaves, asked every 50 ms while in the channel; only broadcasters are seen.
void FakeVideoSdk::PollRegistry() {
  platform::Engine *engine = platform::Engine::Current();
  // One request is in flight at a time, and the wait counts from sending. A poll sent at 2.00 s
  // allows the next at 2.05 s; if its answer comes only at 2.30 s, the next goes out on the first
  // update after that.
  if (!inChannel || polling_ || engine == nullptr || engine->RealtimeSinceStartup() < nextPoll_)
    return;
  polling_ = true;
  nextPoll_ = engine->RealtimeSinceStartup() + 0.05;
  const std::string url = platform::net::UrlBuilder(registry_ + "videocall/registry/events")
                              .Query("channel", channel)
                              .Query("after", std::to_string(lastEvent_))
                              .str();
  Ask(platform::net::HttpMethod::Get, url, nullptr, alive_, [this](const nlohmann::json &answer) {
    // Cleared ahead of the early return, or one failed answer would end the polling for good.
    polling_ = false;
    if (!answer.is_object() || !inChannel)
      return;
    for (const auto &e : answer.value("events", nlohmann::json::array())) {
      // Moves on for skipped events too, so they are not asked for again: with 7 stored, events 8
      // and 9 make the next request say after=9.
      lastEvent_ = std::max(lastEvent_, e.value("n", 0L));
      const auto uid = e.value("uid", 0u);
      if (uid == joinedUid || e.value("role", "") != "broadcaster")
        continue;
      // A kind other than "joined" is taken as a departure; the account stays in the map.
      if (e.value("kind", "") == "joined") {
        accounts[uid] = e.value("account", "");
        OnUserJoined.Raise(uid, 0);
        OnUserInfoUpdated.Raise(uid, VideoUserInfo{uid, accounts[uid]});
      } else {
        OnUserOffline.Raise(uid, 0);
      }
    }
  });
}

// Call UseRegistry after this, since the base is cleared here, and before making the fakes that
// should use it.
void FakeVideoSdk::Install() {
  nextUid = 1001;
  RegistryBase().clear();
  VideoSdk::UseFactory([](const std::string &) { return std::make_unique<FakeVideoSdk>(); });
}
void FakeVideoSdk::Uninstall() { VideoSdk::UseFactory(nullptr); }
const std::vector<FakeVideoSdk *> &FakeVideoSdk::Made() { return Alive(); }
FakeVideoSdk *FakeVideoSdk::Last() { return Alive().empty() ? nullptr : Alive().back(); }

std::vector<std::string> FakeVideoSdk::CallsStartingWith(const std::string &prefix) const {
  std::vector<std::string> out;
  // Matches at position 0 only. "EnableVideo" also finds "EnableVideoObserver()"; pass
  // "EnableVideo(" to leave that out.
  for (const auto &c : calls_)
    if (c.rfind(prefix, 0) == 0)
      out.push_back(c);
  return out;
}

RgbaFrame FakeVideoSdk::Picture(std::uint32_t uid, long frame, int width, int height) {
  RgbaFrame out;
  // A negative step counts as 0; converted straight to unsigned, -1 would become a huge step.
  out.pixels = SyntheticPicture(uid, std::uint64_t(frame < 0 ? 0 : frame), width, height);
  // An empty picture keeps the frame's default size, so the size never promises pixels that are
  // not there.
  if (!out.pixels.empty()) {
    out.width = width;
    out.height = height;
  }
  return out;
}

// Reaches only fakes in the same channel, and an audience member comes and goes unseen. It reads
// channel, joinedUid and account_, so a join must set them before calling it.
void FakeVideoSdk::TellOthers(bool joined) {
  if (role != VideoClientRole::Broadcaster)
    return;
  // Copied because the posted lambdas may run after this fake is gone, as when the destructor
  // calls here.
  const std::uint32_t uid = joinedUid;
  const std::string account = account_;
  for (FakeVideoSdk *other : Alive()) {
    if (other == this || !other->inChannel || other->channel != channel)
      continue;
    // The account is known at once, while the event waits in the other fake's queue.
    other->accounts[uid] = account;
    if (joined)
      other->Post([other, uid, account] {
        other->OnUserJoined.Raise(uid, 0);
        other->OnUserInfoUpdated.Raise(uid, VideoUserInfo{uid, account});
      });
    else
      other->Post([other, uid] { other->OnUserOffline.Raise(uid, 0); });
  }
}

int FakeVideoSdk::Initialize(const std::string &appId) {
  Record("Initialize(" + appId + ")");
  return 0;
}
void FakeVideoSdk::Dispose() { Record("Dispose()"); }
// Enums are logged as their numbers, so renumbering one changes the lines that tests compare.
int FakeVideoSdk::SetChannelProfile(VideoChannelProfile profile) {
  Record("SetChannelProfile(" + std::to_string(static_cast<int>(profile)) + ")");
  return 0;
}
int FakeVideoSdk::SetVideoProfile(int profile, bool swap) {
  Record("SetVideoProfile(" + std::to_string(profile) + "," + Flag(swap) + ")");
  return 0;
}
int FakeVideoSdk::SetVideoEncoderConfiguration(const VideoEncoderConfiguration &c) {
  Record("SetVideoEncoderConfiguration(" + std::to_string(c.width) + "x" + std::to_string(c.height) + "@" +
         std::to_string(c.frameRate) + ",min " + std::to_string(c.minFrameRate) + ",bitrate " +
         std::to_string(c.bitrate) + ",min " + std::to_string(c.minBitrate) + ",orientation " +
         std::to_string(static_cast<int>(c.orientationMode)) + ",degradation " +
         std::to_string(static_cast<int>(c.degradationPreference)) + ",mirror " +
         std::to_string(static_cast<int>(c.mirrorMode)) + ")");
  return 0;
}
int FakeVideoSdk::RegisterLocalUserAccount(const std::string &appId, const std::string &userAccount) {
  Record("RegisterLocalUserAccount(" + appId + "," + userAccount + ")");
  // No event here: OnLocalUserRegistered is raised when a join is answered.
  account_ = userAccount;
  return 0;
}
int FakeVideoSdk::SetClientRole(VideoClientRole r) {
  Record("SetClientRole(" + std::to_string(static_cast<int>(r)) + ")");
  // Read when a join or leave is processed, so it has to be set before joining for others to see a
  // broadcaster.
  role = r;
  return 0;
}
int FakeVideoSdk::JoinChannelWithUserAccount(const std::string &token, const std::string &channelId,
                                             const std::string &userAccount) {
  Record("JoinChannelWithUserAccount(" + token + "," + channelId + "," + userAccount + ")");
  // The call is logged but changes no state. FireJoinSuccess only raises its event, so a test that
  // needs inChannel or joinedUid sets them itself.
  if (!answersJoins)
    return 0;
  if (!registry_.empty()) {
    JoinThroughRegistry(channelId, userAccount);
    return 0;
  }
  // Taken at the call, not when the posted step runs, so uids follow the order of calls: 1001 for
  // the first join after Install, 1002 for the second.
  const std::uint32_t uid = nextUid++;
  Post([this, uid, channelId, userAccount] {
    joinedUid = uid;
    inChannel = true;
    channel = channelId;
    account_ = userAccount;
    accounts[uid] = userAccount;
    OnLocalUserRegistered.Raise(uid, userAccount);
    OnJoinChannelSuccess.Raise(channelId, uid, 0);
    // The broadcasters already there, then this one to them.
    for (FakeVideoSdk *other : Alive())
      if (other != this && other->inChannel && other->channel == channel &&
          other->role == VideoClientRole::Broadcaster) {
        // With broadcaster 1001 present and broadcaster 1002 joining, 1002 hears of 1001 directly
        // here, and TellOthers then posts the arrival of 1002 to 1001.
        accounts[other->joinedUid] = other->account_;
        OnUserJoined.Raise(other->joinedUid, 0);
      }
    TellOthers(true);
  });
  return 0;
}
int FakeVideoSdk::LeaveChannel() {
  Record("LeaveChannel()");
  if (!answersJoins)
    return 0;
  if (!registry_.empty()) {
    if (inChannel)
      LeaveThroughRegistry();
    // Cleared at once, which stops the polling and drops a poll answer still under way. The leave
    // event below does not wait for the registry to reply.
    inChannel = false;
    Post([this] { OnLeaveChannel.Raise({}); });
    return 0;
  }
  Post([this] {
    // A repeated leave raises OnLeaveChannel again but tells the others nothing.
    if (inChannel)
      TellOthers(false);
    inChannel = false;
    OnLeaveChannel.Raise({});
  });
  return 0;
}
int FakeVideoSdk::RenewToken(const std::string &token) {
  Record("RenewToken(" + token + ")");
  return 0;
}
std::optional<VideoUserInfo> FakeVideoSdk::GetUserInfoByUid(std::uint32_t uid) {
  Record("GetUserInfoByUid(" + std::to_string(uid) + ")");
  // Unlike operator[], find adds no entry for an unknown uid. Entries outlast a departure, so a
  // user who went offline is still found.
  auto it = accounts.find(uid);
  if (it == accounts.end())
    return std::nullopt;
  return VideoUserInfo{uid, it->second};
}
int FakeVideoSdk::SetLiveTranscoding(const LiveTranscoding &layout) {
  Record("SetLiveTranscoding(" + std::to_string(layout.width) + "x" + std::to_string(layout.height) + "@" +
         std::to_string(layout.videoFramerate) + ")");
  return 0;
}
int FakeVideoSdk::EnableAudio() {
  Record("EnableAudio()");
  audioEnabled = true;
  return 0;
}
int FakeVideoSdk::DisableAudio() {
  Record("DisableAudio()");
  audioEnabled = false;
  return 0;
}
int FakeVideoSdk::EnableVideo() {
  Record("EnableVideo()");
  videoEnabled = true;
  return 0;
}
int FakeVideoSdk::DisableVideo() {
  Record("DisableVideo()");
  videoEnabled = false;
  return 0;
}
int FakeVideoSdk::EnableVideoObserver() {
  Record("EnableVideoObserver()");
  return 0;
}
int FakeVideoSdk::DisableVideoObserver() {
  Record("DisableVideoObserver()");
  return 0;
}
int FakeVideoSdk::MuteLocalAudioStream(bool mute) {
  Record("MuteLocalAudioStream(" + Flag(mute) + ")");
  localAudioMuted = mute;
  return 0;
}
int FakeVideoSdk::MuteLocalVideoStream(bool mute) {
  Record("MuteLocalVideoStream(" + Flag(mute) + ")");
  localVideoMuted = mute;
  return 0;
}
int FakeVideoSdk::AdjustRecordingSignalVolume(int volume) {
  Record("AdjustRecordingSignalVolume(" + std::to_string(volume) + ")");
  return 0;
}
int FakeVideoSdk::AdjustUserPlaybackSignalVolume(std::uint32_t uid, int volume) {
  Record("AdjustUserPlaybackSignalVolume(" + std::to_string(uid) + "," + std::to_string(volume) + ")");
  return 0;
}
int FakeVideoSdk::SwitchCamera() {
  Record("SwitchCamera()");
  return 0;
}
void FakeVideoSdk::CreateAudioRecordingDeviceManager() { Record("CreateAudioRecordingDeviceManager()"); }
void FakeVideoSdk::ReleaseAudioRecordingDeviceManager() { Record("ReleaseAudioRecordingDeviceManager()"); }
void FakeVideoSdk::CreateVideoDeviceManager() { Record("CreateVideoDeviceManager()"); }
void FakeVideoSdk::ReleaseVideoDeviceManager() { Record("ReleaseVideoDeviceManager()"); }
// The four device queries leave no line in the log; they answer from public fields that the test
// sets.
std::optional<std::vector<VideoDevice>> FakeVideoSdk::GetRecordingDevices() { return recordingDevices; }
std::string FakeVideoSdk::GetDefaultRecordingDeviceId() { return defaultRecordingDevice; }
std::optional<std::vector<VideoDevice>> FakeVideoSdk::GetVideoDevices() { return videoDevices; }
std::string FakeVideoSdk::GetCurrentVideoDeviceId() { return currentVideoDevice; }
int FakeVideoSdk::SetRecordingDevice(const std::string &deviceId) {
  Record("SetRecordingDevice(" + deviceId + ")");
  return 0;
}
// Choosing a device is only logged: GetCurrentVideoDeviceId keeps returning currentVideoDevice
// until the test changes that field.
int FakeVideoSdk::SetVideoDevice(const std::string &deviceId) {
  Record("SetVideoDevice(" + deviceId + ")");
  return 0;
}
std::unique_ptr<VideoSurface> FakeVideoSdk::CreateVideoSurface(std::uint32_t uid) {
  Record("CreateVideoSurface(" + std::to_string(uid) + ")");
  // Uid 0 is resolved once, here: after joining as 1001 the surface reports 0 but plays the
  // picture of 1001, while one made before the first join stays with picture 0.
  return std::make_unique<FakeSurface>(uid, uid == 0 ? joinedUid : uid);
}
