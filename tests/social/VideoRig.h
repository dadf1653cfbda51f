#pragma once
// A table's live-video neighbours for unit tests: settings with a token service, the session's token, the
// REST client on a fake HTTP client and fake video engines from VideoSdk::Create.

#include <string>

#include <nlohmann/json.hpp>

#include "platform/net/CurlHttpClient.h"
#include "platform/services/Reachability.h"
#include "platform/store/Settings.h"
#include "session/ApiManager.h"
#include "session/TSocketManager.h"
#include "support/FakeHttpClient.h"
#include "support/FakeVideoSdk.h"
#include "support/TestServer.h"
#include "support/TestWorld.h"

namespace video_rig {

inline const char *kTokenBase = "https://api.test/videocall/rtc/";

class VideoRig {
public:
  explicit VideoRig(TestWorld &world, const std::string &permitted = "ann")
      : saved_(platform::Settings::Current()) {
    platform::Settings::SetCurrent(platform::Settings::FromLayers({nlohmann::json{
        {"video", {{"token_url", kTokenBase}, {"app_id", "0123456789abcdef0123456789abcdef"},
                   {"broadcaster", permitted}, {"backend", "fake"}}}}}));
    platform::services::Reachability::SetBackend(
        [] { return platform::services::NetworkReachability::ReachableViaLocalAreaNetwork; });
    FakeVideoSdk::Install();
    auto &scene = world.scene();
    socket = scene.CreateObject("SocketManager")->AddComponent<TSocketManager>();
    socket->PlayerDetailObj->token = "session-secret";
    socket->PlayerDetailObj->screen_name = "ann";
    api = scene.CreateObject("ApiManager")->AddComponent<ApiManager>();
  }
  ~VideoRig() {
    FakeVideoSdk::Uninstall();
    platform::services::Reachability::SetBackend(nullptr);
    platform::Settings::SetCurrent(saved_);
  }
  VideoRig(const VideoRig &) = delete;
  VideoRig &operator=(const VideoRig &) = delete;

  static std::string TokenUrl(const std::string &path) { return kTokenBase + path; }
  static std::string TokenBody(const std::string &token) { return nlohmann::json{{"rtcToken", token}}.dump(); }

  FakeHttpClient http;
  TSocketManager *socket = nullptr;
  ApiManager *api = nullptr;

private:
  platform::Settings saved_;
};

// Live video against the loopback test server while it lives: its token route in the settings (over
// `extra`, a further settings layer), a network, fake video engines (sharing the server's channel
// registry when `registry`) and the real HTTP client. Declared after the world, so it goes first.
class ServerVideo {
public:
  ServerVideo(const TestServer &server, bool registry, nlohmann::json extra = nlohmann::json::object())
      : saved_(platform::Settings::Current()) {
    platform::Settings::SetCurrent(platform::Settings::FromLayers(
        {nlohmann::json{{"video", {{"token_url", server.HttpBase() + "videocall/rtc/"}, {"app_id", "app"}}}},
         std::move(extra)}));
    platform::services::Reachability::SetBackend(
        [] { return platform::services::NetworkReachability::ReachableViaLocalAreaNetwork; });
    FakeVideoSdk::Install();
    if (registry)
      FakeVideoSdk::UseRegistry(server.HttpBase());
    platform::net::HttpClient::Use(&http_);
  }
  ~ServerVideo() {
    platform::net::HttpClient::Use(nullptr);
    FakeVideoSdk::Uninstall();
    platform::services::Reachability::SetBackend(nullptr);
    platform::Settings::SetCurrent(saved_);
  }
  ServerVideo(const ServerVideo &) = delete;
  ServerVideo &operator=(const ServerVideo &) = delete;

private:
  platform::Settings saved_;
  platform::net::CurlHttpClient http_;
};

} // namespace video_rig
