#pragma once
// The Socket.IO connection as game code sees it: options, states, connection events, event
// subscriptions by name, emits with acknowledgements. The real client is SocketIoClient; tests
// install a factory that hands out fakes.
//
// Everything is called and calls back on the main thread, during the frame loop's network phase.
// Listeners may close or destroy the socket from inside a callback.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Event.h"
#include "platform/core/Log.h"

namespace platform::net {

// The states of a connection. This client never pauses or reconnects by itself, so Paused and
// Reconnecting are never entered; they are listed because callers hand the state on.
enum class SocketState { Initial, Opening, Open, Paused, Reconnecting, Closed };

const char *SocketStateName(SocketState state);

struct SocketOptions {
  // From Open() until the namespace is connected; after it the connection fails with "timeout".
  double timeout_seconds = 20.0;
  // Open() at once when the socket is created.
  bool auto_connect = true;
  // Trusted certificates for wss (PEM file); empty: the "net.ca_file" setting, else the system's.
  std::string ca_file;
};

// The arguments of an event or an acknowledgement: always a JSON array.
using SocketArgs = nlohmann::json;
// Answers a server event that asked for an acknowledgement; empty when it did not.
using AckReply = std::function<void(SocketArgs args)>;
using EventHandler = std::function<void(const SocketArgs &args, const AckReply &reply)>;
using AckHandler = std::function<void(const SocketArgs &args)>;

class Socket {
public:
  virtual ~Socket() = default;
  Socket() = default;
  Socket(const Socket &) = delete;
  Socket &operator=(const Socket &) = delete;

  using Factory = std::function<std::unique_ptr<Socket>(std::string address, SocketOptions options)>;
  // A socket for `address` (the Engine.IO request path, e.g. "http://host/updates/TOKEN/") from
  // the installed factory; without one, a SocketIoClient.
  static std::unique_ptr<Socket> Create(std::string address, SocketOptions options);
  // Tests install a factory of fakes; an empty one restores the real client.
  static void SetFactory(Factory factory);

  virtual SocketState state() const = 0;
  bool IsOpen() const { return state() == SocketState::Open; }

  // Starts connecting (from Initial or Closed; otherwise nothing happens).
  virtual void Open() = 0;
  // Leaves the namespace and closes the link. Pending acknowledgements are dropped; an open
  // socket raises Disconnected("io client disconnect").
  virtual void Close() = 0;

  // One handler per event name: a second On for the same name replaces the first.
  virtual void On(const std::string &event, EventHandler handler) = 0;
  virtual void Off(const std::string &event) = 0;

  // Sends an event with `args` (an array of arguments) when the socket is open; false otherwise.
  virtual bool Emit(const std::string &event, SocketArgs args) = 0;
  // As Emit, asking for an acknowledgement, which `on_ack` receives once. Returns the id under
  // which the acknowledgement is awaited, or nullopt when nothing was sent. Ids are unique in the
  // process, so an id kept from an earlier connection never names a later one's acknowledgement.
  virtual std::optional<std::string> Emit(const std::string &event, SocketArgs args, AckHandler on_ack) = 0;
  // Stops awaiting the acknowledgement with this id; false when none was awaited.
  virtual bool RemoveAck(const std::string &ack_id) = 0;

  // Subscribes to `event` and reads its first argument as a T; an event whose argument does not
  // read as a T is logged and not delivered.
  template <class T> void OnFirstArg(const std::string &event, std::function<void(const T &)> fn) {
    On(event, [event, fn = std::move(fn)](const SocketArgs &args, const AckReply &) {
      if (auto value = ReadFirst<T>(args, "event \"" + event + "\""))
        fn(*value);
    });
  }

  // Reads the first argument as a T, logging why when it cannot.
  template <class T> static std::optional<T> ReadFirst(const SocketArgs &args, const std::string &what) {
    try {
      if (!args.is_array() || args.empty())
        throw std::runtime_error("no argument");
      return args.at(0).get<T>();
    } catch (const std::exception &e) {
      Debug::LogError("Socket: " + what + " could not be read: " + e.what());
      return std::nullopt;
    }
  }

  Event<> Connected;
  Event<> Connecting;
  Event<const std::string &> Disconnected; // with the reason
  Event<const std::string &> Error;        // with what went wrong
};

} // namespace platform::net
