#pragma once
// Our Socket.IO 5 client over Engine.IO 4, WebSocket transport only, namespace "/".
//
// The address is the Engine.IO request path: "http://host:port/updates/TOKEN/" connects to
// ws://host:port/updates/TOKEN/?EIO=4&transport=websocket (https gives wss). The client answers
// the server's pings, gives up when they stop (ping interval + ping time-out without one, reason
// "ping timeout"), and never reconnects by itself.
//
// It is pumped in the engine's network phase and keeps its time-outs on the engine's real clock,
// so tests on the manual clock see them exactly.
//
// Events: Connecting on Open(); Connected when the namespace is joined; Error("...") when the
// connection fails before that (refused, unreachable, TLS, time-out "timeout", a connect error from
// the server with its message); Disconnected(reason) when an open connection ends:
// "io server disconnect", "io client disconnect", "ping timeout", "transport close",
// "transport error", "parse error" (an undecodable packet). Binary packets are logged and skipped, and so
// are packets whose JSON nests deeper than kMaxJsonDepth (platform/core/JsonDepth.h).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/net/Packet.h"
#include "platform/net/Socket.h"
#include "platform/net/WebSocketTransport.h"

namespace platform::net {

class SocketIoClient final : public Socket {
public:
  // Runs on the current engine. Without a transport, the Beast WebSocket one.
  SocketIoClient(std::string address, SocketOptions options,
                 std::unique_ptr<WebSocketTransport> transport = nullptr);
  ~SocketIoClient() override;

  SocketState state() const override { return state_; }
  void Open() override;
  void Close() override;
  void On(const std::string &event, EventHandler handler) override;
  void Off(const std::string &event) override;
  bool Emit(const std::string &event, SocketArgs args) override;
  std::optional<std::string> Emit(const std::string &event, SocketArgs args, AckHandler on_ack) override;
  bool RemoveAck(const std::string &ack_id) override;

  const std::string &address() const { return address_; }
  std::size_t PendingAcks() const { return acks_.size(); }

private:
  void Pump();
  void Handle(const TransportEvent &e);
  void HandleEngineIo(const EngineIoPacket &p);
  void HandleSocketIo(const SocketIoPacket &p);
  void HandleEvent(const SocketIoPacket &p);
  void Send(const std::string &socketio_payload);
  // Ends the link: Error(text) when it never opened, Disconnected(reason) when it had.
  void End(const std::string &reason, const std::string &error_text);
  void Teardown();
  Ticks Now() const;

  std::string address_;
  SocketOptions options_;
  Engine *engine_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::unique_ptr<WebSocketTransport> injected_;
  std::unique_ptr<WebSocketTransport> transport_;
  SocketState state_ = SocketState::Initial;
  bool handshake_done_ = false;
  Ticks connect_deadline_ = 0;
  Ticks ping_deadline_ = 0;
  Ticks ping_window_ = 0;
  int skip_binary_frames_ = 0;
  std::uint64_t generation_ = 0;
  std::map<std::string, EventHandler> handlers_;
  std::map<std::uint64_t, AckHandler> acks_;
};

} // namespace platform::net
