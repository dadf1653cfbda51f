/*
 * Stands in for the call backend and lets a test play the far side of a call. Operations are
 * written to the kit's one shared list, also those made on a call, so their order across calls can
 * be checked. Events take another path: firing one only queues it, and the call's next Update
 * hands it to the listener. Each call holds a reference to its kit and enters itself in the kit's
 * list of live calls, so the kit must outlive its calls.
 */
#include "support/FakeCallKit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

using namespace platform::services;

FakeCallKit::FakeCallKit() {
  // The deleter does nothing because the test owns this object; a normal one would delete it a
  // second time.
  CallKit::UseBackend(std::shared_ptr<CallKitBackend>(this, [](CallKitBackend *) {}));
}

FakeCallKit::~FakeCallKit() { CallKit::UseBackend(nullptr); }

void FakeCallKit::InitFactory(std::function<void()> ready, std::function<void(const std::string &)> failed) {
  calls.push_back("InitFactory()");
  ready_ = std::move(ready);
  failed_ = std::move(failed);
  if (answerAtOnce)
    AnswerFactory();
}

// The failure flag is read now and not at Init, so a test that holds the answer back can still
// change the outcome. The callbacks are kept, so a second call answers again.
void FakeCallKit::AnswerFactory() {
  if (failFactory) {
    if (failed_)
      failed_("no factory");
  } else if (ready_) {
    ready_();
  }
}

std::unique_ptr<Call> FakeCallKit::CreateCall(const NetworkConfig &config) {
  calls.push_back("CreateCall(" + config.signalingUrl + ")");
  // The attempt is already on record, so a refused call still shows in the list.
  if (failFactory)
    return nullptr;
  return std::make_unique<FakeCall>(*this, config);
}

void FakeCallKit::RequestPermissions(bool video, bool audio) {
  calls.push_back(std::string("RequestPermissions(video ") + (video ? "on" : "off") + ", audio " +
                  (audio ? "on" : "off") + ")");
}

void FakeCallKit::SetLoudspeaker(bool on) {
  calls.push_back(std::string("SetLoudspeaker(") + (on ? "on" : "off") + ")");
}

FakeCallKit::FakeCall::FakeCall(FakeCallKit &kit, NetworkConfig config)
    : network(std::move(config)), kit_(kit) {
  kit_.live.push_back(this);
}

FakeCallKit::FakeCall::~FakeCall() {
  kit_.calls.push_back("Dispose()");
  std::erase(kit_.live, this);
}

void FakeCallKit::FakeCall::Configure(const MediaConfig &config) {
  media = config;
  // The audio device is added only when one is named: audio on, video off and "Fake Camera" alone
  // give "Configure(audio on, video off, Fake Camera)".
  kit_.calls.push_back(std::string("Configure(audio ") + (config.audio ? "on" : "off") + ", video " +
                       (config.video ? "on" : "off") + ", " + config.videoDevice +
                       (config.audioDevice.empty() ? "" : ", " + config.audioDevice) + ")");
}

void FakeCallKit::FakeCall::Listen(const std::string &address) {
  kit_.calls.push_back("Listen(" + address + ")");
}

void FakeCallKit::FakeCall::Send(const std::string &text) {
  sent.push_back(text);
  kit_.calls.push_back("Send(" + text + ")");
}

void FakeCallKit::FakeCall::SetMute(bool mute) {
  kit_.calls.push_back(std::string("SetMute(") + (mute ? "on" : "off") + ")");
}

void FakeCallKit::FakeCall::SetVolume(double volume, ConnectionId id) {
  // The text has six decimals and is cut, not rounded, to three characters: 0.5 is written as
  // "0.5" and 0.75 as "0.7".
  kit_.calls.push_back("SetVolume(" + std::to_string(volume).substr(0, 3) + ", " + std::to_string(id) + ")");
}

void FakeCallKit::FakeCall::Fire(CallEvent event) { pending_.push_back(std::move(event)); }
void FakeCallKit::FakeCall::Accept(ConnectionId id) { Fire({CallEventType::CallAccepted, id, "", nullptr}); }
void FakeCallKit::FakeCall::End(ConnectionId id) { Fire({CallEventType::CallEnded, id, "", nullptr}); }
void FakeCallKit::FakeCall::Message(ConnectionId id, const std::string &text) {
  Fire({CallEventType::Message, id, text, nullptr});
}
void FakeCallKit::FakeCall::Fail(CallEventType type) { Fire({type, kInvalidConnection, "failed", nullptr}); }

void FakeCallKit::FakeCall::Update() {
  ++frame_;
  std::vector<CallEvent> events;
  // Taking the whole queue first means that an event fired by a listener during delivery waits for
  // the next Update. Frames are added behind the fired events, so an acceptance arrives before the
  // first picture.
  events.swap(pending_);
  for (ConnectionId id : playing) {
    auto frame = std::make_shared<CallFrame>();
    frame->width = frameWidth;
    frame->height = frameHeight;
    // A negative id would wrap to a huge unsigned number, so it uses picture 0.
    frame->rgba = SyntheticPicture(std::uint32_t(id < 0 ? 0 : id), frame_, frameWidth, frameHeight);
    events.push_back({CallEventType::FrameUpdate, id, "", std::move(frame)});
  }
  // A listener may dispose of this call: nothing of it is touched after that.
  Listener listener = onEvent;
  // Copied to locals because the members are gone once a listener has disposed of the call.
  FakeCallKit &kit = kit_;
  const FakeCall *self = this;
  for (const CallEvent &event : events) {
    // The destructor removes the call from this list, so absence means it was disposed of and the
    // remaining events are dropped. Only the address is compared; the call itself is not read.
    if (std::find(kit.live.begin(), kit.live.end(), self) == kit.live.end())
      return;
    if (listener)
      listener(event);
  }
}
