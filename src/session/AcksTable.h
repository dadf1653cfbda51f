#pragma once
// The acknowledgement of a table command ("add-table", "join-table", "leave-table"): it writes the
// command's protocol-log line, then hands the same record to the caller.

#include <functional>
#include <string>
#include <utility>

#include "session/ProtocolLog.h"
#include "session/WireJson.h"

namespace Velmora::Acks {

template <class T> class Table {
public:
  enum class Command { AddTable, JoinTable, LeaveTable };

  Table(Command command, std::function<void(const T &)> onAck)
      : command_(command), onAck_(std::move(onAck)) {}

  void operator()(const T &ack) const {
    // The log masks join codes and tokens, so the record goes in as JSON.
    if (Velmora::Debug::IsOn) {
      const std::string json = velmora::wire::ToJsonText(ack);
      switch (command_) {
      case Command::AddTable:
        Velmora::Debug::Print("OnAddTable Ack ", json);
        break;
      case Command::JoinTable:
        Velmora::Debug::AckMessage("OnJoinTable Ack", json);
        break;
      case Command::LeaveTable:
        Velmora::Debug::AckMessage("OnLeaveTable Ack", json);
        break;
      }
    }
    if (onAck_)
      onAck_(ack);
  }

private:
  Command command_;
  std::function<void(const T &)> onAck_;
};

} // namespace Velmora::Acks
