#pragma once
// A bare Socket.IO client of one signed-in player of the test server, for tests of what the server
// relays: it keeps every envelope that reaches it on "table.active" and "private", as
// "<channel> <envelope JSON>".

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/SocketIoClient.h"
#include "support/TestServer.h"
#include "support/TestWorld.h"

struct ChannelClient {
  ChannelClient(TestServer &server, const std::string &name, const std::string &token) {
    server.AddSignedInAccount(name, token);
    platform::net::SocketOptions options;
    options.auto_connect = false;
    socket = std::make_unique<platform::net::SocketIoClient>(server.SocketAddress(token), options);
    for (const char *channel : {"table.active", "private"})
      socket->On(channel,
                 [this, channel](const platform::net::SocketArgs &args, const platform::net::AckReply &) {
                   got.push_back(std::string(channel) + " " + args[0].dump());
                 });
    socket->Open();
  }
  std::unique_ptr<platform::net::SocketIoClient> socket;
  std::vector<std::string> got;
};

using ChannelClients = std::map<std::string, std::unique_ptr<ChannelClient>>;

// One client a player, each with the token `prefix` + name; runs the world until all are connected.
inline bool ConnectChannelClients(TestWorld &world, TestServer &server, ChannelClients &clients,
                                  const std::vector<std::string> &names, const std::string &prefix) {
  for (const std::string &name : names)
    clients.emplace(name, std::make_unique<ChannelClient>(server, name, prefix + name));
  return world.RunUntil(
      [&] {
        for (auto &[name, client] : clients)
          if (!client->socket->IsOpen())
            return false;
        return true;
      },
      10);
}
