#pragma once
// A recording call kit for tests: every factory and call operation is written down, every call event can
// be fired, and calls play the synthetic test picture.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/CallKit.h"
#include "support/SyntheticPicture.h"


class FakeCallKit : public platform::services::CallKitBackend {
public:
  class FakeCall;

  // Installs itself as the kit's backend, and takes itself out again.
  FakeCallKit();
  ~FakeCallKit() override;

  // The factory's answer to Init: ready unless told to fail, at once or when answered.
  bool failFactory = false;
  bool answerAtOnce = true;
  std::string defaultVideoDevice = "Fake Camera";
  std::vector<std::string> audioDevices{"Fake Microphone", "Fake Headset"};
  std::vector<std::string> videoDevices{"Fake Camera", "Fake Webcam"};
  bool headset = false;

  void InitFactory(std::function<void()> ready, std::function<void(const std::string &)> failed) override;
  void AnswerFactory();
  std::unique_ptr<platform::services::Call>
  CreateCall(const platform::services::NetworkConfig &config) override;
  std::string DefaultVideoDevice() override { return defaultVideoDevice; }
  std::vector<std::string> AudioDevices() override { return audioDevices; }
  std::vector<std::string> VideoDevices() override { return videoDevices; }
  bool HeadsetConnected() override { return headset; }
  void RequestPermissions(bool video, bool audio) override;
  void SetLoudspeaker(bool on) override;

  // Every operation in order, as "Name(args)".
  std::vector<std::string> calls;
  // The calls alive now, newest last.
  std::vector<FakeCall *> live;
  FakeCall *current() const { return live.empty() ? nullptr : live.back(); }

private:
  std::function<void()> ready_;
  std::function<void(const std::string &)> failed_;
};

class FakeCallKit::FakeCall : public platform::services::Call {
public:
  FakeCall(FakeCallKit &kit, platform::services::NetworkConfig config);
  ~FakeCall() override;

  void Configure(const platform::services::MediaConfig &config) override;
  void Listen(const std::string &address) override;
  void Send(const std::string &text) override;
  void SetMute(bool mute) override;
  void SetVolume(double volume, platform::services::ConnectionId id) override;
  void Update() override;

  // Events, delivered in the call's next Update as the kit would.
  void Fire(platform::services::CallEvent event);
  void Accept(platform::services::ConnectionId id);
  void End(platform::services::ConnectionId id);
  void Message(platform::services::ConnectionId id, const std::string &text);
  void Fail(platform::services::CallEventType type);
  // Each Update also hands a new synthetic frame of every connection in `playing`.
  std::vector<platform::services::ConnectionId> playing;
  int frameWidth = 160, frameHeight = 120;

  platform::services::NetworkConfig network;
  platform::services::MediaConfig media;
  std::vector<std::string> sent;

private:
  FakeCallKit &kit_;
  std::vector<platform::services::CallEvent> pending_;
  std::uint64_t frame_ = 0;
};
