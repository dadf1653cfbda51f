#pragma once
// A Socket.IO connection for unit tests: nothing goes over the network. The test plays the
// server: it accepts or refuses the connection, pushes events, answers acknowledgements and drops
// the link; every emit is recorded. Events reach the code under test at once, on the main thread.
//
//   FakeSocket::Factory sockets;                 // Socket::Create now hands out FakeSockets
//   ... code under test creates and opens one ...
//   FakeSocket &s = sockets.last();
//   s.Accept();                                  // Connected
//   s.Push("table.active", {{{"a", "bets.open"}}});
//   s.AnswerAck(s.emits().back().ack_id, {{{"success", true}}});
//   s.Drop("transport close");                   // Disconnected

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/Socket.h"

class FakeSocket final : public platform::net::Socket {
public:
  struct Emitted {
    std::string event;
    platform::net::SocketArgs args;
    std::optional<std::string> ack_id;
  };

  FakeSocket(std::string address, platform::net::SocketOptions options);
  ~FakeSocket() override;

  // Installs itself as the socket factory while it lives; keeps track of what it made.
  class Factory {
  public:
    Factory();
    ~Factory();
    Factory(const Factory &) = delete;
    Factory &operator=(const Factory &) = delete;
    // The sockets still alive, oldest first.
    const std::vector<FakeSocket *> &made() const { return made_; }
    FakeSocket &last() { return *made_.back(); }
    // Every socket made, also those destroyed since (a new connection replaces the old socket).
    int created() const { return created_; }

  private:
    friend class FakeSocket;
    std::vector<FakeSocket *> made_;
    int created_ = 0;
  };

  platform::net::SocketState state() const override { return state_; }
  void Open() override;
  void Close() override;
  void On(const std::string &event, platform::net::EventHandler handler) override;
  void Off(const std::string &event) override;
  bool Emit(const std::string &event, platform::net::SocketArgs args) override;
  std::optional<std::string> Emit(const std::string &event, platform::net::SocketArgs args,
                                  platform::net::AckHandler on_ack) override;
  bool RemoveAck(const std::string &ack_id) override;

  // The server's side.
  void Accept();                           // Opening -> Open, Connected
  void Refuse(const std::string &message); // Opening -> Closed, Error(message)
  void Drop(const std::string &reason);    // Open -> Closed, Disconnected(reason)
  // Delivers a server event; returns the client's acknowledgement when it gave one.
  std::optional<platform::net::SocketArgs> Push(const std::string &event, platform::net::SocketArgs args,
                                                bool ask_ack = false);
  // Answers a pending acknowledgement; false when it is not awaited (removed, or answered).
  bool AnswerAck(const std::string &ack_id, platform::net::SocketArgs args);

  const std::string &address() const { return address_; }
  const platform::net::SocketOptions &options() const { return options_; }
  const std::vector<Emitted> &emits() const { return emits_; }
  bool HasHandler(const std::string &event) const { return handlers_.count(event) > 0; }
  std::size_t PendingAcks() const { return acks_.size(); }
  int opens() const { return opens_; }

private:
  std::string address_;
  platform::net::SocketOptions options_;
  platform::net::SocketState state_ = platform::net::SocketState::Initial;
  std::map<std::string, platform::net::EventHandler> handlers_;
  std::map<std::string, platform::net::AckHandler> acks_;
  std::vector<Emitted> emits_;
  int opens_ = 0;
  Factory *factory_;
};
