// The table chat's command channel against a fake socket: what each named sender puts on the wire,
// which received commands act for which roles, and the chat's connection state with its re-joins.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/render/InputEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "social/ChatPayloads.h"
#include "social/InGame_Chat_Controller.h"
#include "social/ToastTipsGroup_Manager.h"
#include "support/RoundWorld.h"

namespace {

using round_world::Calls;
using round_world::RoundWorld;

// Takes the live panel's place and writes each overridden call as a "live." entry into the log it
// shares with the chat and toast recorders, so one list also proves the order between the three.
// Apart from AddUserBroadcaster the overrides do not call the base, so the real panel's effects
// stay out of these tests.
struct RecLive : BroadcastingPanel {
  Calls *calls = nullptr;
  // Writes through calls without a null check, so the rig must set the pointer before anything can
  // reach an override.
  void Log(const std::string &s) { calls->push_back("live." + s); }
  void ActiveBroadcastButton(bool shown) override { Log(std::string("Button(") + (shown ? "on" : "off") + ")"); }
  void AddUserBroadcaster(const std::string &n) override {
    Log("AddBroadcaster(" + n + ")");
    // The one override that also runs the base, so the panel's own handling of a new broadcaster
    // still happens behind the log entry.
    BroadcastingPanel::AddUserBroadcaster(n);
  }
  void RemoveUserBroadcaster(const std::string &n) override { Log("RemoveBroadcaster(" + n + ")"); }
  void AddPlayerWatching(const std::string &n) override { Log("AddWatcher(" + n + ")"); }
  void RemovePlayingWatching(const std::string &n) override { Log("RemoveWatcher(" + n + ")"); }
  void AddUserScreenNameSaved(std::uint32_t uid, const std::string &n) override {
    Log("Name(" + std::to_string(uid) + "," + n + ")");
  }
  void StopLive() override { Log("Stop"); }
  void StopBeingBroadcaster() override { Log("Audience"); }
  void SwitchBroadcasterToWatcher() override { Log("ToWatcher"); }
  void AdminMute(bool m) override { Log(std::string("Mute(") + (m ? "on" : "off") + ")"); }
  void ClearWatchersAndBroadcasters() override { Log("Clear"); }
};

// Replaces only the two display methods. Sending, role checks and payload reading run in the real
// controller, and what it would have shown lands in the log as "bubble(from:message)" or
// "tip(from:message:amount)".
struct RecChat : InGame_Chat_Controller {
  Calls *calls = nullptr;
  void ShowChatMessage(const std::string &from, const std::string &message) override {
    calls->push_back("bubble(" + from + ":" + message + ")");
  }
  void ShowTipMessage(const std::string &from, const std::string &message, int amount) override {
    calls->push_back("tip(" + from + ":" + message + ":" + std::to_string(amount) + ")");
  }
};

// Puts the amount before the message, unlike the tip entry: a tip of 5 from cy to boss reads
// "toast(cy:5:gl:boss)" beside "tip(cy:gl:5)".
struct RecToast : ToastTipsGroup_Manager {
  Calls *calls = nullptr;
  void EnqueueToast(const std::string &from, int amount, const std::string &message,
                    const std::string &to) override {
    calls->push_back("toast(" + from + ":" + std::to_string(amount) + ":" + message + ":" + to + ")");
  }
};

// A group table "T1" administered by "boss"; "ann" is the own player, "cy" another present player.
struct ChatRig {
  // The flag decides whether the own player "ann" is the table's admin or a member under "boss".
  // Table, status and present players are set before the chat component exists, so its first frame
  // already sees the finished group table.
  explicit ChatRig(bool admin) {
    Tables &table = *w.parts.hub->CurrentTableDetail;
    table.type = "group";
    table.AdminName = admin ? "ann" : "boss";
    table.isTableAdmin = admin;
    w.Enter(admin ? UserStatus::Admin_Group : UserStatus::User_Group);
    // The chat checks senders against this list: a command from "zed", who is not in it, is
    // ignored in the cases below.
    w.parts.game->CurrentController->ActivePlayers = {"ann", "boss", "cy"};
    platform::GameObject *object = w.world->scene().CreateObject("Chat");
    live = object->AddComponent<RecLive>();
    // Each recorder gets the log right after it is created and before the first frame, because its
    // overrides write through this pointer unchecked.
    live->calls = &w.calls;
    chat = object->AddComponent<RecChat>();
    chat->calls = &w.calls;
    toast = object->AddComponent<RecToast>();
    toast->calls = &w.calls;
    chat->ToastTipper = toast;
    w.parts.hub->GameChat = chat;
    // Runs a frame with the components in place, then drops what was recorded and notes how much
    // was already sent, so the tests see only what they cause themselves.
    w.world->Frame();
    w.calls.clear();
    sentBefore = w.SentWithPayloads().size();
  }
  // The chat messages sent since the rig was built, as "event to type json".
  std::vector<std::string> ChatSent() {
    // Keeps only the two chat events and flattens each to event, receiver, type number and
    // payload. A check_admin to boss with an empty payload becomes "private-message boss 8 ",
    // trailing space included. The message text is left out, so a test that cares about it has to
    // look at the bubble instead.
    std::vector<std::string> out;
    const nlohmann::json all = w.SentWithPayloads();
    for (std::size_t i = sentBefore; i < all.size(); ++i) {
      const auto &e = all[i];
      if (e["event"] != "table-message" && e["event"] != "private-message")
        continue;
      const auto &body = e["args"][0];
      // A table message has no "to" field and shows "*" in its place.
      out.push_back(e["event"].get<std::string>() + " " + body.value("to", "*") + " " +
                    std::to_string(body["messageType"].get<int>()) + " " + body["jsonData"].get<std::string>());
    }
    return out;
  }
  // Owns the scene, the socket and the call log. The pointers below refer to components inside it
  // and own nothing.
  RoundWorld w;
  RecLive *live = nullptr;
  RecChat *chat = nullptr;
  RecToast *toast = nullptr;
  std::size_t sentBefore = 0;
};

// Compares payloads as text, because jsonData is itself a string: field order and spacing count,
// not just the values. Types 14 and 15 carry a single space as payload, which is why their lines
// end in two spaces, while 8, 12 and 13 carry an empty one.
TEST(ChatSenders, EachNamedSenderPutsItsExactPayloadOnTheWire) {
  ChatRig rig(false);
  // The sender reads this flag for the "Broadcasting" field, so types 9 and 11 say true here, and
  // the second type 11, sent after the flag is cleared, says false.
  rig.live->isBroadcasting = true;
  rig.chat->Send_AdminRollDiceState();
  rig.chat->Send_UserAdminState("cy");
  rig.chat->Send_UserAdminRollConfig();
  rig.chat->Send_UserAdminBroadcast(77);
  rig.chat->Send_AdminBroadcastState(true);
  rig.chat->Send_AdminBroadcastState(false);
  rig.chat->Send_UserBroadcasterRequest(true, "cy");
  rig.chat->Send_UserBroadcasterRequest(false, "cy");
  // The first argument picks the type, 16 for acceptance and 17 for refusal.
  rig.chat->Send_AdminBroadcasterResponse(true, false);
  rig.chat->Send_AdminBroadcasterResponse(false, true);
  rig.chat->Send_UserBroadcastMute(true, "cy");
  // The markup in the text goes out unescaped, and the local tip and toast get the same raw text.
  rig.chat->Send_EveryoneTipping("thanks <b>", 25, "cy");
  rig.live->isBroadcasting = false;
  rig.chat->Send_UserAdminBroadcast(0);
  EXPECT_EQ(rig.ChatSent(), (std::vector<std::string>{
                                "private-message boss 8 ",
                                "private-message cy 9 {\"userState\":true,\"Broadcasting\":true,\"UID\":0}",
                                "table-message * 10 {\"currentRollCall\":1}",
                                "table-message * 11 {\"userState\":true,\"Broadcasting\":true,\"UID\":77}",
                                "private-message boss 12 ",
                                "private-message boss 13 ",
                                "private-message cy 14  ",
                                "private-message cy 15  ",
                                "private-message boss 16 {\"WebglRefuse\":false}",
                                "private-message boss 17 {\"WebglRefuse\":true}",
                                "private-message cy 18 {\"IsMuted\":true}",
                                "table-message * 19 {\"ccTip\":25,\"tipMessage\":\"thanks <b>\",\"To\":\"cy\"}",
                                "table-message * 11 {\"userState\":true,\"Broadcasting\":false,\"UID\":0}",
                            }));
  // The tipper sees his own tip at once; a broadcast that ends empties the admin's lists first.
  EXPECT_EQ(rig.w.calls, (Calls{"tip(ann:thanks <b>:25)", "toast(ann:25:thanks <b>:cy)", "live.Clear"}));
}

// The line shows as a bubble without any echo from the server, and the input field is emptied
// after sending. The wire entry ends after the type because a plain chat line has an empty
// payload.
TEST(ChatSenders, AChatLineIsSentAndShownAtOnceAndAnEmptyOneIsNot) {
  ChatRig rig(false);
  platform::GameObject *input = rig.w.world->scene().CreateObject("Input");
  rig.chat->messageInput = input->AddComponent<platform::ui::InputField>();
  rig.chat->SendMessageDirectly();
  EXPECT_TRUE(rig.ChatSent().empty());
  rig.chat->messageInput->set_text("seven out");
  rig.chat->SendMessageDirectly();
  EXPECT_EQ(rig.ChatSent(), (std::vector<std::string>{"table-message * 0 "}));
  EXPECT_EQ(rig.w.calls, (Calls{"bubble(ann:seven out)"}));
  EXPECT_EQ(rig.chat->messageInput->text(), "");
}

// Payloads shared by the tests below. The non-zero UID matters for a broadcast message: kStateUid
// makes the receiver record "live.Name(9,...)", while the broadcasts below with UID 0 record no
// name.
const std::string kState = R"({"userState":true,"Broadcasting":true,"UID":0})";
const std::string kStateOff = R"({"userState":false,"Broadcasting":false,"UID":0})";
const std::string kStateUid = R"({"userState":true,"Broadcasting":true,"UID":9})";
const std::string kAccept = R"({"WebglRefuse":false})";
const std::string kBrowser = R"({"WebglRefuse":true})";

// Each row feeds one received command to a fresh rig and compares both the full call log and the
// full list of answers, so an empty list means that nothing at all happened. Neighbouring rows
// mostly change one thing, such as the sender, the role or the payload, to show which check stops
// the command.
TEST(ChatCommands, EachActsOnlyForItsRolesAndReadsItsPayloadStrictly) {
  struct Case {
    const char *name;
    // True makes the own player the admin, false a member under "boss".
    bool atAdmin;
    // Kept as a plain number so that a row can also use a value such as 42, which the chat must
    // ignore.
    int kind;
    const char *from;
    std::string payload;
    Calls effect;           // recorded calls
    // Only check_admin at the admin is answered; the other rows expect silence on the wire.
    std::vector<std::string> sent; // chat messages sent in answer
  };
  // The tip rows mark out the accepted range: 5 is shown, while 0, -5, 1000001 and the text "5"
  // leave neither tip nor toast. Types 16 and 11 from "cy" at the admin do nothing here because no
  // invitation was sent first; the invited path has its own test.
  const std::vector<Case> cases = {
      {"own echo dropped", false, 0, "ann", "", {}, {}},
      {"echo comparison is exact", false, 0, "Ann", "", {"bubble(Ann:hi)"}, {}},
      {"chat line", false, 0, "cy", "", {"bubble(cy:hi)"}, {}},
      {"check_admin at admin", true, 8, "cy", "", {}, {"private-message cy 9 " + kStateOff.substr(0, 0) +
                                                       R"({"userState":true,"Broadcasting":false,"UID":0})"}},
      {"check_admin at member", false, 8, "cy", "", {}, {}},
      {"admin state from admin", false, 9, "boss", kState, {"live.Button(on)"}, {}},
      {"admin state from a player", false, 9, "cy", kState, {}, {}},
      {"admin state unreadable", false, 9, "boss", "{\"userState\":1}", {}, {}},
      {"roll config from a player", false, 10, "cy", R"({"currentRollCall":0})", {}, {}},
      {"broadcast from admin, live", false, 11, "boss", kStateUid, {"live.Name(9,boss)", "live.Button(on)"}, {}},
      {"broadcast from admin, ended", false, 11, "boss", kStateOff, {"live.Button(off)", "live.Stop"}, {}},
      {"broadcast from another player at member", false, 11, "cy", kStateUid, {"live.Name(9,cy)"}, {}},
      {"uninvited broadcaster at admin", true, 11, "cy", kState, {}, {}},
      {"broadcaster leaving at admin", true, 11, "cy", kStateOff, {"live.RemoveBroadcaster(cy)"}, {}},
      {"watching at admin", true, 12, "cy", "", {"live.AddWatcher(cy)"}, {}},
      {"watching from an absent player", true, 12, "zed", "", {}, {}},
      {"watching at member", false, 12, "cy", "", {}, {}},
      {"stop watching at admin", true, 13, "cy", " ", {"live.RemoveWatcher(cy)"}, {}},
      {"removed by admin", false, 15, "boss", " ", {"live.ToWatcher"}, {}},
      {"removed by a player", false, 15, "cy", " ", {}, {}},
      {"uninvited acceptance", true, 16, "cy", kAccept, {}, {}},
      {"refusal at admin", true, 17, "cy", kAccept, {"live.RemoveBroadcaster(cy)"}, {}},
      {"browser refusal at admin", true, 17, "cy", kBrowser, {"live.RemoveBroadcaster(cy)"}, {}},
      {"refusal at member", false, 17, "cy", kAccept, {}, {}},
      {"refusal unreadable", true, 17, "cy", "nope", {}, {}},
      {"mute from admin", false, 18, "boss", R"({"IsMuted":true})", {"live.Mute(on)"}, {}},
      {"mute from a player", false, 18, "cy", R"({"IsMuted":true})", {}, {}},
      {"tip", false, 19, "cy", R"({"ccTip":5,"tipMessage":"gl","To":"boss"})",
       {"tip(cy:gl:5)", "toast(cy:5:gl:boss)"}, {}},
      {"tip of 0", false, 19, "cy", R"({"ccTip":0,"tipMessage":"gl","To":"boss"})", {}, {}},
      {"negative tip", false, 19, "cy", R"({"ccTip":-5,"tipMessage":"gl","To":"boss"})", {}, {}},
      {"tip above the cap", false, 19, "cy", R"({"ccTip":1000001,"tipMessage":"gl","To":"boss"})", {}, {}},
      {"tip with a text amount", false, 19, "cy", R"({"ccTip":"5"})", {}, {}},
      {"new bet ignored", false, 7, "cy", R"({"betsName":"pass","betsAmount":5})", {}, {}},
      {"kinds 1 to 4 do nothing", false, 4, "boss", "", {}, {}},
      {"unknown kind", false, 42, "boss", kState, {}, {}},
  };
  for (const Case &c : cases) {
    // A new rig per row keeps invitations, status and log entries of one row from reaching the
    // next.
    ChatRig rig(c.atAdmin);
    // Only a chat line, type 0, carries text. The other types are driven by sender and payload
    // alone.
    rig.chat->OnGetMessages(c.kind == 0 ? "hi" : "", c.from, c.payload, static_cast<MessageType>(c.kind));
    EXPECT_EQ(rig.w.calls, c.effect) << c.name;
    EXPECT_EQ(rig.ChatSent(), c.sent) << c.name;
  }
}

// A userState of true closes the bets and false opens them again. The roll number on the wire is
// not the selector's own index, so the pairs below pin the mapping between the two.
TEST(ChatCommands, TheAdminsStateSetsTheTableStatusAndRollConfigTheStickCalls) {
  ChatRig rig(false);
  rig.chat->OnGetMessages("", "boss", kState, MessageType::receive_admin_state);
  EXPECT_EQ(rig.w.parts.hub->CurrentTableDetail->table_status, "betsclosed Joined");
  rig.chat->OnGetMessages("", "boss", kStateOff, MessageType::receive_admin_state);
  EXPECT_EQ(rig.w.parts.hub->CurrentTableDetail->table_status, "betsopen");

  // With this set, a received command also shows as a bubble, which lets the loop check the notice
  // together with the selector.
  rig.chat->_showChatCommands = true;
  // Each pair is the number received and the selector index expected: 1 gives 0, 0 gives 2 and 2
  // gives 1. The unknown 7 ends at 1, the same place as 2.
  const std::pair<int, int> calls[] = {{1, 0}, {0, 2}, {2, 1}, {7, 1}};
  for (auto [wire, selector] : calls) {
    rig.w.calls.clear();
    rig.chat->OnGetMessages("", "boss", "{\"currentRollCall\":" + std::to_string(wire) + "}",
                            MessageType::receive_admin_rollState);
    EXPECT_EQ(rig.w.parts.settings->GetValueStickCalls(), selector) << wire;
    // Stops the test before the next line indexes the log, which would be out of bounds if nothing
    // had been recorded.
    ASSERT_EQ(rig.w.calls.size(), 1u);
    // A search limited to position 0 is a "starts with" test; the wording after the prefix is left
    // open.
    EXPECT_EQ(rig.w.calls[0].rfind("bubble(boss:Admin sent : ", 0), 0u) << rig.w.calls[0];
  }
}

// bets_done adds the sender to the controller's Players and bets_failed takes him out again. "zed"
// is not among the present players and is never added, and a member's own list stays empty.
TEST(ChatCommands, BetsDoneAndFailedCountOnlyPresentPlayersAtTheGroupAdmin) {
  {
    ChatRig rig(true);
    // A reference into this rig's controller, valid only inside the block. The block also ends the
    // admin's world before the member's is built, so the two never exist side by side.
    auto &players = rig.w.parts.game->CurrentController->Players;
    rig.chat->OnGetMessages("", "cy", "", MessageType::bets_done);
    rig.chat->OnGetMessages("", "zed", "", MessageType::bets_done);
    EXPECT_EQ(players, (std::vector<std::string>{"cy"}));
    rig.chat->OnGetMessages("", "cy", " ", MessageType::bets_failed);
    EXPECT_TRUE(players.empty());
  }
  ChatRig member(false);
  member.chat->OnGetMessages("", "cy", "", MessageType::bets_done);
  EXPECT_TRUE(member.w.parts.game->CurrentController->Players.empty());
}

// The invitation is remembered by the chat that sent it. It outlasts the first acceptance, since
// the later live state from "cy" adds him again, and it ends when the admin sends the request with
// false.
TEST(ChatCommands, OnlyAnInvitedPlayerBecomesAJointBroadcaster) {
  ChatRig rig(true);
  rig.chat->Send_UserBroadcasterRequest(true, "cy");
  // Drops whatever sending the invitation recorded, so the next check sees only the effect of the
  // answer.
  rig.w.calls.clear();
  rig.chat->OnGetMessages("", "cy", kAccept, MessageType::UserAcceptsToBeBroadcaster);
  EXPECT_EQ(rig.w.calls, (Calls{"live.AddBroadcaster(cy)"}));
  rig.w.calls.clear();
  // The same message from an uninvited "cy" records nothing in the table of cases above.
  rig.chat->OnGetMessages("", "cy", kState, MessageType::ReceiveBroadcastFromAdmin);
  EXPECT_EQ(rig.w.calls, (Calls{"live.AddBroadcaster(cy)"}));
  // A withdrawn invitation cannot be accepted later.
  rig.chat->Send_UserBroadcasterRequest(false, "cy");
  rig.w.calls.clear();
  rig.chat->OnGetMessages("", "cy", kAccept, MessageType::UserAcceptsToBeBroadcaster);
  EXPECT_TRUE(rig.w.calls.empty());
}

// The sender's name contains markup, so the expected texts hold the escaped form; unescaped, the
// dialog would read "<b>" as formatting. A refusal picks its text by the WebglRefuse flag, and the
// browser text names nobody.
TEST(ChatCommands, TheAdminsAnswerDialogsShowTheSendersNameAsTypedAfterTheWait) {
  struct Case {
    MessageType kind;
    std::string payload;
    std::string message;
  };
  const Case cases[] = {
      {MessageType::UserAcceptsToBeBroadcaster, kAccept, platform::ui::EscapeRichText("<b>cy") + " is now a\nJoint Broadcaster"},
      {MessageType::UserRejectsToBeBroadcaster, kAccept, platform::ui::EscapeRichText("<b>cy") + " has denied\nto be a Joint Broadcaster"},
      {MessageType::UserRejectsToBeBroadcaster, kBrowser,
       "That user is currently connected to the table using their browser, which is not supported for "
       "broadcasting!"},
  };
  for (const Case &c : cases) {
    ChatRig rig(true);
    // The odd name has to be among the present players, or the answer would be dropped before any
    // dialog.
    rig.w.parts.game->CurrentController->ActivePlayers.push_back("<b>cy");
    rig.chat->Send_UserBroadcasterRequest(true, "<b>cy");
    ModalMessage &warning = ModalContainerBehaviour::ins->modal_Warning4;
    // Emptied first, so that the check after 0.15 seconds proves that nothing was written early
    // rather than finding an older text.
    warning.Message.clear();
    rig.chat->OnGetMessages("", "<b>cy", c.payload, c.kind);
    rig.w.world->RunFor(0.15);
    EXPECT_EQ(warning.Message, "");
    // The text is absent at 0.15 seconds and present at 0.25, so the wait must end between those
    // two points.
    rig.w.world->RunFor(0.1);
    EXPECT_EQ(warning.Title, "JOINT BROADCASTER");
    EXPECT_EQ(warning.Message, c.message);
  }
}

// A member whose own panel is live answers the admin's live state with type 12, then type 16. When
// the admin ends, such a member gets "live.Audience" after the button and stop entries, a step
// that the plain member in the table of cases does not get.
TEST(ChatCommands, AJointBroadcasterConfirmsItsRoleWhenTheAdminGoesLive) {
  ChatRig rig(false);
  rig.live->isBroadcasting = true;
  rig.chat->OnGetMessages("", "boss", kState, MessageType::ReceiveBroadcastFromAdmin);
  EXPECT_EQ(rig.ChatSent(), (std::vector<std::string>{"private-message boss 12 ",
                                                      "private-message boss 16 {\"WebglRefuse\":false}"}));
  rig.w.calls.clear();
  rig.chat->OnGetMessages("", "boss", kStateOff, MessageType::ReceiveBroadcastFromAdmin);
  EXPECT_EQ(rig.w.calls, (Calls{"live.Button(off)", "live.Stop", "live.Audience"}));
}

// The own type 11 command shows as a bubble with empty text, yet has no effect on the live panel.
// The own chat line "hi" adds nothing even in this mode, so one bubble is the whole log.
TEST(ChatCommands, DebugChatShowsEveryCommandTheOwnEchoIncluded) {
  ChatRig rig(false);
  rig.chat->DebugChat = true;
  rig.chat->OnGetMessages("", "ann", kState, MessageType::ReceiveBroadcastFromAdmin);
  rig.chat->OnGetMessages("hi", "ann", "", MessageType::Chatting);
  EXPECT_EQ(rig.w.calls, (Calls{"bubble(ann:)"}));
}

// A missing field keeps its default, while a wrong type or a value out of range makes the whole
// read fail.
TEST(ChatPayloads, ReadStrictly) {
  EXPECT_EQ(chat_payload::Read<Message_State>("{}")->UID, 0u);
  // The largest 32-bit value must pass. One more, or -1, has to fail instead of wrapping round to
  // 0 or 4294967295.
  EXPECT_EQ(chat_payload::Read<Message_State>(R"({"UID":4294967295})")->UID, 4294967295u);
  EXPECT_FALSE(chat_payload::Read<Message_State>(R"({"UID":4294967296})"));
  EXPECT_FALSE(chat_payload::Read<Message_State>(R"({"UID":-1})"));
  // An array is valid JSON but not an object, and an empty string is not JSON at all; both count
  // as unreadable.
  EXPECT_FALSE(chat_payload::Read<Message_State>("[]"));
  EXPECT_FALSE(chat_payload::Read<Message_State>(""));
  // A fraction is refused rather than cut down to 1, and a number is not turned into text for
  // "To".
  EXPECT_FALSE(chat_payload::Read<Message_NewBet>(R"({"betsAmount":1.5})"));
  EXPECT_FALSE(chat_payload::Read<TippingData>(R"({"To":3})"));
}

// ReconnectingChat counts the re-joins: the drop makes it 1, the next two checks 2 and 3. The join
// button appears with the third, and from then on the count stands still, which leaves the next
// attempt to the player.
TEST(ChatConnection, ReJoinsOncePerCheckAndLeavesTheJoinButtonAfterTheThird) {
  ChatRig rig(false);
  platform::GameObject *panel = rig.w.world->scene().CreateObject("Rejoining");
  platform::GameObject *button = rig.w.world->scene().CreateObject("Join");
  rig.chat->rejoiningPanel = panel;
  rig.chat->joinButton = button->AddComponent<platform::ui::Button>();
  // Closes the fake socket before the event is raised, so the re-join triggered by the event finds
  // no connection and the state stays Disconnected.
  rig.w.socket->Drop("gone");
  TSocketManager::ins->SocketChanged.Raise(SocketEvent::Disconnected, platform::net::SocketState::Closed);
  // The drop's own check re-joined once, not three times nested.
  EXPECT_EQ(rig.chat->ChatSimState, ChatSimpleState::Disconnected);
  EXPECT_EQ(rig.chat->ReconnectingChat, 1);
  EXPECT_FALSE(button->activeSelf());
  rig.chat->CheckState(false);
  EXPECT_EQ(rig.chat->ReconnectingChat, 2);
  EXPECT_FALSE(button->activeSelf());
  rig.chat->CheckState(false);
  EXPECT_EQ(rig.chat->ReconnectingChat, 3);
  EXPECT_TRUE(button->activeSelf());
  EXPECT_TRUE(panel->activeSelf());
  // The fourth check in a row does not re-join.
  rig.chat->CheckState(false);
  EXPECT_EQ(rig.chat->ReconnectingChat, 3);
  // No loading text was ever assigned, so the checks above also show that the chat copes without
  // one.
  EXPECT_EQ(rig.chat->loadingText, nullptr);
}

// The question, type 8, goes out on the change to Connected, not on each call: a second JoinServer
// or OnConnected in the connected state adds nothing. ChatSent counts from the start of the rig,
// so the totals run 1, 2, 3.
TEST(ChatConnection, AMemberAsksTheAdminOnEachReturnToConnected) {
  ChatRig rig(false);
  // Sitting down connected asks once.
  rig.chat->JoinServer(3);
  rig.chat->JoinServer(3);
  EXPECT_EQ(rig.ChatSent(), (std::vector<std::string>{"private-message boss 8 "}));
  // Set by hand, because only a chat that is not connected can show a return to Connected.
  rig.chat->ChatSimState = ChatSimpleState::Disconnected;
  rig.chat->OnConnected();
  rig.chat->OnConnected();
  EXPECT_EQ(rig.ChatSent().size(), 2u);
  rig.chat->ChatSimState = ChatSimpleState::Disconnected;
  rig.chat->OnApplicationFocus(true);
  EXPECT_EQ(rig.ChatSent().size(), 3u);
  EXPECT_EQ(rig.chat->ChatSimState, ChatSimpleState::Connected);
}

} // namespace

namespace {

// Drives the re-join through real window events instead of calling the chat directly. Sitting down
// asks once, so focus brings the total to 2 and restore to 3, while minimizing leaves it alone.
TEST(ChatConnection, TheWindowsFocusAndRestoreRejoinAGroupTablesChatUntilTheChatGoes) {
  ChatRig rig(false);
  // Declared after the rig and so destroyed before it, while the engine and scene it was given
  // still exist.
  platform::ui::EventSystem events(rig.w.world->engine(), rig.w.world->scene());
  rig.chat->JoinServer(3);
  const auto window = [&](platform::render::InputEvent::Kind kind) {
    // Marks the chat as disconnected before each event, since a connected chat would not ask again
    // and the event would leave no trace. The null check serves the last call, made after the chat
    // is destroyed.
    if (rig.chat != nullptr)
      rig.chat->ChatSimState = ChatSimpleState::Disconnected;
    platform::render::InputEvent e;
    e.kind = kind;
    // A queued event takes effect only when a frame runs, so the two steps belong together.
    events.Queue(e);
    rig.w.world->Frame();
  };
  // Each re-join finds the socket up and asks the admin again.
  window(platform::render::InputEvent::FocusGained);
  EXPECT_EQ(rig.ChatSent().size(), 2u);
  EXPECT_EQ(rig.chat->ChatSimState, ChatSimpleState::Connected);
  window(platform::render::InputEvent::Minimized);
  EXPECT_EQ(rig.ChatSent().size(), 2u) << "going away re-joins nothing";
  window(platform::render::InputEvent::Restored);
  EXPECT_EQ(rig.ChatSent().size(), 3u);
  // A chat that is gone hears nothing more.
  rig.w.world->scene().DestroyImmediate(rig.chat->gameObject());
  rig.chat = nullptr;
  // The hub keeps its own pointer to the chat, which has to be dropped as well before the next
  // frame runs.
  rig.w.parts.hub->GameChat = nullptr;
  window(platform::render::InputEvent::FocusGained);
  // The count is read from the world's socket, not from the chat, so it still works once the chat
  // is gone.
  EXPECT_EQ(rig.ChatSent().size(), 3u);
}

} // namespace
