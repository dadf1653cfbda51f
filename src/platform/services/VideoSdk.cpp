/*
 * Supplies a video engine that does nothing when no installed factory provides one, along with the
 * event queue that video engines share. Post queues a callback and hooks the frame loop on first
 * use, and Deliver runs the queue in the network phase. Events therefore reach listeners from the
 * frame loop, not from inside the call that caused them. The queue belongs to the instance, so
 * callbacks still waiting when it is destroyed never run.
 */
#include "platform/services/VideoSdk.h"

#include <utility>

#include "platform/core/Engine.h"

namespace platform::services {

namespace {

constexpr const char *kNotAvailable = "Live video is not available on this system.";
// The engine's code for a service it cannot reach.
constexpr int kNotAvailableCode = 7;

// Remembers its id and enabled flag so that callers read back what they set, but drops the frame
// listener, as no frame will come.
class NoVideoSurface : public VideoSurface {
public:
  explicit NoVideoSurface(std::uint32_t uid) : uid_(uid) {}
  std::uint32_t Uid() const override { return uid_; }
  void SetEnable(bool on) override { enabled_ = on; }
  bool Enabled() const override { return enabled_; }
  void OnFrame(std::function<void(const RgbaFrame &)>) override {}

private:
  std::uint32_t uid_;
  bool enabled_ = false;
};

// The engine of a build without a video service: every call is accepted and does nothing, and a join
// ends in the error event, so the caller can offer the button again.
class NoVideoSdk : public VideoSdk {
public:
  bool HasService() const override { return false; }
  int Initialize(const std::string &) override { return 0; }
  void Dispose() override {}
  int SetChannelProfile(VideoChannelProfile) override { return 0; }
  int SetVideoProfile(int, bool) override { return 0; }
  int SetVideoEncoderConfiguration(const VideoEncoderConfiguration &) override { return 0; }
  int RegisterLocalUserAccount(const std::string &, const std::string &) override { return 0; }
  int SetClientRole(VideoClientRole) override { return 0; }
  int JoinChannelWithUserAccount(const std::string &, const std::string &, const std::string &) override {
    // The failure is told twice: the call returns -7 at once, and the error event carries 7 at a
    // later delivery. Without a current Engine the post is dropped and only the return value
    // tells.
    Post([this] { OnError.Raise(kNotAvailableCode, kNotAvailable); });
    return -kNotAvailableCode;
  }
  int LeaveChannel() override { return 0; }
  int RenewToken(const std::string &) override { return 0; }
  std::optional<VideoUserInfo> GetUserInfoByUid(std::uint32_t) override { return std::nullopt; }
  int SetLiveTranscoding(const LiveTranscoding &) override { return 0; }
  int EnableAudio() override { return 0; }
  int DisableAudio() override { return 0; }
  int EnableVideo() override { return 0; }
  int DisableVideo() override { return 0; }
  int EnableVideoObserver() override { return 0; }
  int DisableVideoObserver() override { return 0; }
  int MuteLocalAudioStream(bool) override { return 0; }
  int MuteLocalVideoStream(bool) override { return 0; }
  int AdjustRecordingSignalVolume(int) override { return 0; }
  int AdjustUserPlaybackSignalVolume(std::uint32_t, int) override { return 0; }
  int SwitchCamera() override { return 0; }
  void CreateAudioRecordingDeviceManager() override {}
  void ReleaseAudioRecordingDeviceManager() override {}
  void CreateVideoDeviceManager() override {}
  void ReleaseVideoDeviceManager() override {}
  std::optional<std::vector<VideoDevice>> GetRecordingDevices() override { return std::nullopt; }
  std::string GetDefaultRecordingDeviceId() override { return ""; }
  std::optional<std::vector<VideoDevice>> GetVideoDevices() override { return std::nullopt; }
  std::string GetCurrentVideoDeviceId() override { return ""; }
  int SetRecordingDevice(const std::string &) override { return 0; }
  int SetVideoDevice(const std::string &) override { return 0; }
  std::unique_ptr<VideoSurface> CreateVideoSurface(std::uint32_t uid) override {
    return std::make_unique<NoVideoSurface>(uid);
  }
};

VideoSdk::Factory &InstalledFactory() {
  static VideoSdk::Factory factory;
  return factory;
}

} // namespace

VideoSdk::VideoSdk() = default;

// Clearing the shared flag tells a Deliver still on the stack to stop before it touches members.
// The hook is removed only while the hooked Engine is still the current one, because the stored
// pointer may otherwise outlive it.
VideoSdk::~VideoSdk() {
  *alive_ = false;
  if (hooked_ != nullptr && Engine::Current() == hooked_)
    hooked_->RemoveHooks(this);
}

// The result is never null: a factory that returns nothing for this name falls through to the
// inert engine.
std::unique_ptr<VideoSdk> VideoSdk::Create(const std::string &backend) {
  if (InstalledFactory())
    if (auto sdk = InstalledFactory()(backend))
      return sdk;
  // This build has no video service, whatever the backend's name.
  return std::make_unique<NoVideoSdk>();
}

void VideoSdk::UseFactory(Factory factory) { InstalledFactory() = std::move(factory); }

void VideoSdk::Post(std::function<void()> fn) {
  Engine *engine = Engine::Current();
  if (engine == nullptr)
    return;
  // Hooks once per Engine: later posts find it already hooked, and a different current Engine gets
  // a hook of its own.
  if (hooked_ != engine) {
    engine->AddHook(FramePhase::Network, this, [this] { Deliver(); });
    hooked_ = engine;
  }
  pending_.push_back(std::move(fn));
}

void VideoSdk::Deliver() {
  // Only what was posted before this frame's delivery runs now; a listener may post more, or end the
  // engine itself.
  auto alive = alive_;
  std::size_t due = pending_.size();
  // With two callbacks queued, due is 2; a third posted by the first waits for the next frame. The
  // flag is tested before pending_, which is gone once the object is destroyed.
  while (due-- > 0 && *alive && !pending_.empty()) {
    // Moved out and popped before the call, so the running function does not live in a queue that
    // it may extend or destroy.
    auto fn = std::move(pending_.front());
    pending_.pop_front();
    fn();
  }
}

} // namespace platform::services
