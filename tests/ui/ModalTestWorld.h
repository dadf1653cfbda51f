/*
 * Builds one world in which dialogs can be opened, pressed and timed without a real table, server
 * or sound device. Its constructor puts the managers on a single object, joins the hub to its
 * neighbours and then builds the dialogs. The recorders share one call list, so it keeps the order
 * of calls even across different managers. A test typically queues a message, waits with
 * RunUntilShown, presses a button, and compares TakeCalls or the events gathered by Watch.
 */
#pragma once
// A UI world with the game's dialog layer built, the table hub and its neighbours as recording
// stand-ins, and a recording audio sink, for tests of dialogs and buttons.

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "history/Leaderboard_Core.h"
#include "lobby/Apifunctions.h"
#include "lobby/ReBuyNW.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioSink.h"
#include "platform/ui/UiTestSupport.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "social/BroadcastingPanel.h"
#include "social/InGame_Chat_Controller.h"
#include "table/InGame_GameSettings.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/SoundManager.h"
#include "table/UIMFTable.h"
#include "table/UIManager.h"
#include "table/WinPanelController.h"
#include "ui/ModalBehaviour_Simple.h"
#include "ui/ModalScene.h"

using Calls = std::shared_ptr<std::vector<std::string>>;

// Overrides the hub's outward actions so that they only leave a line in the log; the rest of
// UIManager runs as it is.
struct RecordingHub : UIManager {
  explicit RecordingHub(Calls c) : calls(std::move(c)) {}
  void OpenURLDirectly(const std::string &url) override { calls->push_back("OpenURLDirectly " + url); }
  void ManualRollReset() override { calls->push_back("ManualRollReset"); }
  Calls calls;
};

struct RecordingApi : Apifunctions {
  explicit RecordingApi(Calls c) : calls(std::move(c)) {}
  platform::Routine AddTableinMyList(std::string code, bool live, std::string admin) override {
    calls->push_back("AddTableinMyList " + code + (live ? " live" : " notlive") + " [" + admin + "]");
    // Makes this a coroutine that ends without waiting, so a caller that runs the routine gets its
    // completion with no request sent. The line above is logged when the body runs.
    co_return;
  }
  void ConfirmDelete() override { calls->push_back("ConfirmDelete"); }
  Calls calls;
};

struct RecordingReBuy : ReBuyNW {
  explicit RecordingReBuy(Calls c) : calls(std::move(c)) {}
  void SentRequestBankRoll(const std::vector<std::any> &list) override {
    // Logs just the number of entries, since the list holds std::any values that have no common
    // text form.
    calls->push_back("SentRequestBankRoll " + std::to_string(list.size()));
  }
  Calls calls;
};

struct RecordingTable : UIMFTable {
  explicit RecordingTable(Calls c) : calls(std::move(c)) {}
  void ReTryingTable() override { calls->push_back("ReTryingTable"); }
  Calls calls;
};

struct RecordingLeaderboard : Leaderboard_Core {
  explicit RecordingLeaderboard(Calls c) : calls(std::move(c)) {}
  void Open() override { calls->push_back("Leaderboard.Open"); }
  Calls calls;
};

struct RecordingBroadcast : BroadcastingPanel {
  explicit RecordingBroadcast(Calls c) : calls(std::move(c)) {}
  void SwitchWatcherToBroadcaster() override { calls->push_back("SwitchWatcherToBroadcaster"); }
  Calls calls;
};

struct RecordingChat : InGame_Chat_Controller {
  explicit RecordingChat(Calls c) : calls(std::move(c)) {}
  void Send_AdminBroadcasterResponse(bool accept, bool refusal) override {
    // Two digits, acceptance first and refusal second: an accepted request is logged as
    // "BroadcasterResponse 10".
    calls->push_back(std::string("BroadcasterResponse ") + (accept ? "1" : "0") + (refusal ? "1" : "0"));
  }
  void Send_AdminBroadcastState(bool joined) override {
    calls->push_back(std::string("BroadcastState ") + (joined ? "1" : "0"));
  }
  Calls calls;
};

struct RecordingGame : GameManager {
  // A fixed name, so texts that include the player's name can be compared exactly.
  std::string Get_UserScreenName() const override { return "Player One"; }
};

// An event of a dialog and the moment it came, in whole milliseconds of the world's clock.
struct Seen {
  std::string event;
  long ms;
  // Lets whole event lists be compared, so a test pins both the order and the times in one
  // expectation.
  bool operator==(const Seen &) const = default;
};
// Found by the test library through the argument's type, so a failed comparison prints readable
// text such as name@300 instead of raw bytes.
inline void PrintTo(const Seen &s, std::ostream *os) { *os << s.event << "@" << s.ms; }

struct ModalTestWorld {
  std::shared_ptr<platform::audio::RecordingAudioSink> sink =
      std::make_shared<platform::audio::RecordingAudioSink>();
  // Needs the sink declared above it, and stands before ui so that the UI objects are destroyed
  // while the recording backend is still installed.
  platform::audio::ScopedAudioBackend audio{sink};
  UiWorld ui;
  // Shared ownership, because each recorder keeps its own reference to the same list.
  Calls calls = std::make_shared<std::vector<std::string>>();
  RecordingHub *hub = nullptr;
  RecordingChat *chat = nullptr;
  InGame_PlayerStatistics *stats = nullptr;
  InGame_GameSettings *settings = nullptr;
  ModalScene dialogs;

  ModalTestWorld() {
    auto *managers = platform::ui::CreateUIObject("Managers", nullptr);
    managers->AddComponent<SoundManager>();
    hub = managers->AddComponent<RecordingHub>(calls);
    stats = managers->AddComponent<InGame_PlayerStatistics>();
    settings = managers->AddComponent<InGame_GameSettings>();
    chat = managers->AddComponent<RecordingChat>(calls);
    // The hub's neighbours are plain pointers, set by hand here because no scene file fills them
    // in.
    hub->GameStatistic = stats;
    hub->gameSettings = settings;
    hub->GameChat = chat;
    hub->Leaderboard_Core = managers->AddComponent<RecordingLeaderboard>(calls);
    managers->AddComponent<RecordingApi>(calls);
    managers->AddComponent<RecordingReBuy>(calls);
    managers->AddComponent<RecordingTable>(calls);
    managers->AddComponent<RecordingBroadcast>(calls);
    managers->AddComponent<RecordingGame>();
    managers->AddComponent<DiceManager>();
    managers->AddComponent<WinPanelController>();
    // Comes after the managers so that they already exist when the dialogs are built; the frame
    // that follows lets the new objects settle before a test begins.
    dialogs = BuildModalScene(ui.canvas_object);
    ui.world.Frame();
  }

  TestWorld &world() { return ui.world; }
  ModalQueueBehaviour *queue() const { return dialogs.queue; }
  ModalContainerBehaviour *holder() const { return dialogs.holder; }
  ModalBehaviour_Simple *Window(UIModal::Type kind) const {
    // Throws for a kind without a registered window, which ends the test at once instead of
    // handing back null.
    return ModalQueueBehaviour::modalBehaviours.at(kind);
  }
  // Gives null when the kind's window is of another class.
  template <class T> T *WindowAs(UIModal::Type kind) const { return dynamic_cast<T *>(Window(kind)); }
  // Rounds instead of cutting off, so a clock sum of 299.9999 ms still counts as 300.
  long Ms() { return std::lround(world().Now() * 1000); }

  // Every event of the request with its time.
  std::shared_ptr<std::vector<Seen>> Watch(ModalMessage &message) {
    auto seen = std::make_shared<std::vector<Seen>>();
    // The list's address serves as the listener's key, and the captured pointer keeps the list
    // alive, so that address cannot be reused while the listener is attached. The handler also
    // reads this world's clock, so no event may fire after the world is gone.
    message.Events.Add(seen.get(), [this, seen](UIModal::EventType e) {
      seen->push_back({UIModal::EventName(e), Ms()});
    });
    return seen;
  }
  // Runs until the kind's window shows a dialog (at most `seconds`).
  bool RunUntilShown(const ModalMessage &message, double seconds = 5) {
    // Compares addresses, so the test must pass the very message it queued; an equal copy never
    // matches and the wait runs out.
    return world().RunUntil([&] { return Showing() == &message; }, seconds);
  }
  const ModalMessage *Showing() const {
    // There may be no current window, and a closed one does not count as showing its message.
    auto *window = queue()->modalWindow();
    return window && window->_isOpen ? window->modalMessage : nullptr;
  }
  void PressConfirm(UIModal::Type kind) { Window(kind)->buttonConfirm->Press(); }
  void PressCancel(UIModal::Type kind,
                   platform::ui::PointerButton button = platform::ui::PointerButton::Left) {
    platform::ui::PointerEventData data;
    data.button = button;
    // Goes through a pointer event, unlike confirm, so that a test can choose the mouse button.
    Window(kind)->buttonCancel->OnPointerClick(data);
  }
  std::vector<std::string> TakeCalls() {
    auto out = *calls;
    // Empties the shared list in place, so the recorders keep writing to it and the next call
    // returns only what came since.
    calls->clear();
    return out;
  }
};
