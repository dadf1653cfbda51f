#pragma once
// The command sender of the socket connection: builds each command's payload from the table, the
// board and the chat at the moment of sending and emits it with an acknowledgement. It keeps no
// state; a command that cannot go out is not sent and reported as (false, "").

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/net/Socket.h"
#include "session/AcksTable.h"
#include "session/Commands.h"
#include "session/WireJson.h"

class TSocket_HandlingCalls {
public:
  // Whether the command went out, and the id under which its acknowledgement is awaited.
  using SendResult = std::pair<bool, std::string>;
  template <class T> using OnAck = std::function<void(const T &)>;

  template <class T> SendResult PlaceYourBets(OnAck<T> onAck) {
    return Send(Velmora::Commands::Game::PlaceYourBets, PlaceYourBetsPayload(), Reading<T>(std::move(onAck)));
  }
  template <class T> SendResult NoMoreBets(OnAck<T> onAck) {
    return Send(Velmora::Commands::Game::NoMoreBets, NoMoreBetsPayload(), Reading<T>(std::move(onAck)));
  }
  template <class T> SendResult RollDice(OnAck<T> onAck) {
    return Send(Velmora::Commands::Game::RollDice, RollDicePayload(), Reading<T>(std::move(onAck)));
  }
  template <class T> SendResult MyBets(OnAck<T> onAck) {
    return Send(Velmora::Commands::Game::MyBets, MyBetsPayload(), Reading<T>(std::move(onAck)));
  }
  template <class T> SendResult KickUser(OnAck<T> onAck) {
    return Send(Velmora::Commands::Game::KickUser, KickUserPayload(), Reading<T>(std::move(onAck)));
  }
  template <class T> SendResult Table_PrivateMessage(OnAck<T> onAck) {
    return Send(Velmora::Commands::Chat::PrivateMessage, PrivateMessagePayload(),
                Reading<T>(std::move(onAck)));
  }
  template <class T> SendResult Table_SendMessage(OnAck<T> onAck) {
    return Send(Velmora::Commands::Chat::TableMessage, TableMessagePayload(), Reading<T>(std::move(onAck)));
  }
  template <class T> SendResult AddTable(OnAck<T> onAck, const std::string &table_id) {
    return SendTable<T>(Velmora::Acks::Table<T>::Command::AddTable, Velmora::Commands::Table::AddTable,
                        std::move(onAck), table_id);
  }
  template <class T> SendResult JoinTable(OnAck<T> onAck, const std::string &table_id) {
    return SendTable<T>(Velmora::Acks::Table<T>::Command::JoinTable, Velmora::Commands::Table::JoinTable,
                        std::move(onAck), table_id);
  }
  template <class T> SendResult LeaveTable(OnAck<T> onAck, const std::string &table_id) {
    return SendTable<T>(Velmora::Acks::Table<T>::Command::LeaveTable, Velmora::Commands::Table::LeaveTable,
                        std::move(onAck), table_id);
  }

  // Stops awaiting the acknowledgement with this id, when the socket is open.
  void RemoveWaitingEvent(const std::string &SocketID);

  // The payloads as they are sent now; none when the command's precondition fails.
  static std::optional<platform::net::SocketArgs> PlaceYourBetsPayload();
  static std::optional<platform::net::SocketArgs> NoMoreBetsPayload();
  static std::optional<platform::net::SocketArgs> RollDicePayload();
  // Also refills the dice manager's bet record from the board and counts its bets.
  static std::optional<platform::net::SocketArgs> MyBetsPayload();
  static std::optional<platform::net::SocketArgs> KickUserPayload();
  static std::optional<platform::net::SocketArgs> PrivateMessagePayload();
  static std::optional<platform::net::SocketArgs> TableMessagePayload();

private:
  // Reads the acknowledgement's first argument as a T; one that does not read is logged and
  // dropped, so the caller's staged time-out reports it.
  template <class T> static platform::net::AckHandler Reading(OnAck<T> onAck) {
    return [onAck = std::move(onAck)](const platform::net::SocketArgs &args) {
      std::string error = "no argument";
      std::optional<T> ack;
      if (args.is_array() && !args.empty())
        ack = velmora::wire::ReadRecord<T>(args.at(0), &error);
      if (!ack) {
        platform::Debug::LogError("Socket: an acknowledgement could not be read: " + error);
        return;
      }
      if (onAck)
        onAck(*ack);
    };
  }

  template <class T>
  SendResult SendTable(typename Velmora::Acks::Table<T>::Command command, const char *event, OnAck<T> onAck,
                       const std::string &table_id) {
    if (table_id.empty())
      return {false, ""};
    Velmora::Acks::Table<T> wrapper(command, std::move(onAck));
    return Send(event, platform::net::SocketArgs::array({table_id}),
                Reading<T>([wrapper = std::move(wrapper)](const T &ack) { wrapper(ack); }));
  }

  static SendResult Send(const char *event, std::optional<platform::net::SocketArgs> args,
                         platform::net::AckHandler onAck);
};
