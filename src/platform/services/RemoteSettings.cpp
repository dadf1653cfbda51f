/*
 * Fetched settings are held as one JSON object, which the typed getters read by key. Fetch sends
 * the request, Complete takes the reply or falls back to LoadCache, and Finish records the origin
 * and raises the completion event. Both outcomes, and the case of no address, end in Finish. The
 * values are in place before the event is raised, so a listener can read them at once.
 */
#include "platform/services/RemoteSettings.h"

#include "platform/core/JsonDepth.h"
#include "platform/core/Log.h"
#include "platform/net/UrlBuilder.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/ConfigDir.h"
#include "platform/store/Settings.h"

namespace platform::services {

const char *ConfigOriginName(ConfigOrigin origin) {
  switch (origin) {
  case ConfigOrigin::Default:
    return "default";
  case ConfigOrigin::Cached:
    return "cached";
  case ConfigOrigin::Remote:
    return "remote";
  }
  return "default";
}

RemoteSettings::Options RemoteSettings::FromSettings() {
  const Settings &s = Settings::Current();
  Options o;
  o.url = s.GetString("remote_settings.url");
  o.environment_id = s.GetString("remote_settings.environment_id");
  // Without a config folder the path stays empty, which turns off both reading and writing the
  // cache.
  if (auto dir = UserConfigDir(); !dir.empty())
    o.cache_file = dir / "remote_settings.json";
  return o;
}

RemoteSettings::RemoteSettings(net::HttpClient &http, Options options)
    : http_(http), options_(std::move(options)) {}

RemoteSettings::~RemoteSettings() {
  // A client that is no longer the application's may already be gone; it calls back no one then.
  if (pending_ != 0 && net::HttpClient::Current() == &http_)
    http_.Cancel(pending_);
}

// A non-zero pending_ marks a request under way and is what keeps fetches from overlapping.
void RemoteSettings::Fetch() {
  if (pending_ != 0)
    return;
  if (options_.url.empty()) {
    const bool cached = LoadCache();
    Finish(cached ? ConfigOrigin::Cached : ConfigOrigin::Default, "no remote settings address is set");
    return;
  }
  net::HttpRequest request;
  request.url = net::UrlBuilder(options_.url).Query("environment", options_.environment_id).str();
  request.timeout_seconds = options_.timeout_seconds;
  request.Header("Accept", "application/json");
  pending_ = http_.Send(std::move(request), [this](const net::HttpResponse &r) {
    // Cleared before Complete, so a listener of the completion event sees no fetch under way and
    // may start another.
    pending_ = 0;
    Complete(r);
  });
}

void RemoteSettings::Complete(const net::HttpResponse &response) {
  std::string error;
  if (response.ok()) {
    auto doc = ParseJsonBounded(response.body);
    // A successful reply holding something else, such as an array, counts as a failed fetch, since
    // the getters need keys. The held values are replaced only after this check.
    if (doc.is_object()) {
      values_ = std::move(doc);
      if (!options_.cache_file.empty()) {
        // The environment id is stored beside the values so that LoadCache can tell whose they
        // are.
        const nlohmann::json cache = {{"environment_id", options_.environment_id}, {"settings", values_}};
        std::string write_error;
        // A failed write is only logged: the fetched values are already in use and the origin is
        // still Remote.
        if (!WriteFileAtomically(options_.cache_file, cache.dump(2), write_error))
          Debug::LogWarning("Remote settings: the cache was not written: " + write_error);
      }
      Finish(ConfigOrigin::Remote, "");
      return;
    }
    error = "the reply is not a JSON object";
  } else {
    error = response.error.empty() ? "the request failed" : response.error;
  }
  Finish(LoadCache() ? ConfigOrigin::Cached : ConfigOrigin::Default, error);
}

// Returns true only when the cached values were taken. They are emptied first, so each early
// return leaves an empty object and the getters give their defaults, even if an earlier fetch had
// filled it.
bool RemoteSettings::LoadCache() {
  values_ = nlohmann::json::object();
  if (options_.cache_file.empty())
    return false;
  ReadProblem problem;
  auto bytes = ReadStoredFile(options_.cache_file, problem);
  if (!bytes) {
    // A missing file is normal before the first successful fetch, so only other read problems are
    // logged.
    if (!problem.missing)
      Debug::LogWarning("Remote settings: the cache " + options_.cache_file.string() + " " + problem.reason);
    return false;
  }
  auto cache = ParseJsonBounded(*bytes);
  if (!cache.is_object() || !cache.contains("settings") || !cache["settings"].is_object())
    return false;
  // Another environment's values are not ours.
  auto env = cache.find("environment_id");
  if (env == cache.end() || !env->is_string() || env->get<std::string>() != options_.environment_id)
    return false;
  values_ = cache["settings"];
  return true;
}

// The origin is set before the event is raised, so listeners see it through origin() as well. The
// error is moved into the response only after the log line has used it.
void RemoteSettings::Finish(ConfigOrigin origin, std::string error) {
  origin_ = origin;
  if (origin != ConfigOrigin::Remote)
    Debug::LogWarning("Remote settings: the fetch failed (" + error + "); using " +
                      (origin == ConfigOrigin::Cached ? "the cached values" : "the defaults"));
  FetchCompleted.Raise(ConfigResponse{origin, std::move(error)});
}

// The pointer leads into values_, so it must not be kept past the next fetch, which may replace
// the document.
const nlohmann::json *RemoteSettings::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it != values_.end() ? &*it : nullptr;
}

// Keys are flat (a '.' is part of the name), so only the typed reading is shared with Settings.
std::string RemoteSettings::GetString(std::string_view key, std::string def) const {
  return Settings::StringValue(Find(key), std::move(def));
}
bool RemoteSettings::GetBool(std::string_view key, bool def) const {
  return Settings::BoolValue(Find(key), def);
}
int RemoteSettings::GetInt(std::string_view key, int def) const { return Settings::IntValue(Find(key), def); }
double RemoteSettings::GetDouble(std::string_view key, double def) const {
  return Settings::DoubleValue(Find(key), def);
}

bool RemoteSettings::HasKey(std::string_view key) const { return values_.contains(key); }

} // namespace platform::services
