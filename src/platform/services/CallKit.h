#pragma once
// A peer-to-peer call kit for conference rooms: a factory made ready once, calls created from it with a
// network configuration (ICE servers, signalling address, conference mode), each configured with what
// media it sends, listening on a room address, sending texts to its peers, setting volumes and mute,
// stepped once a frame, and reporting what happens as call events (frames as RGBA pictures). No such
// kit exists on this system: the default backend says so when the factory is made ready.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::services {

// A peer connection of a call; the invalid id stands for the own camera and microphone.
using ConnectionId = int;
inline constexpr ConnectionId kInvalidConnection = -1;

struct MediaConfig {
  bool audio = false;
  bool video = false;
  std::string videoDevice;
  std::string audioDevice; // empty: the system's own
};

struct NetworkConfig {
  std::vector<std::string> iceServers;
  std::string signalingUrl;
  bool isConference = false;
};

// One picture: straight RGBA bytes, rows top first.
struct CallFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

enum class CallEventType {
  CallAccepted,
  CallEnded,
  FrameUpdate,
  Message,
  ConnectionFailed,
  ListeningFailed,
  ConfigurationComplete,
  ConfigurationFailed,
  WaitForIncomingCall,
};

struct CallEvent {
  CallEventType type = CallEventType::CallAccepted;
  ConnectionId connection = kInvalidConnection;
  std::string text; // a message's text, or what failed
  std::shared_ptr<const CallFrame> frame;
};

class Call {
public:
  using Listener = std::function<void(const CallEvent &)>;

  // Destroying a call hangs it up and frees it.
  virtual ~Call() = default;
  virtual void Configure(const MediaConfig &config) = 0;
  // Joins the room at this address (a conference call) and waits for peers.
  virtual void Listen(const std::string &address) = 0;
  // A text to every peer.
  virtual void Send(const std::string &text) = 0;
  virtual void SetMute(bool mute) = 0;
  // The playback volume of one peer, 0 to 1.
  virtual void SetVolume(double volume, ConnectionId id) = 0;
  // One step a frame: the events since the last step arrive from inside it.
  virtual void Update() = 0;

  // The one listener of the call's events; it may dispose of the call from inside.
  Listener onEvent;
};

class CallKitBackend {
public:
  virtual ~CallKitBackend() = default;
  virtual void InitFactory(std::function<void()> ready, std::function<void(const std::string &)> failed) = 0;
  // None when the factory is not ready.
  virtual std::unique_ptr<Call> CreateCall(const NetworkConfig &config) = 0;
  virtual std::string DefaultVideoDevice() = 0;
  // The devices a call may send from, by name.
  virtual std::vector<std::string> AudioDevices() { return {}; }
  virtual std::vector<std::string> VideoDevices() { return {}; }
  virtual bool HeadsetConnected() = 0;
  // The kit's own asking for the camera and the microphone, once its factory is ready.
  virtual void RequestPermissions(bool /*video*/, bool /*audio*/) {}
  virtual void SetLoudspeaker(bool on) = 0;
};

class CallKit {
public:
  CallKit() = delete;

  static constexpr const char *kUnavailable = "Live video is not available on this system.";

  // The backend in use: the one given, else the system's default, which has no kit.
  static CallKitBackend &Current();
  // nullptr restores the default.
  static void UseBackend(std::shared_ptr<CallKitBackend> backend);
};

} // namespace platform::services
