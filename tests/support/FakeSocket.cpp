/*
 * Imitates a connection as a small state machine: Open leads to Opening, and the test then accepts
 * or refuses it; a lost or closed link can be opened again. Calls made in the wrong state do
 * nothing, and emitting or pushing works only while open. Each change of state is stored before
 * its event is raised, so a listener sees the new state. The factory and its sockets point at each
 * other, and whichever goes first removes the link.
 */
#include "support/FakeSocket.h"

#include <algorithm>
#include <memory>

using platform::net::SocketArgs;
using platform::net::SocketState;

namespace {
// Read by each new socket to find its factory; a socket constructed while none is installed stays
// unregistered.
FakeSocket::Factory *installed_ = nullptr;
// As the real client's: unique in the process.
int next_ack_ = 0;
} // namespace

FakeSocket::Factory::Factory() {
  installed_ = this;
  platform::net::Socket::SetFactory([](std::string address, platform::net::SocketOptions options) {
    return std::make_unique<FakeSocket>(std::move(address), std::move(options));
  });
}

FakeSocket::Factory::~Factory() {
  // Sockets may outlive the factory; clearing their pointer keeps their destructors from touching
  // its list.
  for (auto *s : made_)
    s->factory_ = nullptr;
  platform::net::Socket::SetFactory(nullptr);
  installed_ = nullptr;
}

FakeSocket::FakeSocket(std::string address, platform::net::SocketOptions options)
    : address_(std::move(address)), options_(std::move(options)), factory_(installed_) {
  if (factory_) {
    factory_->made_.push_back(this);
    ++factory_->created_;
  }
  if (options_.auto_connect)
    Open();
}

FakeSocket::~FakeSocket() {
  if (factory_) {
    auto &m = factory_->made_;
    m.erase(std::remove(m.begin(), m.end(), this), m.end());
  }
}

void FakeSocket::Open() {
  // A second call while opening or open changes nothing, so the count holds real attempts only.
  if (state_ != SocketState::Initial && state_ != SocketState::Closed)
    return;
  ++opens_;
  state_ = SocketState::Opening;
  Connecting.Raise();
}

void FakeSocket::Close() {
  if (state_ == SocketState::Initial || state_ == SocketState::Closed)
    return;
  const bool was_open = state_ == SocketState::Open;
  state_ = SocketState::Closed;
  // Waiting acknowledgement handlers are dropped without being called.
  acks_.clear();
  // Closing a connection that was still opening is silent, since it was never reported as
  // connected.
  if (was_open)
    Disconnected.Raise("io client disconnect");
}

void FakeSocket::On(const std::string &event, platform::net::EventHandler handler) {
  // One handler an event: a later one replaces the earlier.
  handlers_[event] = std::move(handler);
}

void FakeSocket::Off(const std::string &event) { handlers_.erase(event); }

bool FakeSocket::Emit(const std::string &event, SocketArgs args) {
  if (state_ != SocketState::Open)
    return false;
  emits_.push_back(Emitted{event, std::move(args), std::nullopt});
  return true;
}

std::optional<std::string> FakeSocket::Emit(const std::string &event, SocketArgs args,
                                            platform::net::AckHandler on_ack) {
  // Nothing is recorded and no number is used up while not open; the handler is dropped.
  if (state_ != SocketState::Open)
    return std::nullopt;
  // The counter is shared by all sockets and never reset, so tests should take the id from the
  // recorded emit and not assume "0".
  const std::string id = std::to_string(next_ack_++);
  acks_[id] = std::move(on_ack);
  emits_.push_back(Emitted{event, std::move(args), id});
  return id;
}

bool FakeSocket::RemoveAck(const std::string &ack_id) { return acks_.erase(ack_id) > 0; }

void FakeSocket::Accept() {
  if (state_ != SocketState::Opening)
    return;
  state_ = SocketState::Open;
  Connected.Raise();
}

void FakeSocket::Refuse(const std::string &message) {
  if (state_ != SocketState::Opening)
    return;
  state_ = SocketState::Closed;
  Error.Raise(message);
}

void FakeSocket::Drop(const std::string &reason) {
  if (state_ != SocketState::Open)
    return;
  state_ = SocketState::Closed;
  acks_.clear();
  Disconnected.Raise(reason);
}

std::optional<SocketArgs> FakeSocket::Push(const std::string &event, SocketArgs args, bool ask_ack) {
  if (state_ != SocketState::Open)
    return std::nullopt;
  auto it = handlers_.find(event);
  if (it == handlers_.end())
    return std::nullopt;
  // Shared with the reply because the client may keep that beyond this call. Only an answer given
  // before the handler returns is passed back, and the first one counts.
  auto answer = std::make_shared<std::optional<SocketArgs>>();
  // Stays an empty function when no acknowledgement is asked for, so a handler must test it before
  // calling.
  platform::net::AckReply reply;
  if (ask_ack)
    reply = [answer](SocketArgs a) {
      if (!*answer)
        *answer = std::move(a);
    };
  // A copy, so the handler may remove or replace itself while it runs.
  auto handler = it->second;
  // A single value is wrapped to match the argument list handlers expect: {"a":1} arrives as
  // [{"a":1}], while an array is passed as it is.
  handler(args.is_array() ? args : SocketArgs::array({args}), reply);
  return *answer;
}

bool FakeSocket::AnswerAck(const std::string &ack_id, SocketArgs args) {
  auto it = acks_.find(ack_id);
  if (it == acks_.end())
    return false;
  auto handler = std::move(it->second);
  // Removed before the handler runs, so a second answer to the same id returns false, even from
  // inside the handler.
  acks_.erase(it);
  if (handler)
    handler(args.is_array() ? args : SocketArgs::array({args}));
  return true;
}
