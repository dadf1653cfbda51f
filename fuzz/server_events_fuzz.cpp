// Delivers any text as a server event on one of the channels to the event fan-out of a table scene, so
// that every parser and handler meets malformed and unexpected data. The first byte picks the channel
// and the player's kind; the rest is the event's arguments as JSON.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "bets/InGame_Footer_ChipsPanel.h"
#include "bets/UIMFBet.h"
#include "history/RankTab_Core.h"
#include "lobby/Apifunctions.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonDepth.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Preferences.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Controller.h"
#include "session/AppManager.h"
#include "session/ProtocolLog.h"
#include "session/TSocketManager.h"
#include "social/BroadcastingPanel.h"
#include "social/InGame_Chat_Controller.h"
#include "social/Toast_Manager.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_GameSettings.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/UIMFMenu.h"
#include "table/UIManager.h"

namespace {

// An open connection that keeps its channel listeners for the fuzzer to call.
class CapturingSocket final : public platform::net::Socket {
public:
  platform::net::SocketState state() const override { return platform::net::SocketState::Open; }
  void Open() override {}
  void Close() override {}
  void On(const std::string &event, platform::net::EventHandler handler) override {
    // A second listener on the same event replaces the first, so the fuzzer calls the latest one.
    handlers[event] = handler;
  }
  void Off(const std::string &event) override { handlers.erase(event); }
  // Sending reports success but goes nowhere, so handlers that answer the server carry on as if
  // connected.
  bool Emit(const std::string &, platform::net::SocketArgs) override { return true; }
  // The acknowledgement handler is dropped and no id is returned, so code waiting for a reply
  // doesn't get one from this socket.
  std::optional<std::string> Emit(const std::string &, platform::net::SocketArgs,
                                  platform::net::AckHandler) override {
    return std::nullopt;
  }
  bool RemoveAck(const std::string &) override { return false; }

  std::map<std::string, platform::net::EventHandler> handlers;
};

// One table scene lives for the whole run. The scene is built on the engine, so the engine must
// stay declared before it; members are made in that order and destroyed in reverse.
struct Table {
  Table()
      : engine(std::make_shared<platform::ManualClock>()), scene(engine),
        prefs(platform::Preferences::InMemory()) {
    platform::PlayerPrefs::Use(prefs.get());
    platform::Debug::SetSink([](platform::LogLevel, const std::string &) {});
    // The protocol log is switched on with a sink that discards its text, so the logging code runs
    // on the fuzzed data without filling the output.
    Velmora::Debug::IsOn = true;
    Velmora::Debug::SetSink([](const std::string &) {});
    manager = Add<TSocketManager>();
    ui = Add<UIManager>();
    game = Add<GameManager>();
    stats = Add<InGame_PlayerStatistics>();
    ui->GameStatistic = stats;
    ui->gameSettings = Add<InGame_GameSettings>();
    ui->RankTab_Core_ = Add<RankTab_Core>();
    ui->Toaster = Add<Toast_Manager>();
    ui->GameChat = Add<InGame_Chat_Controller>();
    ui->TableList_PrivateCore = scene.CreateObject("PrivateList");
    Add<AppManager>();
    Add<UIMFBet>();
    Add<Apifunctions>();
    Add<BroadcastingPanel>()->isBroadcasting = true;
    game->Footer = Add<InGame_Footer_Manager>();
    game->Footer->ChipsPanel = Add<InGame_Footer_ChipsPanel>();
    // The game keeps the address of this member, so a Table must not be copied or moved once
    // built.
    game->CurrentController = &controller;
    manager->PlayerDetailObj->screen_name = "me";
    auto socket = std::make_unique<CapturingSocket>();
    // The plain pointer has to be taken before the move below, which leaves `socket` empty. The
    // manager owns the connection from then on.
    client = socket.get();
    manager->socket = std::move(socket);
    // Subscribing goes through the socket's On, so the socket must be in place first. This call
    // fills the handlers that the fuzzer looks up.
    manager->HandlingData.SetEvents();
  }

  template <class T> T *Add() { return scene.CreateObject("part")->AddComponent<T>(); }

  platform::Engine engine;
  platform::Scene scene;
  std::unique_ptr<platform::Preferences> prefs;
  GameManager_State_Controller controller;
  TSocketManager *manager = nullptr;
  UIManager *ui = nullptr;
  GameManager *game = nullptr;
  InGame_PlayerStatistics *stats = nullptr;
  CapturingSocket *client = nullptr;
};

// The two low bits of the first byte index this list, so it must keep exactly four entries for the
// values 0 to 3.
const char *const kChannels[] = {"table.active", "table.general", "internal", "private"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static Table table;
  // Without a first byte there is no channel to pick, and size - 1 below would wrap round to a
  // huge length.
  if (size == 0)
    return 0;
  // As the socket client reads them: refused past the nesting bound.
  const auto args =
      platform::ParseJsonBounded(std::string_view(reinterpret_cast<const char *>(data) + 1, size - 1));
  // Text that isn't valid JSON, or is nested too deeply, ends the input quietly: it would not
  // reach a handler.
  if (args.is_discarded())
    return 0;

  Tables current;
  current.id = "T1";
  // The first byte sets several things at once. 0x35 gives channel 1, table.general, a private
  // table, the private list shown, status 13 % 5 = 3, and round results not refused.
  current.type = (data[0] & 0x10) != 0 ? "private" : "group";
  table.ui->CurrentTableDetail = current;
  // The list is rebuilt for each input, as an earlier event may have changed it. It needs two
  // entries before the second is named below.
  table.ui->PlayerPrivateTableList.assign(2, Tables{});
  table.ui->PlayerPrivateTableList[1].id = "P2";
  table.ui->TableList_PrivateCore->SetActive((data[0] & 0x20) != 0);
  // The remainder keeps the status within 0 to 4. Its bits overlap those of the table type, the
  // list and the refusal, so these don't vary independently.
  table.controller.ControllerStatus = static_cast<UserStatus>((data[0] >> 2) % 5);
  table.manager->RefuseRoundResult = (data[0] & 0x40) != 0;

  // find is used because indexing the map would add an empty handler for a missing channel and
  // hide the failed subscription.
  const auto handler = table.client->handlers.find(kChannels[data[0] & 3]);
  if (handler == table.client->handlers.end())
    std::abort(); // every channel is subscribed
  handler->second(args, {});

  // Other state from earlier events stays in the table, so this can also fail through a sequence
  // of inputs and not just the last one.
  if (table.stats->bankroll < 0)
    std::abort(); // the shown bankroll never goes below zero
  return 0;
}
