#pragma once
// The table chat. So far only the outgoing fields the chat senders read and the entry of received
// messages; the chat completes it.

#include <string>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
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

  // A chat command to one player of the table (the chat completes it).
  virtual void SendCommandTo(MessageType /*type*/, const std::string & /*to*/, const std::string & /*content*/) {}
  // The admin's answers to a broadcaster invitation.
  virtual void Send_AdminBroadcasterResponse(bool /*accept*/, bool /*browserRefusal*/) {}
  virtual void Send_AdminBroadcastState(bool /*joined*/) {}
  // Joins the table's chat; the set-up passes the number of players at the table.
  virtual void JoinServer(int /*playersOnline*/) {}

  // What the side bar reads and calls (added with it).
  // Unread lines of other players while the Chat tab is closed, and the marks on the tab that say so.
  int newMessages = 0;
  platform::GameObject *_chatState = nullptr;
  platform::GameObject *_chatOutline = nullptr;
  // Re-checks the chat's state; the side bar asks with refresh when the Chat tab opens.
  virtual void CheckState(bool /*refresh*/) {}
  // A short wait the side bar restarts when the Chat tab opens.
  virtual platform::Routine SetChatLater() { co_await platform::WaitForSeconds(0.1f); }
};
