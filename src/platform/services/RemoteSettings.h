#pragma once
// Remote settings: a JSON document of typed keys fetched from the remote-configuration address for
// an environment id (both settings: "remote_settings.url", "remote_settings.environment_id").
//
// A fetch ends in one of three origins: Remote (the document was fetched, and written to the
// cache file for the next run), Cached (the fetch failed; the last fetched document of the same
// environment is used) or Default (neither: every getter returns its default). A failed fetch is
// logged and its error passed with the completion.
//
// The request is GET <url>?environment=<id>; the reply must be a JSON object of key -> value.

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Event.h"
#include "platform/net/HttpClient.h"

namespace platform::services {

enum class ConfigOrigin { Default, Cached, Remote };

const char *ConfigOriginName(ConfigOrigin origin);

struct ConfigResponse {
  ConfigOrigin requestOrigin = ConfigOrigin::Default;
  std::string error; // why the fetch failed; empty for Remote
};

class RemoteSettings {
public:
  struct Options {
    std::string url;
    std::string environment_id;
    std::filesystem::path cache_file; // empty: no cache
    double timeout_seconds = 15;
  };
  // The address and environment id from the settings; the cache in the user's config folder.
  static Options FromSettings();

  explicit RemoteSettings(net::HttpClient &http, Options options = FromSettings());
  ~RemoteSettings();
  RemoteSettings(const RemoteSettings &) = delete;
  RemoteSettings &operator=(const RemoteSettings &) = delete;

  void SetEnvironmentId(std::string id) { options_.environment_id = std::move(id); }
  const std::string &environment_id() const { return options_.environment_id; }

  // Starts a fetch; FetchCompleted is raised once it ends, in the network phase (at once when no
  // address is set). A call while a fetch is under way does nothing more.
  void Fetch();
  bool Fetching() const { return pending_ != 0; }

  Event<const ConfigResponse &> FetchCompleted;

  ConfigOrigin origin() const { return origin_; }
  // As Settings: the value when the key holds one of the right type, else `def`.
  std::string GetString(std::string_view key, std::string def = "") const;
  bool GetBool(std::string_view key, bool def = false) const;
  int GetInt(std::string_view key, int def = 0) const;
  double GetDouble(std::string_view key, double def = 0.0) const;
  bool HasKey(std::string_view key) const;

private:
  void Complete(const net::HttpResponse &response);
  bool LoadCache();
  const nlohmann::json *Find(std::string_view key) const;
  void Finish(ConfigOrigin origin, std::string error);

  net::HttpClient &http_;
  Options options_;
  net::HttpRequestId pending_ = 0;
  ConfigOrigin origin_ = ConfigOrigin::Default;
  nlohmann::json values_ = nlohmann::json::object();
};

} // namespace platform::services
