// The Beast WebSocket link on loopback, below the Socket.IO client.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/WebSocketTransport.h"

namespace {

using namespace platform::net;

// A TCP port that accepts connections which nobody reads, so a test can count them.
class Listener {
public:
  Listener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr *>(&a), len) != 0 || ::listen(fd_, 256) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr *>(&a), &len) != 0)
      throw std::runtime_error("listener failed");
    port_ = ntohs(a.sin_port);
  }
  ~Listener() { ::close(fd_); }
  int port() const { return port_; }
  // Connections made so far.
  int Accepted() {
    int n = 0;
    for (int c; (c = ::accept(fd_, nullptr, nullptr)) >= 0; ++n)
      ::close(c);
    return n;
  }

private:
  int fd_ = -1;
  int port_ = 0;
};

TEST(BeastTransport, ClosedWhileConnectingItNeverConnectsLater) {
  Listener listener;
  WebSocketTarget target;
  target.host = "127.0.0.1";
  target.port = std::to_string(listener.port());
  target.target = "/updates/t/?EIO=4&transport=websocket";
  // The name lookup runs on asio's resolver thread and may finish before Close(), as it does
  // when a link is opened and closed within one frame; its queued completion must then not go
  // on to connect. The pause lets that thread finish: it is not a timing under test.
  for (int i = 0; i < 20; ++i) {
    auto link = MakeBeastTransport();
    link->Connect(target);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    link->Close();
    std::vector<TransportEvent> events;
    for (int p = 0; p < 5; ++p)
      link->Poll(events, std::chrono::milliseconds(1));
    EXPECT_TRUE(events.empty()) << "a closed link reports nothing";
  }
  EXPECT_EQ(listener.Accepted(), 0);
}

} // namespace
