#pragma once
// The table chat. So far only the outgoing fields the chat senders read and the entry of received
// messages; the chat completes it.

#include <string>

#include "platform/scene/Component.h"
#include "social/MessageType.h"

class InGame_Chat_Controller : public platform::Component {
public:
  // Every received table or private chat message.
  virtual void OnGetMessages(const std::string & /*message*/, const std::string & /*from*/,
                             const std::string & /*jsonData*/, MessageType /*type*/) {}

  std::string SocketMessageJsonContent;
  std::string SocketMessageToWho;
  std::string SocketMessageJson;
  MessageType SocketMessageType{};

  // The admin's answers to a broadcaster invitation.
  virtual void Send_AdminBroadcasterResponse(bool /*accept*/, bool /*browserRefusal*/) {}
  virtual void Send_AdminBroadcastState(bool /*joined*/) {}
  // Joins the table's chat; the set-up passes the number of players at the table.
  virtual void JoinServer(int /*playersOnline*/) {}
};
