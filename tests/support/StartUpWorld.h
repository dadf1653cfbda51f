#pragma once
// The game's scene as the app builds it, for tests of start-up, sign-in and the menu's link state:
// every service is in the test's hands. The server is a FakeSocket and a FakeHttpClient (or, given a
// TestServer, the real thing), the network's reachability is `reach`, the credential lives in memory
// (or, with `keyring`, in the Secret Service of the tests' session), and analytics, the notification
// permission and the page opener record what they are asked. Nothing runs until the first frame, so a
// test sets the session, the credential and the socket first, then calls Start().
//
//   StartUpWorld w;
//   w.Credential("ann", "pw");
//   w.Start();
//   w.http->Answer(...) / w.sockets.last().Accept();
//   EXPECT_EQ(w.State(), ServerGameState::SocketConnected);

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/SceneBuilder.h"
#include "lobby/GameMenu_Controller.h"
#include "lobby/InMenu_Server_Manager.h"
#include "lobby/InMenu_Server_UI.h"
#include "lobby/InMenu_TableJoin_Manager.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/services/Permissions.h"
#include "platform/services/Reachability.h"
#include "platform/services/RemoteSettings.h"
#include "platform/services/WebPages.h"
#include "platform/store/SecureStorage.h"
#include "platform/store/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "session/AnalyticsStarter.h"
#include "session/AppManager.h"
#include "session/Loginmanager.h"
#include "session/StoredCredential.h"
#include "session/TSocketManager.h"
#include "support/FakeHttpClient.h"
#include "support/FakeSocket.h"
#include "support/TestServer.h"
#include "support/TestWorld.h"
#include "ui/ModalBehaviour.h"
#include "ui/ModalQueueBehaviour.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace start_up {

// What the platform's services were asked, in order.
struct ServiceLog {
  std::vector<std::string> analytics;
  std::vector<std::string> permissionRequests;
  std::vector<std::string> pagesOpened;
  bool notificationsGranted = false;
};

class RecordingAnalytics final : public platform::services::AnalyticsBackend {
public:
  explicit RecordingAnalytics(ServiceLog *log) : log_(log) {}
  void Initialize() override { log_->analytics.push_back("Initialize"); }
  void SetCustomUserId(const std::string &id) override { log_->analytics.push_back("UserId " + id); }
  void NewDesignEvent(const std::string &event) override { log_->analytics.push_back("Event " + event); }

private:
  ServiceLog *log_;
};

class RecordingPermissions final : public platform::services::PermissionsBackend {
public:
  explicit RecordingPermissions(ServiceLog *log) : log_(log) {}
  bool HasUserAuthorizedPermission(std::string_view) override { return log_->notificationsGranted; }
  void RequestUserPermission(std::string_view permission,
                             std::function<void(platform::services::PermissionAnswer)>) override {
    log_->permissionRequests.emplace_back(permission);
  }

private:
  ServiceLog *log_;
};

struct Options {
  // Against a real server: its REST base serves both server sets, and the socket is real.
  TestServer *server = nullptr;
  // The credential goes to the Secret Service of the tests' D-Bus session instead of memory.
  bool keyring = false;
};

class StartUpWorld {
public:
  static constexpr const char *kLive = "https://live.test/api/";
  static constexpr const char *kDev = "https://dev.test/api/";
  static constexpr const char *kRemote = "https://config.test/settings.json";
  static constexpr const char *kEnvironment = "0f8e2c1a-7b3d-4e5f-9a6b-1c2d3e4f5a6b";

  explicit StartUpWorld(Options options = {}) : options_(options), saved_(platform::Settings::Current()) {
    const std::string live = options.server ? options.server->HttpBase() : kLive;
    const std::string dev = options.server ? options.server->HttpBase() : kDev;
    platform::Settings::SetCurrent(platform::Settings::FromLayers({nlohmann::json{
        {"servers", {{"live", {{"rest", live}}}, {"dev", {{"rest", dev}}}, {"use_dev", false}}},
        {"coins", {{"rest", live + "coins/"}, {"dev_rest", dev + "coins/"}}},
        {"sites", {{"product", "https://site.test/"}}},
        {"remote_settings", {{"url", kRemote}, {"environment_id", kEnvironment}}}}}));
    platform::services::Reachability::SetBackend([this] { return reach; });
    if (!options.keyring)
      platform::SecureStorage::UseBackend(platform::MakeMemorySecretBackend());
    platform::services::Analytics::UseBackend(std::make_unique<RecordingAnalytics>(&services));
    platform::services::Permissions::UseBackend(std::make_unique<RecordingPermissions>(&services));
    platform::services::WebPages::SetOpener([this](const std::string &url) {
      services.pagesOpened.push_back(url);
      return true;
    });
    AnalyticsStarter::Instantiated = false;
    AnalyticsStarter::UserOn.clear();

    world = std::make_unique<TestWorld>(velmora::app::BuildScene);
    events = std::make_unique<platform::ui::EventSystem>(world->engine(), world->scene());
    if (options.server) {
      world->SetFrameTime(0.001);
      curl = std::make_unique<platform::net::CurlHttpClient>();
      platform::net::HttpClient::Use(curl.get());
    } else {
      sockets = std::make_unique<FakeSocket::Factory>();
      http = std::make_unique<FakeHttpClient>();
    }
    // Never the user's cache; against the real server no remote settings (the defaults apply), else
    // an empty document unless a test scripts it.
    platform::services::RemoteSettings::Options remote;
    remote.url = options.server ? "" : kRemote;
    remote.environment_id = kEnvironment;
    manager()->RemoteConfig =
        std::make_unique<platform::services::RemoteSettings>(*platform::net::HttpClient::Current(), remote);
    if (http)
      http->Script(RemoteAddress(), FakeHttpClient::Ok("{}"));
  }

  ~StartUpWorld() {
    // The clients go first: what the scene still has under way then calls back no one.
    if (curl)
      platform::net::HttpClient::Use(nullptr);
    curl.reset();
    http.reset();
    sockets.reset();
    events.reset();
    world.reset();
    platform::services::WebPages::SetOpener(nullptr);
    platform::services::Permissions::UseBackend(nullptr);
    platform::services::Analytics::UseBackend(nullptr);
    if (!options_.keyring)
      platform::SecureStorage::UseBackend(nullptr);
    platform::services::Reachability::SetBackend(nullptr);
    platform::Settings::SetCurrent(saved_);
  }

  StartUpWorld(const StartUpWorld &) = delete;
  StartUpWorld &operator=(const StartUpWorld &) = delete;

  static std::string RemoteAddress() { return std::string(kRemote) + "?environment=" + kEnvironment; }
  // The session token a socket was opened with.
  static std::string TokenOf(const FakeSocket &socket) {
    const std::string &address = socket.address();
    const auto from = address.find("updates/") + 8;
    return address.substr(from, address.size() - 1 - from);
  }

  // The record of an earlier sign-in in this process.
  void Session(const std::string &screen_name, const std::string &token) {
    Root record;
    record.screen_name = screen_name;
    record.token = token;
    manager()->PlayerDetailObj = record;
  }
  void Credential(const std::string &username, const std::string &password) {
    velmora::session::StoreCredential(username, password);
  }
  // Runs the first frame: start-up begins.
  void Start() { world->Frame(); }
  // A start with the kept session of `name` and its credential ("pw"), up to the menu online.
  void SignedIn(const std::string &name = "ann") {
    Session(name, "12345678");
    Credential(name, "pw");
    Start();
    Frames(2);
    sockets->last().Accept();
  }
  void Frames(int n) { world->Frames(n); }

  TSocketManager *manager() const { return TSocketManager::ins; }
  AppManager *app() const { return AppManager::ins; }
  InMenu_Server_Manager *server() const { return InMenu_Server_Manager::ins; }
  InMenu_TableJoin_Manager *join() const { return server()->TableJoin; }
  InMenu_Server_UI *banner() const { return server()->UI; }
  Loginmanager *login() const { return app()->LoginManager; }
  GameMenu_Controller *menu() const { return app()->GameMenu; }

  ServerGameState State() const { return server()->gameState; }
  bool LoadingShown() const { return app()->OnLoadPanel->activeSelf(); }
  const std::string &LoadingText() const { return app()->txtLoadPanel->text; }
  bool CardShown() const { return login()->panel->activeSelf(); }
  bool MenuShown() const { return menu()->LobbyContent->activeSelf(); }
  std::string Warning() const {
    return login()->ErrorMsgPanel->activeSelf() ? login()->ErrorMsg->text : std::string();
  }
  bool SubmitUsable() const { return login()->LoginSubmitBtn->interactable; }
  bool BannerShown() const { return banner()->Panel->activeSelf(); }
  std::string BannerText() const {
    return banner()->WarningTxt->gameObject()->activeSelf() ? banner()->WarningTxt->text : std::string();
  }
  bool ReconnectButtonShown() const { return banner()->ReconnectButton->gameObject()->activeSelf(); }
  void PressReconnect() { banner()->ReconnectButton->Clicked(false); }

  void Type(const std::string &name, const std::string &password) {
    login()->UsernameField->set_text(name);
    login()->LoginPasswordField->set_text(password);
  }
  void PressSignIn() { login()->LoginSubmitBtn->Press(); }
  // A key pressed and let go (an SDL key code), or text typed, handled in the next frame.
  void Key(int sdlKey) {
    platform::render::InputEvent e;
    e.kind = platform::render::InputEvent::KeyDown;
    e.key = sdlKey;
    events->Queue(e);
    e.kind = platform::render::InputEvent::KeyUp;
    events->Queue(e);
    world->Frame();
  }
  void Typed(const std::string &text) {
    platform::render::InputEvent e;
    e.kind = platform::render::InputEvent::TextInput;
    e.text = text;
    events->Queue(e);
    world->Frame();
  }

  // The title and message of the dialog that is open, or empty texts.
  std::pair<std::string, std::string> OpenDialog() const {
    auto *queue = ModalQueueBehaviour::ModalQueue;
    auto *window =
        queue != nullptr && queue->isOpen ? dynamic_cast<ModalBehaviour *>(queue->modalWindow()) : nullptr;
    if (window == nullptr)
      return {};
    return {window->TitleText->text, window->MessageText->text};
  }

  // The sign-in requests sent so far (FakeHttpClient only).
  std::vector<const platform::net::HttpRequest *> SignIns() const {
    std::vector<const platform::net::HttpRequest *> out;
    for (const auto &sent : http->requests())
      if (sent.request.url.find("auth/login") != std::string::npos)
        out.push_back(&sent.request);
    return out;
  }
  // Answers the newest sign-in request (FakeHttpClient only).
  void AnswerSignIn(platform::net::HttpResponse response) {
    for (auto it = http->requests().rbegin(); it != http->requests().rend(); ++it)
      if (it->request.url.find("auth/login") != std::string::npos) {
        http->Answer(it->id, std::move(response));
        world->Frame();
        return;
      }
    ADD_FAILURE() << "no sign-in was sent";
  }
  static platform::net::HttpResponse Accepted(const std::string &screen_name, const std::string &token) {
    return FakeHttpClient::Ok(
        nlohmann::json{{"success", true}, {"screen_name", screen_name}, {"token", token}}.dump());
  }

  platform::services::NetworkReachability reach =
      platform::services::NetworkReachability::ReachableViaLocalAreaNetwork;
  ServiceLog services;
  std::unique_ptr<TestWorld> world;
  std::unique_ptr<platform::ui::EventSystem> events;
  std::unique_ptr<FakeSocket::Factory> sockets;
  std::unique_ptr<FakeHttpClient> http;
  std::unique_ptr<platform::net::CurlHttpClient> curl;

private:
  Options options_;
  platform::Settings saved_;
};

} // namespace start_up
