/*
 * Decides at creation which socket a caller gets: the installed factory's, or a SocketIoClient
 * when the factory is empty. The address is passed on unchecked.
 */
#include "platform/net/Socket.h"

#include "platform/net/SocketIoClient.h"

namespace platform::net {
namespace {
// A function-local static is built on first use, so SetFactory also works when called from another
// file's static initialiser.
Socket::Factory &InstalledFactory() {
  static Socket::Factory factory;
  return factory;
}
} // namespace

const char *SocketStateName(SocketState state) {
  switch (state) {
  case SocketState::Initial:
    return "initial";
  case SocketState::Opening:
    return "opening";
  case SocketState::Open:
    return "open";
  case SocketState::Paused:
    return "paused";
  case SocketState::Reconnecting:
    return "reconnecting";
  case SocketState::Closed:
    return "closed";
  }
  return "unknown";
}

std::unique_ptr<Socket> Socket::Create(std::string address, SocketOptions options) {
  if (auto &f = InstalledFactory())
    return f(std::move(address), std::move(options));
  return std::make_unique<SocketIoClient>(std::move(address), std::move(options));
}

void Socket::SetFactory(Factory factory) { InstalledFactory() = std::move(factory); }

} // namespace platform::net
