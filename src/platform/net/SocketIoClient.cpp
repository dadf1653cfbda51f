/*
 * Runs one Socket.IO connection over a WebSocket transport, driven by a hook in the engine's
 * network phase. Pump polls the transport and passes what arrived through Handle, HandleEngineIo
 * and HandleSocketIo, one protocol layer each, down to the subscribed handlers. A connection goes
 * from Opening through the server's open packet and its namespace reply to Open; a failure on the
 * way or a loss later goes through End, which raises a single event. Listeners may destroy or
 * reopen the client while it is calling them, so Open and Pump recheck their state afterwards.
 */
#include "platform/net/SocketIoClient.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/net/PollWait.h"
#include "platform/net/UrlBuilder.h"
#include "platform/store/Settings.h"

namespace platform::net {
namespace {

// Gives nullopt for an address that does not parse or has a scheme other than http, https, ws or
// wss. The protocol parameters go behind the address's own query: https with no port, path "/x"
// and query "a=1" gives port 443 and "/x?a=1&EIO=4&transport=websocket".
std::optional<WebSocketTarget> TargetFor(const std::string &address, const SocketOptions &options) {
  auto url = ParseUrl(address);
  if (!url)
    return std::nullopt;
  WebSocketTarget t;
  if (url->scheme == "https" || url->scheme == "wss")
    t.tls = true;
  else if (url->scheme != "http" && url->scheme != "ws")
    return std::nullopt;
  t.host = url->host;
  t.port = url->port.empty() ? (t.tls ? "443" : "80") : url->port;
  std::string path = url->path.empty() ? "/" : url->path;
  t.target = path + "?" + (url->query.empty() ? "" : url->query + "&") + "EIO=4&transport=websocket";
  t.ca_file = options.ca_file.empty() ? Settings::Current().GetString("net.ca_file") : options.ca_file;
  return t;
}

// Acknowledgement ids are unique in the process, not per client: a caller may keep an id past
// its connection, and it must never name a command waiting on the next one.
std::uint64_t next_ack_id = 0;

// The reason texts keep the token out of the log: only the host is named.
std::string HostOf(const std::string &address) {
  auto url = ParseUrl(address);
  return url ? url->host + (url->port.empty() ? "" : ":" + url->port) : "(bad address)";
}

// Emits go out on an open socket only; anything else is logged, naming the event.
bool CanEmit(SocketState state, const std::string &event) {
  if (state == SocketState::Open)
    return true;
  Debug::LogWarning("Socket: \"" + event + "\" not sent, the socket is " + SocketStateName(state));
  return false;
}

} // namespace

SocketIoClient::SocketIoClient(std::string address, SocketOptions options,
                               std::unique_ptr<WebSocketTransport> transport)
    : address_(std::move(address)), options_(std::move(options)), engine_(Engine::Current()),
      injected_(std::move(transport)) {
  if (engine_ == nullptr) {
    Debug::LogError("Socket: created without a running engine; it will never connect");
  } else {
    // The hook holds its own reference to the alive flag, so it can still read the flag after the
    // client is gone.
    engine_->AddHook(FramePhase::Network, this, [this, alive = alive_] {
      if (*alive)
        Pump();
    });
  }
  // This raises Connecting, and Error for an unusable address, inside the constructor, before the
  // creator can have subscribed.
  if (options_.auto_connect)
    Open();
}

SocketIoClient::~SocketIoClient() {
  *alive_ = false;
  // The saved pointer is compared before it is used, because the engine may have been replaced or
  // shut down before this client.
  if (engine_ != nullptr && Engine::Current() == engine_)
    engine_->RemoveHooks(this);
}

Ticks SocketIoClient::Now() const {
  return engine_ != nullptr ? SecondsToTicks(engine_->RealtimeSinceStartup()) : 0;
}

void SocketIoClient::Open() {
  if (state_ != SocketState::Initial && state_ != SocketState::Closed)
    return;
  // A local copy of the flag, since the Connecting listener below may destroy the client and its
  // members with it.
  auto alive = alive_;
  state_ = SocketState::Opening;
  ++generation_;
  handshake_done_ = false;
  skip_binary_frames_ = 0;
  connect_deadline_ = Now() + SecondsToTicks(options_.timeout_seconds);
  ping_deadline_ = 0;
  Connecting.Raise();
  if (!*alive || state_ != SocketState::Opening)
    return;
  auto target = TargetFor(address_, options_);
  if (!target) {
    End("", "unusable socket address");
    return;
  }
  // An injected transport serves the first connection that gets this far; the move leaves
  // injected_ empty, so a later Open makes a real one.
  transport_ = injected_ ? std::move(injected_) : MakeBeastTransport();
  transport_->Connect(*target);
}

void SocketIoClient::Close() {
  if (state_ == SocketState::Initial || state_ == SocketState::Closed)
    return;
  const bool was_open = state_ == SocketState::Open;
  // The goodbye must be queued before Teardown closes the transport. Disconnected is raised last,
  // when no member is needed any more, because its listener may destroy the client.
  if (was_open)
    Send(EncodeSocketIo(SocketIoPacket{SocketIoType::Disconnect, "/", std::nullopt, nullptr, 0}));
  Teardown();
  if (was_open)
    Disconnected.Raise("io client disconnect");
}

void SocketIoClient::Teardown() {
  state_ = SocketState::Closed;
  acks_.clear();
  if (transport_) {
    transport_->Close();
    // Kept until the next Open so that the goodbye can still be written by later polls.
  }
}

void SocketIoClient::On(const std::string &event, EventHandler handler) {
  handlers_[event] = std::move(handler);
}

void SocketIoClient::Off(const std::string &event) { handlers_.erase(event); }

void SocketIoClient::Send(const std::string &socketio_payload) {
  if (transport_)
    transport_->Send(EncodeEngineIo(EngineIoPacket{EngineIoType::Message, socketio_payload}));
}

bool SocketIoClient::Emit(const std::string &event, SocketArgs args) {
  if (!CanEmit(state_, event))
    return false;
  Send(EncodeEvent(event, args, std::nullopt));
  return true;
}

std::optional<std::string> SocketIoClient::Emit(const std::string &event, SocketArgs args,
                                                AckHandler on_ack) {
  if (!CanEmit(state_, event))
    return std::nullopt;
  // The id is taken after the state check, so a refused emit uses none up, and the handler is
  // stored before the packet is handed to the transport.
  const std::uint64_t id = next_ack_id++;
  acks_[id] = std::move(on_ack);
  Send(EncodeEvent(event, args, id));
  return std::to_string(id);
}

bool SocketIoClient::RemoveAck(const std::string &ack_id) {
  std::uint64_t id = 0;
  try {
    std::size_t used = 0;
    id = std::stoull(ack_id, &used);
    // stoull stops quietly at the first character it cannot use: "12x" parses as 12 with 2 of 3
    // characters used, and is refused. Text without a number, or one too large, throws instead.
    if (used != ack_id.size())
      return false;
  } catch (const std::exception &) {
    return false;
  }
  return acks_.erase(id) > 0;
}

void SocketIoClient::Pump() {
  if (!transport_)
    return;
  auto alive = alive_;
  std::vector<TransportEvent> events;
  transport_->Poll(events, PollWait());
  const std::uint64_t generation = generation_;
  for (const auto &e : events) {
    if (state_ == SocketState::Closed)
      break;
    // A listener that throws must not cost the events behind it, nor the news that the link ended.
    try {
      Handle(e);
    } catch (const std::exception &ex) {
      Debug::LogError(std::string("Socket: a listener failed: ") + ex.what());
    } catch (...) {
      Debug::LogError("Socket: a listener failed");
    }
    // A listener may have destroyed the client, or closed and opened it again on a new link.
    if (!*alive || generation != generation_)
      return;
  }
  // Deadlines are tested after the events, so a reply or ping delivered by this same poll still
  // counts even if the frame came late. A ping deadline of 0 means that no handshake has set one
  // yet.
  const Ticks now = Now();
  if (state_ == SocketState::Opening && now >= connect_deadline_) {
    End("", "timeout");
  } else if (state_ == SocketState::Open && ping_deadline_ != 0 && now >= ping_deadline_) {
    End("ping timeout", "ping timeout");
  }
}

void SocketIoClient::Handle(const TransportEvent &e) {
  switch (e.kind) {
  // Nothing is sent yet: the server speaks first, with its Engine.IO open packet.
  case TransportEvent::Kind::Opened:
    return;
  case TransportEvent::Kind::Closed:
    if (state_ == SocketState::Opening)
      Debug::LogWarning("Socket: connection to " + HostOf(address_) + " failed: " + e.data);
    End(e.error ? "transport error" : "transport close", e.data);
    return;
  case TransportEvent::Kind::Binary:
    // After a binary packet announcing 2 attachments, the next two binary frames are dropped
    // silently and a third is logged.
    if (skip_binary_frames_ > 0)
      --skip_binary_frames_;
    else
      Debug::LogWarning("Socket: a binary frame was ignored (binary data is not supported)");
    return;
  case TransportEvent::Kind::Text: {
    auto decoded = DecodeEngineIo(e.data);
    if (!decoded) {
      Debug::LogError(std::string("Socket: undecodable packet (") + decoded.message + ")");
      End("parse error", "parse error");
      return;
    }
    HandleEngineIo(*decoded.packet);
    return;
  }
  }
}

void SocketIoClient::HandleEngineIo(const EngineIoPacket &p) {
  switch (p.type) {
  case EngineIoType::Open: {
    // A repeated open packet must not send a second namespace connect.
    if (handshake_done_)
      return;
    auto h = DecodeHandshake(p.data);
    if (!h) {
      Debug::LogError("Socket: bad open packet (" + h.message + ")");
      End("parse error", "parse error");
      return;
    }
    handshake_done_ = true;
    // The server may stay silent for one interval plus the time-out: the defaults give (25000 +
    // 20000) / 1000.0 = 45 seconds. Each later ping starts the window afresh.
    ping_window_ = SecondsToTicks((h.packet->ping_interval_ms + h.packet->ping_timeout_ms) / 1000.0);
    ping_deadline_ = Now() + ping_window_;
    Send(EncodeSocketIo(SocketIoPacket{SocketIoType::Connect, "/", std::nullopt, nullptr, 0}));
    return;
  }
  case EngineIoType::Ping:
    if (handshake_done_)
      ping_deadline_ = Now() + ping_window_;
    if (transport_)
      transport_->Send(EncodeEngineIo(EngineIoPacket{EngineIoType::Pong, p.data}));
    return;
  case EngineIoType::Close:
    End("transport close", "the server closed the connection");
    return;
  case EngineIoType::Message: {
    auto decoded = DecodeSocketIo(p.data);
    // This case and TooDeep must be tested before the general failure below, since `decoded` is
    // false for them too and the link would be ended over one packet.
    if (decoded.error == PacketError::BinaryAttachments) {
      skip_binary_frames_ += decoded.packet->attachments;
      Debug::LogError("Socket: " + decoded.message + "; the packet was skipped");
      return;
    }
    if (decoded.error == PacketError::TooDeep) {
      // Well framed and valid JSON, only too deep to handle safely: the link itself is sound.
      Debug::LogError("Socket: " + decoded.message + "; the packet was dropped");
      return;
    }
    if (!decoded) {
      Debug::LogError("Socket: undecodable packet (" + decoded.message + ")");
      End("parse error", "parse error");
      return;
    }
    if (decoded.packet->nsp != "/")
      return;
    HandleSocketIo(*decoded.packet);
    return;
  }
  case EngineIoType::Pong:
  case EngineIoType::Upgrade:
  case EngineIoType::Noop:
    return;
  }
}

void SocketIoClient::HandleSocketIo(const SocketIoPacket &p) {
  switch (p.type) {
  case SocketIoType::Connect:
    if (state_ != SocketState::Opening)
      return;
    // Set before raising, so that a Connected listener can emit at once.
    state_ = SocketState::Open;
    Connected.Raise();
    return;
  case SocketIoType::ConnectError: {
    // The text comes from a string payload or from an object's "message" string; an object without
    // one keeps the general text.
    std::string message = p.data.is_string() ? p.data.get<std::string>() : "connection refused";
    if (p.data.is_object()) {
      auto m = p.data.find("message");
      if (m != p.data.end() && m->is_string())
        message = m->get<std::string>();
    }
    Debug::LogWarning("Socket: the server refused the connection: " + message);
    End("", message);
    return;
  }
  case SocketIoType::Disconnect:
    End("io server disconnect", "the server closed the connection");
    return;
  case SocketIoType::Event:
    if (state_ == SocketState::Open)
      HandleEvent(p);
    return;
  case SocketIoType::Ack: {
    auto it = acks_.find(*p.id);
    if (it == acks_.end())
      return; // removed by its caller, or from an earlier connection
    // Taken out of the map before the call, so the handler runs at most once and may emit, remove
    // acknowledgements or destroy the client without touching an entry in use.
    AckHandler handler = std::move(it->second);
    acks_.erase(it);
    if (handler)
      handler(p.data);
    return;
  }
  case SocketIoType::BinaryEvent:
  case SocketIoType::BinaryAck:
    return;
  }
}

// Splits the name from the arguments: ["move",3,4] calls the "move" handler with [3,4]. An event
// without a handler is dropped, even if the server asked for an acknowledgement.
void SocketIoClient::HandleEvent(const SocketIoPacket &p) {
  const std::string name = p.data[0].get<std::string>();
  SocketArgs args = SocketArgs::array();
  for (std::size_t i = 1; i < p.data.size(); ++i)
    args.push_back(p.data[i]);
  AckReply reply;
  if (p.id) {
    // The flag is shared because copies of a std::function copy their captures: whichever copy
    // answers first, the others then do nothing. A handler may keep the reply and call it later,
    // hence the alive and state checks.
    auto answered = std::make_shared<bool>(false);
    reply = [this, alive = alive_, id = *p.id, answered](SocketArgs ack_args) {
      if (!*alive || *answered || state_ != SocketState::Open)
        return;
      *answered = true;
      Send(EncodeAck(id, ack_args));
    };
  }
  auto it = handlers_.find(name);
  if (it == handlers_.end() || !it->second)
    return;
  EventHandler handler = it->second; // the handler may replace itself
  handler(args, reply);
}

void SocketIoClient::End(const std::string &reason, const std::string &error_text) {
  // Makes a second ending harmless: once End has run for a ping timeout, a later close report for
  // that link raises nothing. An open connection reports `reason` through Disconnected, one still
  // opening reports `error_text` through Error, which is why callers that can only fail while
  // opening pass an empty reason.
  if (state_ == SocketState::Closed || state_ == SocketState::Initial)
    return;
  const bool was_open = state_ == SocketState::Open;
  Teardown();
  if (was_open)
    Disconnected.Raise(reason);
  else
    Error.Raise(error_text);
}

} // namespace platform::net
