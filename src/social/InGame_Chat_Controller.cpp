/*
 * Carries the table's chat and, as typed messages, the commands between admin and players about
 * rolls, live video and tips. Sending leaves the fields on this object for the socket layer to
 * read; receiving enters at ParseMessageT, which shows chat lines and hands other kinds to
 * UserSpecialCommandds. Bubbles are reused from two lists, one for own lines and tips, one for
 * other players' lines. Socket, focus and resume events lead to OnConnected, which sets the
 * connection state; CheckState then tries up to three rejoins in a row.
 */
#include "social/InGame_Chat_Controller.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Controller.h"
#include "session/Acks.h"
#include "session/SocketCallsManager.h"
#include "session/TSocketManager.h"
#include "social/BroadcastingPanel.h"
#include "social/ChatPayloads.h"
#include "social/InGame_Chat_MessageUI.h"
#include "social/InGame_Chat_SpecialMessageUI.h"
#include "social/ToastTipsGroup_Manager.h"
#include "table/GameMenu_VerticalBar.h"
#include "table/InGame_GameSettings.h"
#include "table/UIManager.h"
#include "ui/ModalContainerBehaviour.h"

namespace {
// These helpers look the singletons up on each use and fall back to null, an empty string or
// false, so the chat also works in a scene that lacks some of them.
SocketCallsManager *Calls() { return GameManager::ins != nullptr ? GameManager::ins->Tocket : nullptr; }
GameManager_State_Controller *Controller() {
  return GameManager::ins != nullptr ? GameManager::ins->CurrentController : nullptr;
}
std::string OwnName() { return GameManager::ins != nullptr ? GameManager::ins->Get_UserScreenName() : ""; }
bool Broadcasting() { return BroadcastingPanel::Instance != nullptr && BroadcastingPanel::Instance->isBroadcasting; }
std::string TableType() {
  const UIManager *hub = UIManager::ins;
  return hub != nullptr && hub->CurrentTableDetail ? hub->CurrentTableDetail->type : "";
}
} // namespace

void InGame_Chat_Controller::Start() {
  if (sendButton != nullptr) {
    sendButton->onClick.RemoveAllListeners();
    sendButton->onClick.AddListener([this] { SendMessageDirectly(); });
  }
  if (joinButton != nullptr) {
    joinButton->onClick.RemoveAllListeners();
    joinButton->onClick.AddListener([this] { JoinServer(-1); });
  }
  ReconnectingChat = 0;
  if (TSocketManager::ins != nullptr) {
    // The event's arguments are ignored because OnConnected asks the socket manager for its
    // present state.
    TSocketManager::ins->SocketChanged.Add(this, [this](auto &&...) { OnConnected(); });
    subscribed_ = true;
  }
  platform::Application::FocusChanged.Add(this, [this](bool focus) { OnApplicationFocus(focus); });
  platform::Application::PauseChanged.Add(this, [this](bool pause) { OnApplicationPause(pause); });
  // The waiting line appears only in an empty chat. It goes through ParseMessageT as if sent by
  // "server", so it lands among the other players' bubbles.
  if (ShowChatWarning && MessagesUIUser.empty() && MessagesUIOthers.empty()) {
    ParseMessageT("Waiting for other players to join", "server", "", MessageType::Chatting);
    ShowChatWarning = false;
  }
}

void InGame_Chat_Controller::OnDestroy() {
  platform::Application::FocusChanged.Remove(this);
  platform::Application::PauseChanged.Remove(this);
  // The socket manager may be gone before this object, so the pointer is tested again and not
  // taken from Start.
  if (subscribed_ && TSocketManager::ins != nullptr)
    TSocketManager::ins->SocketChanged.Remove(this);
}

// ---- sending ----

void InGame_Chat_Controller::SendTableMessageWithSocket(const std::string &message, const std::string &json,
                                                        MessageType type) {
  Send(message, "", json, type, SocketCallsInGame::TableMessage, true);
}

void InGame_Chat_Controller::SendPrivateMessageWithSocket(const std::string &message, const std::string &toWho,
                                                          const std::string &json, MessageType type) {
  Send(message, toWho, json, type, SocketCallsInGame::PrivateMessage, false);
}

// The socket layer reads the four fields back within the call; acknowledgements are not awaited.
void InGame_Chat_Controller::Send(const std::string &message, const std::string &toWho, const std::string &json,
                                  MessageType type, SocketCallsInGame call, bool checkGame) {
  SocketCallsManager *calls = Calls();
  if (calls == nullptr)
    return;
  SocketMessageJsonContent = message;
  SocketMessageToWho = toWho;
  SocketMessageJson = json;
  SocketMessageType = type;
  calls->RequestSocketCallInGame<Velmora::Type::GenericAck>([](const Velmora::Type::GenericAck &) {}, nullptr,
                                                            nullptr, call, checkGame);
}

void InGame_Chat_Controller::SendMessageDirectly() {
  if (messageInput == nullptr || messageInput->text().empty())
    return;
  const std::string line = messageInput->text();
  SendTableMessageWithSocket(line, "", MessageType::Chatting);
  // The own line is drawn here because ParseMessageT drops messages that carry the own name;
  // without this the sender would not see it.
  ShowChatMessage(OwnName(), line);
  messageInput->set_text("");
}

void InGame_Chat_Controller::Send_AdminRollDiceState() { SendCommandTo(MessageType::check_admin, AdminName(), ""); }

void InGame_Chat_Controller::Send_UserAdminState(const std::string &user) {
  // Answers check_admin for the one user who asked. The uid stays 0, as the receive_admin_state
  // branch reads only the other two fields.
  SendCommandTo(MessageType::receive_admin_state, user, chat_payload::Write(Message_State{true, Broadcasting(), 0}));
}

void InGame_Chat_Controller::Send_UserAdminRollConfig() {
  const InGame_GameSettings *settings = UIManager::ins != nullptr ? UIManager::ins->gameSettings : nullptr;
  const int selector = settings != nullptr ? settings->GetValueStickCalls() : 0;
  // Selector 2 means Turbo and 1 means Short Calls; any other value, and missing settings, which
  // count as 0, mean Full Calls.
  const RollLongType call = selector == 2   ? RollLongType::Turbo
                            : selector == 1 ? RollLongType::ShortCalls
                                            : RollLongType::FullCalls;
  SendCommand(MessageType::receive_admin_rollState, chat_payload::Write(Message_RollConfig{call}));
}

void InGame_Chat_Controller::Send_UserAdminBroadcast(std::uint32_t uid) {
  // The flag is read once, so the clean-up and the message agree. When the broadcast is off, the
  // panel's lists are cleared before the others are told, and their later answers fill them again.
  const bool broadcasting = Broadcasting();
  if (!broadcasting && BroadcastingPanel::Instance != nullptr)
    BroadcastingPanel::Instance->ClearWatchersAndBroadcasters();
  SendCommand(MessageType::ReceiveBroadcastFromAdmin, chat_payload::Write(Message_State{true, broadcasting, uid}));
}

void InGame_Chat_Controller::Send_AdminBroadcastState(bool joined) {
  SendCommandTo(joined ? MessageType::broadcast_watching : MessageType::broadcast_stop_watching, AdminName(), "");
}

void InGame_Chat_Controller::Send_UserBroadcasterRequest(bool add, const std::string &user) {
  // The name is recorded before the invitation goes out, because UserSpecialCommandds accepts a
  // joint broadcaster only if it is in this set. A removal takes it out, so a late acceptance is
  // then ignored.
  if (add)
    invited_.insert(user);
  else
    invited_.erase(user);
  SendCommandTo(add ? MessageType::AdminInvitesNewBroadcaster : MessageType::AdminRemovesNewBroadcaster, user, " ");
}

void InGame_Chat_Controller::Send_AdminBroadcasterResponse(bool accept, bool webglRefuse) {
  SendCommandTo(accept ? MessageType::UserAcceptsToBeBroadcaster : MessageType::UserRejectsToBeBroadcaster,
                AdminName(), chat_payload::Write(BroadcasterSendRefuseMessage{webglRefuse}));
}

void InGame_Chat_Controller::Send_UserBroadcastMute(bool userIsMuted, const std::string &currentUser) {
  SendCommandTo(MessageType::AdminModifiesUserJointBroadcaster, currentUser,
                chat_payload::Write(BroadcasterJointSettings{userIsMuted}));
}

void InGame_Chat_Controller::Send_EveryoneTipping(const std::string &message, int ccAmount, const std::string &to) {
  SendCommand(MessageType::Tipping, chat_payload::Write(TippingData{ccAmount, message, to}));
  // As with chat lines, the sender's own tip and toast are shown locally, since a copy coming back
  // under the own name would be dropped.
  const std::string own = OwnName();
  ShowTipMessage(own, message, ccAmount);
  if (ToastTipper != nullptr)
    ToastTipper->EnqueueToast(own, ccAmount, message, to);
}

// ---- receiving ----

void InGame_Chat_Controller::ParseMessageT(const std::string &message, const std::string &from,
                                           const std::string &json, MessageType type) {
  // With DebugChat on, the text of commands is shown as well, and this happens before the own-name
  // test, so the player's own commands appear too.
  if (type != MessageType::Chatting && DebugChat)
    ShowChatMessage(from, message);
  // Messages under the own name stop here, because the sending methods have already shown or
  // applied their effect locally. Without a GameManager the own name is empty, so messages with no
  // sender are dropped.
  if (from == OwnName())
    return;
  if (type == MessageType::Chatting)
    ShowChatMessage(from, message);
  else
    UserSpecialCommandds(type, from, json);
}

bool InGame_Chat_Controller::IsTableAdmin() const {
  return UIManager::ins != nullptr && UIManager::ins->CurrentTableDetail && UIManager::ins->CurrentTableDetail->isTableAdmin;
}

std::string InGame_Chat_Controller::AdminName() const {
  return UIManager::ins != nullptr && UIManager::ins->CurrentTableDetail ? UIManager::ins->CurrentTableDetail->AdminName
                                                                         : "";
}

bool InGame_Chat_Controller::IsPresent(const std::string &name) const {
  const GameManager_State_Controller *controller = Controller();
  // Present means listed in the controller's ActivePlayers; without a controller nobody counts as
  // present.
  return controller != nullptr && std::find(controller->ActivePlayers.begin(), controller->ActivePlayers.end(),
                                            name) != controller->ActivePlayers.end();
}

void InGame_Chat_Controller::ShowWarningLater(const std::string &title, const std::string &message, bool red) {
  ModalContainerBehaviour *dialogs = ModalContainerBehaviour::ins;
  if (dialogs == nullptr)
    return;
  // The callback can run after this method has returned, so it holds copies of the texts and looks
  // the dialogs up again, in case they were destroyed in between.
  StartRoutine(dialogs->ShowConferenceAcceptRefuseLater(
      [title, message, red] {
        if (ModalContainerBehaviour::ins != nullptr)
          ModalContainerBehaviour::ins->SentWarningMessage(title, message, red);
      }));
}

// Roles are worked out once at the top. The test for an empty sender matters: with no table detail
// AdminName() is empty too, and a nameless sender would otherwise pass as the admin. A payload
// that cannot be read yields no value, and its command then does nothing.
void InGame_Chat_Controller::UserSpecialCommandds(MessageType command, const std::string &from,
                                                  const std::string &data) {
  // `from` is filled by the server; a command acts only when its sender and receiver have the roles it
  // is meant for, so a player cannot drive another's live video, table state or dialogs.
  const bool fromAdmin = !from.empty() && from == AdminName();
  const bool atAdmin = IsTableAdmin();
  GameManager_State_Controller *controller = Controller();
  BroadcastingPanel *live = BroadcastingPanel::Instance;
  switch (command) {
  case MessageType::bets_done:
  case MessageType::bets_failed:
    if (controller != nullptr && controller->ControllerStatus == UserStatus::Admin_Group && IsPresent(from))
      controller->HandleUserAddPlayer(from, command == MessageType::bets_done, true);
    return;
  // A group member's OnConnected sends this question. The reply goes to the asker alone and comes
  // back there as receive_admin_state.
  case MessageType::check_admin:
    if (atAdmin)
      Send_UserAdminState(from);
    return;
  case MessageType::receive_admin_state: {
    const auto state = chat_payload::Read<Message_State>(data);
    // Role and payload are both checked before anything changes, so a refused message leaves the
    // button and the table status as they were.
    if (!fromAdmin || !state)
      return;
    if (live != nullptr)
      live->ActiveBroadcastButton(state->Broadcasting);
    if (UIManager::ins != nullptr && UIManager::ins->CurrentTableDetail)
      UIManager::ins->CurrentTableDetail->table_status = state->userState ? "betsclosed Joined" : "betsopen";
    return;
  }
  case MessageType::receive_admin_rollState: {
    const auto config = chat_payload::Read<Message_RollConfig>(data);
    InGame_GameSettings *settings = UIManager::ins != nullptr ? UIManager::ins->gameSettings : nullptr;
    if (!fromAdmin || !config || settings == nullptr)
      return;
    std::string shown;
    // The settings are switched through the same three modes that Send_UserAdminRollConfig derives
    // from the selector, and the chat line about it appears only when _showChatCommands is on.
    if (config->currentRollCall == RollLongType::FullCalls) {
      settings->SetFullCalls();
      shown = "Full Calls";
    } else if (config->currentRollCall == RollLongType::Turbo) {
      settings->SetTurboCalls();
      shown = "Turbo";
    } else {
      settings->SetShortCalls();
      shown = "Short Calls";
    }
    if (_showChatCommands)
      ShowChatMessage(from, "Admin sent : " + shown);
    return;
  }
  case MessageType::ReceiveBroadcastFromAdmin: {
    const auto state = chat_payload::Read<Message_State>(data);
    if (!state || live == nullptr)
      return;
    // One message type serves four situations: the group admin hears a player start or stop, a
    // player hears the admin go live, a player hears the admin stop, or players hear each other.
    // The last only ties a uid to a name, so uid 42 from "Ann" is saved as Ann, while uid 0 means
    // there is none to save.
    const bool groupAdmin = controller != nullptr && controller->ControllerStatus == UserStatus::Admin_Group;
    if (groupAdmin && !fromAdmin) {
      // Only a player this admin invited joins his broadcast; one who leaves it is dropped.
      if (!state->Broadcasting)
        live->RemoveUserBroadcaster(from);
      else if (invited_.count(from) != 0)
        live->AddUserBroadcaster(from);
    } else if (!groupAdmin && fromAdmin && state->Broadcasting) {
      if (state->UID != 0)
        live->AddUserScreenNameSaved(state->UID, from);
      live->ActiveBroadcastButton(true);
      // The admin's panel lists were cleared when his last broadcast ended, so each client reports
      // itself again. A client that is itself broadcasting reports both as watcher and as accepted
      // broadcaster, a mere watcher only as watching.
      if (live->isBroadcasting) {
        Send_AdminBroadcastState(true);
        Send_AdminBroadcasterResponse(true, false);
      } else if (live->IsWatching) {
        Send_AdminBroadcastState(true);
      }
    } else if (!groupAdmin && fromAdmin) {
      live->ActiveBroadcastButton(false);
      // Read before StopLive, so the decision below does not depend on what stopping does to the
      // flag.
      const bool wasBroadcasting = live->isBroadcasting;
      live->StopLive();
      if (wasBroadcasting)
        live->StopBeingBroadcaster();
    } else if (state->UID != 0) {
      live->AddUserScreenNameSaved(state->UID, from);
    }
    return;
  }
  case MessageType::broadcast_watching:
  case MessageType::broadcast_stop_watching:
    // Only the table admin keeps the watcher list, and only players seated in ActivePlayers can
    // enter or leave it.
    if (!atAdmin || live == nullptr || !IsPresent(from))
      return;
    if (command == MessageType::broadcast_watching)
      live->AddPlayerWatching(from);
    else
      live->RemovePlayingWatching(from);
    return;
  case MessageType::AdminInvitesNewBroadcaster:
    if (!atAdmin && fromAdmin && ModalContainerBehaviour::ins != nullptr)
      ModalContainerBehaviour::ins->ShowConference();
    return;
  case MessageType::AdminRemovesNewBroadcaster:
    if (atAdmin || !fromAdmin)
      return;
    if (live != nullptr)
      live->SwitchBroadcasterToWatcher();
    if (ModalContainerBehaviour::ins != nullptr)
      ModalContainerBehaviour::ins->SentWarningMessage("BROADCASTER", "You now had been removed\nfrom being a Joint Broadcaster",
                                                       false);
    return;
  case MessageType::UserAcceptsToBeBroadcaster: {
    const auto answer = chat_payload::Read<BroadcasterSendRefuseMessage>(data);
    // An acceptance counts only at the admin, from a present player whose invitation still stands;
    // an acceptance nobody asked for is ignored.
    if (!answer || !atAdmin || live == nullptr || !IsPresent(from) || invited_.count(from) == 0)
      return;
    // Asked before the name is added, so the notice appears for a new joint broadcaster but not
    // when one already listed accepts again as the admin goes live.
    if (!live->IsJointBroadcaster(from))
      ShowWarningLater("JOINT BROADCASTER", platform::ui::EscapeRichText(from) + " is now a\nJoint Broadcaster", true);
    live->AddUserBroadcaster(from);
    return;
  }
  case MessageType::UserRejectsToBeBroadcaster: {
    const auto answer = chat_payload::Read<BroadcasterSendRefuseMessage>(data);
    if (!answer || !atAdmin || live == nullptr)
      return;
    // Dialog texts are rich text, so the name is escaped to show markup characters in it as plain
    // text.
    const std::string name = platform::ui::EscapeRichText(from);
    if (answer->WebglRefuse)
      ShowWarningLater("JOINT BROADCASTER",
                       "That user is currently connected to the table using their browser, which is not supported "
                       "for broadcasting!",
                       true);
    else if (live->IsJointBroadcaster(from))
      ShowWarningLater("JOINT BROADCASTER", name + " is no longer Broadcasting", false);
    else
      ShowWarningLater("JOINT BROADCASTER", name + " has denied\nto be a Joint Broadcaster", false);
    // The invitation ends with the refusal, so a later acceptance needs a new one. The removal
    // follows the IsJointBroadcaster test above, which tells a broadcaster who quits from a player
    // who declines.
    invited_.erase(from);
    live->RemoveUserBroadcaster(from);
    return;
  }
  case MessageType::AdminModifiesUserJointBroadcaster: {
    const auto settings = chat_payload::Read<BroadcasterJointSettings>(data);
    if (settings && !atAdmin && fromAdmin && live != nullptr)
      live->AdminMute(settings->IsMuted);
    return;
  }
  case MessageType::Tipping: {
    const auto tip = chat_payload::Read<TippingData>(data);
    // Amounts from 1 up to and including TipCap pass; zero, negative and larger ones show neither
    // bubble nor toast.
    if (!tip || tip->ccTip <= 0 || tip->ccTip > TipCap)
      return;
    ShowTipMessage(from, tip->tipMessage, tip->ccTip);
    if (ToastTipper != nullptr)
      ToastTipper->EnqueueToast(from, tip->ccTip, tip->tipMessage, tip->To);
    return;
  }
  default:
    // 0 to 4, a bet pushed by another client (7) and unknown kinds do nothing.
    return;
  }
}

// ---- bubbles ----

bool InGame_Chat_Controller::TabOpen() const {
  const UIManager *hub = UIManager::ins;
  // The menu bar knows which tab is open; chatTabOpen answers only where there is no hub or no
  // bar.
  return hub != nullptr && hub->VerticalBar != nullptr ? hub->VerticalBar->IsOnChat() : chatTabOpen;
}

namespace {
bool IsTip(const InGame_Chat_MessageUI *bubble) {
  // The bubble's class tells a tip from an ordinary line, so no separate mark has to be kept in
  // the list.
  return dynamic_cast<const InGame_Chat_SpecialMessageUI *>(bubble) != nullptr;
}
} // namespace

// Own lines and tips share a list, so the bubble used again is the oldest of the kind wanted; only
// when the list holds none of it does the oldest make way for a new one.
InGame_Chat_MessageUI *InGame_Chat_Controller::TakeBubble(std::vector<InGame_Chat_MessageUI *> &list,
                                                          const platform::Prefab &made, bool special) {
  auto make = [&]() -> InGame_Chat_MessageUI * {
    // Without a holder, or when the prefab has no message component, the result is null and
    // nothing is listed. The lists therefore never hold null, and callers test the result before
    // filling it.
    platform::GameObject *object = messageHolder != nullptr ? platform::Instantiate(made, messageHolder) : nullptr;
    InGame_Chat_MessageUI *bubble = object != nullptr ? object->GetComponent<InGame_Chat_MessageUI>() : nullptr;
    if (bubble != nullptr)
      list.push_back(bubble);
    return bubble;
  };
  // A negative limit counts as 0, and an empty list always gets a new bubble. Past this point the
  // list has at least one entry, so front() below is valid.
  if (list.size() <= static_cast<std::size_t>(std::max(MessagesLimit, 0)))
    return make();
  auto same = std::find_if(list.begin(), list.end(), [&](auto *b) { return IsTip(b) == special; });
  if (same == list.end()) {
    platform::GameObject *oldest = list.front()->gameObject();
    // Taken off the list before it is destroyed, so the list never points at a dead bubble.
    list.erase(list.begin());
    oldest->scene().DestroyImmediate(oldest);
    return make();
  }
  // The bubble moves to the end both in the list and on screen, which keeps the two in order of
  // age. From own1, tip1, own2, a wanted tip reuses tip1 and leaves own1, own2, tip1. IsSized is
  // cleared because the bubble is about to get another text.
  InGame_Chat_MessageUI *bubble = *same;
  list.erase(same);
  list.push_back(bubble);
  bubble->gameObject()->SetAsLastSibling();
  bubble->IsSized = false;
  return bubble;
}

void InGame_Chat_Controller::ShowChatMessage(const std::string &username, const std::string &msg, bool special,
                                             int coins) {
  if (special) {
    if (InGame_Chat_MessageUI *bubble = TakeBubble(MessagesUIUser, TipMessageTemplate, true))
      bubble->InstantiateMessage(username, msg, contentFitter, coins);
  } else if (username != OwnName()) {
    // A name draws its colour at its first line and keeps it for later ones. Two names can draw
    // the same colour, and an empty palette gives white.
    auto known = SimpleChat_UsersColors.find(username);
    if (known == SimpleChat_UsersColors.end()) {
      const platform::ui::Color drawn =
          SimpleChat_UserColors.empty()
              ? platform::ui::Color::white()
              : SimpleChat_UserColors[static_cast<std::size_t>(
                    platform::Random::Range(0, static_cast<int>(SimpleChat_UserColors.size())))];
      known = SimpleChat_UsersColors.emplace(username, drawn).first;
    }
    if (InGame_Chat_MessageUI *bubble = TakeBubble(MessagesUIOthers, OthersMessageTemplate, false))
      bubble->InstantiateMessage(username, msg, known->second, contentFitter);
    // Only other players' lines count as unread, and only while the chat tab is closed; own lines
    // and tips leave the marks alone.
    if (!TabOpen()) {
      for (platform::GameObject *mark : {_chatState, _chatOutline})
        if (mark != nullptr)
          mark->SetActive(true);
      ++newMessages;
    }
  } else if (InGame_Chat_MessageUI *bubble = TakeBubble(MessagesUIUser, UserMessageTemplate, false)) {
    bubble->InstantiateMessage(username, msg, contentFitter, 0);
  }
  // Each shown line also checks the connection, so a line added while the chat is down can start a
  // rejoin and resets the unread count.
  CheckState(false);
}

bool InGame_Chat_Controller::isTypyingChat() const {
  // A hidden or empty input field never counts as typing, even if isTyping is still set.
  if (messageInput == nullptr || !messageInput->gameObject()->activeInHierarchy() || messageInput->text().empty())
    return false;
  return messageInput->isFocused() || isTyping;
}

void InGame_Chat_Controller::SetTypingToFalse() {
  if (messageInput != nullptr)
    messageInput->ActivateInputField();
  isTyping = false;
}

// ---- connection ----

void InGame_Chat_Controller::JoinServer(int playersOnline) {
  // A count of 0 or 1 means the player is alone and asks for the waiting line that Start shows.
  // Callers that do not know the count pass -1, which leaves the flag as it is.
  if (playersOnline >= 0 && playersOnline < 2)
    ShowChatWarning = true;
  if (joinButton != nullptr)
    joinButton->gameObject()->SetActive(false);
  OnConnected();
}

void InGame_Chat_Controller::OnConnected() {
  // The earlier state is kept to tell a fresh connection from a repeated report. In the
  // disconnected case the check below can rejoin and call this method again before it returns, so
  // ChatSimState may already have changed when the rest runs.
  const ChatSimpleState previous = ChatSimState;
  if (TSocketManager::ins != nullptr && TSocketManager::ins->ServerIsConnected()) {
    ChatSimState = ChatSimpleState::Connected;
  } else {
    ChatSimState = ChatSimpleState::Disconnected;
    CheckSimpleChatState();
  }
  const GameManager_State_Controller *controller = Controller();
  // The state starts as Connected, so a member who sits down connected would never ask: the first
  // connected check asks too.
  if (controller != nullptr && controller->ControllerStatus == UserStatus::User_Group &&
      ChatSimState == ChatSimpleState::Connected && (previous != ChatSimState || !askedAdmin_)) {
    // Set once and not cleared here, so after the first question only a change into Connected asks
    // the admin again.
    askedAdmin_ = true;
    Send_AdminRollDiceState();
  }
}

void InGame_Chat_Controller::SetPanel(bool rejoining, bool join, bool loading, const std::string &text) {
  // All four parts are set on each call, so nothing from an earlier state stays visible; parts the
  // scene lacks are skipped.
  if (rejoiningPanel != nullptr)
    rejoiningPanel->SetActive(rejoining);
  if (joinButton != nullptr)
    joinButton->gameObject()->SetActive(join);
  if (loadingPanel != nullptr)
    loadingPanel->SetActive(loading);
  if (loadingText != nullptr)
    loadingText->text = text;
}

void InGame_Chat_Controller::CheckSimpleChatState() {
  // With the warning off the panels stay untouched, but CheckState below still runs, so rejoining
  // does not depend on this setting.
  if (SimpleChat_Warning) {
    switch (ChatSimState) {
    case ChatSimpleState::Connecting:
      SetPanel(true, false, true, ChatMsgSimple_Connecting);
      break;
    case ChatSimpleState::Disconnecting:
      SetPanel(true, false, true, ChatMsgSimple_Disconnecting);
      break;
    case ChatSimpleState::Disconnected:
      SetPanel(true, true, false, ChatMsgSimple_Disconnected);
      break;
    case ChatSimpleState::Connected:
    case ChatSimpleState::Off:
      SetPanel(false, false, false, "");
      break;
    }
  }
  CheckState(false);
}

void InGame_Chat_Controller::CheckState(bool refresh) {
  // Connecting does not count as down: it takes the other branch, which resets the attempt counter
  // and starts no rejoin.
  const bool down = ChatSimState == ChatSimpleState::Off || ChatSimState == ChatSimpleState::Disconnected ||
                    ChatSimState == ChatSimpleState::Disconnecting;
  if (down) {
    newMessages = 0;
    // A re-join checks the state again; that inner check must not re-join in turn, so each check
    // makes at most one attempt and the join button is left for the player after the third.
    if (ReconnectingChat <= 2 && !rejoining_) {
      // The counter goes 1, 2, 3 over failed checks. After the first two the join button is hidden
      // again, though the inner check may have shown it; at 3 it stays visible, and later checks
      // make no attempt until a check that finds the chat up resets the counter.
      ++ReconnectingChat;
      rejoining_ = true;
      JoinServer(-1);
      rejoining_ = false;
      // JoinServer updates the state before it returns, so this already sees the outcome of the
      // attempt.
      if (ChatSimState != ChatSimpleState::Connected) {
        if (rejoiningPanel != nullptr)
          rejoiningPanel->SetActive(true);
        if (joinButton != nullptr)
          joinButton->gameObject()->SetActive(ReconnectingChat > 2);
      }
    }
  } else {
    ReconnectingChat = 0;
    if (TabOpen() || newMessages == 0)
      newMessages = 0;
  }
  if (refresh)
    for (auto *list : {&MessagesUIUser, &MessagesUIOthers})
      for (InGame_Chat_MessageUI *bubble : *list)
        bubble->SetSize();
  if (refresh && ChatSimState == ChatSimpleState::Connected) {
    // The fitter is off while the bubbles take their new sizes, and the panel stays up meanwhile.
    // RefreshContent reverses both 0.2 seconds later.
    if (contentFitter != nullptr)
      contentFitter->set_enabled(false);
    SetPanel(true, false, false, "");
    Invoke("RefreshContent", 0.2, [this] { RefreshContent(); });
  }
}

void InGame_Chat_Controller::RefreshContent() {
  // If the connection was lost during the wait, the panel is left up for the rejoin display. The
  // fitter is turned on in either case, or the list would stop adapting to its content.
  if (ChatSimState == ChatSimpleState::Connected)
    SetPanel(false, false, false, "");
  if (contentFitter != nullptr)
    contentFitter->set_enabled(true);
}

// ---- focus and resume ----

void InGame_Chat_Controller::OnApplicationFocus(bool focus) {
  // Only group tables rejoin on focus; without table details the type is empty and nothing
  // happens.
  if (focus && ChatSimState != ChatSimpleState::Connected && TableType() == "group")
    JoinServer(-1);
}

void InGame_Chat_Controller::OnApplicationPause(bool pause) {
  if (pause)
    return;
  if (ChatSimState != ChatSimpleState::Connected) {
    if (TableType() == "group")
      JoinServer(-1);
    // The state is tested a second time because the rejoin may have succeeded within the call.
    // Only a connected chat goes on to the routine below, and at other table types a lost
    // connection ends here.
    if (ChatSimState != ChatSimpleState::Connected)
      return;
  }
  if (gameObject()->activeInHierarchy())
    StartRoutine(SetChatLater());
}
