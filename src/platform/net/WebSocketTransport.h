#pragma once
// The WebSocket link under the Socket.IO client. The client talks to this interface so that its
// protocol can be tested on the manual clock with a scripted link; the real one is Beast's.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform::net {

struct WebSocketTarget {
  bool tls = false;
  std::string host; // without brackets for IPv6
  std::string port;
  std::string target; // path and query
  std::string ca_file;
  std::size_t max_message = 16 * 1024 * 1024;
};

struct TransportEvent {
  enum class Kind { Opened, Text, Binary, Closed };
  Kind kind = Kind::Closed;
  std::string data;   // the frame, or for Closed what ended the link
  bool error = false; // Closed: failed (refused, TLS, protocol) rather than closed by the peer
};

class WebSocketTransport {
public:
  virtual ~WebSocketTransport() = default;
  virtual void Connect(const WebSocketTarget &target) = 0;
  // Text frames, sent in order once the link is open.
  virtual void Send(std::string text) = 0;
  // Closes politely after what was sent; reports nothing afterwards.
  virtual void Close() = 0;
  // Runs ready I/O, waiting at most `wait` for some, and appends what happened to `out`. Never
  // calls anything else, so the caller may destroy the transport while handling the events.
  virtual void Poll(std::vector<TransportEvent> &out, std::chrono::milliseconds wait) = 0;
};

// WebSocket over TCP, or over TLS with the peer's certificate and host name verified.
std::unique_ptr<WebSocketTransport> MakeBeastTransport();

} // namespace platform::net
