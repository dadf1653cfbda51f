#pragma once
// The table chat and the command channel that rides on it: chat lines and commands to the whole
// table or to one player, the receive path that drops the server's echo and carries out commands,
// and a simple connection state shown in the chat panel with a bounded number of automatic re-joins.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Geometry.h"
#include "session/SocketCallTypes.h"
#include "social/MessageType.h"

namespace platform::ui {
class Button;
class InputField;
class Text;
class ContentSizeFitter;
} // namespace platform::ui
class InGame_Chat_MessageUI;
class ToastTipsGroup_Manager;
class BroadcastingPanel;
class GameManager_State_Controller;

enum class ChatSimpleState : int { Connected = 0, Connecting = 1, Off = 2, Disconnected = 3, Disconnecting = 4 };

class InGame_Chat_Controller : public platform::Component {
public:
  static constexpr const char *ChatMsgSimple_Connecting = "Connecting to the table chat...";
  static constexpr const char *ChatMsgSimple_Disconnecting = "Disconnecting from the table chat!";
  static constexpr const char *ChatMsgSimple_Disconnected = "Disconnected from the table chat, Sorry!";

  void Start() override;
  void OnDestroy() override;

  // Sending; a refused send is not reported.
  virtual void SendTableMessageWithSocket(const std::string &message, const std::string &json, MessageType type);
  virtual void SendPrivateMessageWithSocket(const std::string &message, const std::string &toWho,
                                            const std::string &json, MessageType type);
  void SendCommand(MessageType command, const std::string &content) {
    SendTableMessageWithSocket("", content, command);
  }
  virtual void SendCommandTo(MessageType command, const std::string &to, const std::string &content) {
    SendPrivateMessageWithSocket("", to, content, command);
  }
  // The send button: the input's line to the table, shown at once as the own bubble.
  void SendMessageDirectly();

  void Send_AdminRollDiceState();
  void Send_UserAdminState(const std::string &user);
  void Send_UserAdminRollConfig();
  void Send_UserAdminBroadcast(std::uint32_t uid);
  virtual void Send_AdminBroadcastState(bool joined);
  // Also remembers whom this admin invited: only they may accept.
  void Send_UserBroadcasterRequest(bool add, const std::string &user);
  virtual void Send_AdminBroadcasterResponse(bool accept, bool webglRefuse);
  void Send_UserBroadcastMute(bool userIsMuted, const std::string &currentUser);
  void Send_EveryoneTipping(const std::string &message, int ccAmount, const std::string &to);

  // Every received table or private chat message.
  virtual void OnGetMessages(const std::string &message, const std::string &from, const std::string &jsonData,
                             MessageType type) {
    ParseMessageT(message, from, jsonData, type);
  }
  void ParseMessageT(const std::string &message, const std::string &from, const std::string &json,
                     MessageType type);
  void UserSpecialCommandds(MessageType command, const std::string &from, const std::string &data);
  void UserCommand(MessageType command, const std::string &from, const std::string &data) {
    UserSpecialCommandds(command, from, data);
  }

  // Bubbles: other players' lines on the left in their colour, own lines and tips on the right.
  virtual void ShowChatMessage(const std::string &from, const std::string &message) {
    ShowChatMessage(from, message, false, 0);
  }
  virtual void ShowTipMessage(const std::string &from, const std::string &message, int amount) {
    ShowChatMessage(from, message, true, amount);
  }
  void ShowChatMessage(const std::string &username, const std::string &msg, bool special, int coins);
  // Whether the player is typing into the chat's input, and putting him back into it.
  bool isTypyingChat() const;
  void SetTypingToFalse();

  // Joins the table's chat; the set-up passes the number of players at the table, the join button
  // and the re-joins -1.
  virtual void JoinServer(int playersOnline);
  void OnConnected();
  void CheckSimpleChatState();
  // Re-checks the chat's state; the side bar asks with refresh when the Chat tab opens.
  virtual void CheckState(bool refresh);
  void RefreshContent();
  // A short wait the side bar restarts when the Chat tab opens.
  virtual platform::Routine SetChatLater() { co_await platform::WaitForSeconds(0.1f); }
  void OnApplicationFocus(bool focus);
  void OnApplicationPause(bool pause);

  std::string SocketMessageJsonContent;
  std::string SocketMessageToWho;
  std::string SocketMessageJson;
  MessageType SocketMessageType{};

  ChatSimpleState ChatSimState = ChatSimpleState::Connected;
  int ReconnectingChat = 0;
  bool ShowChatWarning = false;
  bool SimpleChat_Warning = true;
  bool DebugChat = false;
  bool _showChatCommands = false;
  // The largest tip a received command may show; larger or negative amounts are not real transfers.
  int TipCap = 1000000;

  // Unread lines of other players while the Chat tab is closed, and the marks on the tab that say so.
  int newMessages = 0;
  bool chatTabOpen = false;
  platform::GameObject *_chatState = nullptr;
  platform::GameObject *_chatOutline = nullptr;

  // The bubbles, oldest first: own lines and every tip, and other players' lines. Beyond
  // MessagesLimit the oldest bubble is used again, so neither list grows past MessagesLimit + 1.
  std::vector<InGame_Chat_MessageUI *> MessagesUIUser;
  std::vector<InGame_Chat_MessageUI *> MessagesUIOthers;
  int MessagesLimit = 500;
  std::vector<platform::ui::Color> SimpleChat_UserColors;
  std::map<std::string, platform::ui::Color> SimpleChat_UsersColors;
  platform::Prefab UserMessageTemplate;
  platform::Prefab OthersMessageTemplate;
  platform::Prefab TipMessageTemplate;
  platform::GameObject *messageHolder = nullptr;
  bool isTyping = false;

  // Scene references.
  platform::ui::InputField *messageInput = nullptr;
  platform::ui::Button *sendButton = nullptr;
  platform::ui::Button *joinButton = nullptr;
  platform::GameObject *rejoiningPanel = nullptr;
  platform::GameObject *loadingPanel = nullptr;
  platform::ui::Text *loadingText = nullptr;
  platform::ui::ContentSizeFitter *contentFitter = nullptr;
  ToastTipsGroup_Manager *ToastTipper = nullptr;

private:
  void Send(const std::string &message, const std::string &toWho, const std::string &json, MessageType type,
            SocketCallsInGame call, bool checkGame);
  bool IsTableAdmin() const;
  std::string AdminName() const;
  bool IsPresent(const std::string &name) const;
  void ShowWarningLater(const std::string &title, const std::string &message, bool red);
  void SetPanel(bool rejoining, bool join, bool loading, const std::string &text);
  bool TabOpen() const;
  InGame_Chat_MessageUI *TakeBubble(std::vector<InGame_Chat_MessageUI *> &list, const platform::Prefab &made,
                                    bool special);

  std::set<std::string> invited_;
  bool rejoining_ = false;
  bool askedAdmin_ = false;
  bool subscribed_ = false;
};
