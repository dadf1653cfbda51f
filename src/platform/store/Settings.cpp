/*
 * Builds one JSON settings document out of several layers and answers typed lookups by dotted
 * path. Load and FromLayers feed layers through AddFile or AddLayer, which turn away unusable ones
 * and pass the rest to MergeLayer, so later layers override earlier ones. The getters resolve a
 * path with Find and hand the node, or nullptr, to the matching value helper, which falls back to
 * the default. SetCurrent publishes a finished document for the whole process, and Current returns
 * the latest one.
 */
#include "platform/store/Settings.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/core/JsonDepth.h"
#include "platform/store/ConfigDir.h"

namespace platform {
namespace {

using json = nlohmann::json;

// Unset and empty variables both come back as an empty string, so callers treat them alike.
std::string NonEmptyEnv(const char *name) {
  const char *value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; keep what follows.
std::string Describe(const json::exception &e) {
  std::string message = e.what();
  if (!message.empty() && message.front() == '[') {
    auto end = message.find("] ");
    if (end != std::string::npos)
      message.erase(0, end + 2);
  }
  return message;
}

struct CurrentState {
  std::deque<Settings> kept; // deque: references to elements survive push_back
  const Settings *current = nullptr;
};

CurrentState &State() {
  // Never destroyed, so Current() stays usable from other static destructors.
  static CurrentState *state = new CurrentState();
  return *state;
}

// Numbers are one kind whether written whole or with a fraction.
std::string KindOf(const json &v) { return v.is_number() ? "number" : v.type_name(); }

const Settings &EmptySettings() {
  static const Settings *empty = new Settings();
  return *empty;
}

} // namespace

// Starts as {} because a default-constructed json is null. The parentheses matter: with braces,
// nlohmann can take the object as the single element of an array.
Settings::Settings() : document_(json::object()) {}

void Settings::AddLayer(const json &layer, const std::string &name) {
  if (layer.is_null())
    return;
  if (!layer.is_object()) {
    problems_.push_back(name + ": top level is " + (layer.is_discarded() ? "discarded" : layer.type_name()) +
                        ", expected an object; layer skipped");
    return;
  }
  MergeLayer(document_, layer, "", name);
}

// Merges in place, with path serving only to name the key in reports. With {"a": {"b": 1, "c":
// "x"}} as base and {"a": {"b": 2.5, "c": 7}} as layer, b becomes 2.5 because both are numbers,
// while c stays "x" and "a.c: expected string, got number" is reported.
void Settings::MergeLayer(json &base, const json &layer, const std::string &path, const std::string &name) {
  for (const auto &[key, value] : layer.items()) {
    const std::string at = path.empty() ? key : path + "." + key;
    auto it = base.find(key);
    if (it == base.end()) {
      base.emplace(key, value);
      continue;
    }
    // A value of another type would throw away the default with it (a text where the server set was
    // leaves every address empty), so it is reported and the value in place is kept.
    if (!it->is_null() && KindOf(*it) != KindOf(value)) {
      problems_.push_back(name + ": " + at + ": expected " + KindOf(*it) + ", got " + KindOf(value) +
                          "; the default is kept");
      continue;
    }
    // The kinds agree here unless the value in place is null, so an object in place means that
    // value is an object too and can be merged into it.
    if (it->is_object())
      MergeLayer(*it, value, at, name);
    else
      *it = value;
  }
}

void Settings::AddFile(const std::filesystem::path &file, bool reportMissing) {
  const std::string name = file.string();
  ReadProblem problem;
  auto bytes = ReadStoredFile(file, problem);
  if (!bytes) {
    if (problem.missing) {
      if (reportMissing)
        problems_.push_back(name + ": not found; layer skipped");
    } else {
      problems_.push_back(name + ": " + problem.reason + "; layer skipped");
    }
    return;
  }
  // Checked on the raw text before a tree is built: MergeLayer recurses once for each nested
  // object, and the depth cap bounds that recursion.
  if (JsonNestsTooDeep(*bytes)) {
    problems_.push_back(name + ": not valid JSON: " + JsonTooDeepReason() + "; layer skipped");
    return;
  }
  json layer;
  try {
    // The whole file is parsed before anything merges, so a syntax error near its end still leaves
    // the document unchanged.
    layer = json::parse(*bytes);
  } catch (const json::exception &e) {
    problems_.push_back(name + ": not valid JSON: " + Describe(e) + "; layer skipped");
    return;
  }
  if (!layer.is_object()) {
    problems_.push_back(name + ": top level is " + layer.type_name() + ", expected an object; layer skipped");
    return;
  }
  MergeLayer(document_, layer, "", name);
}

Settings Settings::Load(const std::filesystem::path &defaultsFile) {
  Settings settings;
  // The order of the AddFile calls is the precedence: the file named by the variable overrides the
  // user file, which overrides the defaults.
  settings.AddFile(defaultsFile, /*reportMissing=*/true);
  if (auto user = UserFile(); !user.empty())
    settings.AddFile(user, /*reportMissing=*/false);
  if (auto named = NonEmptyEnv("VELMORA_SETTINGS"); !named.empty()) {
    settings.AddFile(named, /*reportMissing=*/true);
  }
  return settings;
}

Settings Settings::FromLayers(std::vector<json> layers) {
  Settings settings;
  for (size_t i = 0; i < layers.size(); ++i) {
    // Null layers keep their number: for {null, 5} the report reads "layer 1: top level is number,
    // expected an object; layer skipped".
    settings.AddLayer(layers[i], "layer " + std::to_string(i));
  }
  return settings;
}

std::filesystem::path Settings::DefaultsFile() {
  if (auto dir = NonEmptyEnv("VELMORA_CONFIG_DIR"); !dir.empty()) {
    return std::filesystem::path(dir) / "settings.json";
  }
  std::error_code ec;
  std::filesystem::path beside = "config/settings.json";
  // This link points to the running executable, so the lookup does not depend on the working
  // directory. If it cannot be read, beside stays the relative path set above, which does.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    beside = exe.parent_path() / "config" / "settings.json";
    if (std::filesystem::is_regular_file(beside, ec))
      return beside;
  }
#ifdef VELMORA_SOURCE_DIR
  return std::filesystem::path(VELMORA_SOURCE_DIR "/config/settings.json");
#else
  return beside;
#endif
}

std::filesystem::path Settings::UserFile() {
  auto dir = UserConfigDir();
  if (dir.empty())
    return {};
  return dir / "settings.json";
}

const json *Settings::Find(std::string_view dottedPath) const {
  const json *node = &document_;
  if (dottedPath.empty())
    return node;
  for (;;) {
    // For "servers.0.rest" the first segment is "servers", and remove_prefix(8) leaves "0.rest".
    // At the last segment dot is npos, so substr takes all that remains and the loop ends by
    // returning the node.
    auto dot = dottedPath.find('.');
    std::string_view segment = dottedPath.substr(0, dot);
    if (node->is_object()) {
      auto it = node->find(segment);
      if (it == node->end())
        return nullptr;
      node = &*it;
    } else if (node->is_array()) {
      size_t index = 0;
      auto [end, err] = std::from_chars(segment.data(), segment.data() + segment.size(), index);
      // The number must fill the whole segment: "1x" stops early, and "-1" fails because the index
      // is unsigned. The bound has to be tested here, since the const operator[] below does not
      // check it.
      if (segment.empty() || err != std::errc() || end != segment.data() + segment.size() ||
          index >= node->size()) {
        return nullptr;
      }
      node = &(*node)[index];
    } else {
      return nullptr;
    }
    if (dot == std::string_view::npos)
      return node;
    dottedPath.remove_prefix(dot + 1);
  }
}

void Settings::EndWithSlash(std::string_view dottedPath) {
  auto *value = const_cast<json *>(Find(dottedPath));
  if (value == nullptr || !value->is_string())
    return;
  auto &text = value->get_ref<std::string &>();
  // An empty text stays empty, so an address that was left blank does not turn into "/".
  if (!text.empty() && text.back() != '/')
    text += '/';
}

bool Settings::Has(std::string_view dottedPath) const { return Find(dottedPath) != nullptr; }

std::string Settings::StringValue(const json *v, std::string def) {
  if (v == nullptr || !v->is_string())
    return def;
  return v->get<std::string>();
}

int Settings::IntValue(const json *v, int def) {
  if (v == nullptr)
    return def;
  // Must come before the signed test, because nlohmann's is_number_integer() is also true for
  // unsigned values. Read as int64, 18446744073709551615 would wrap to -1 and pass the range
  // check. Here 2147483647 is accepted and 2147483648 gives def. A number written as 3.0 is a
  // float and falls through to def.
  if (v->is_number_unsigned()) {
    auto u = v->get<std::uint64_t>();
    return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u) : def;
  }
  if (v->is_number_integer()) {
    auto i = v->get<std::int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max() ? static_cast<int>(i)
                                                                                        : def;
  }
  return def;
}

double Settings::DoubleValue(const json *v, double def) {
  if (v == nullptr || !v->is_number())
    return def;
  return v->get<double>();
}

bool Settings::BoolValue(const json *v, bool def) {
  if (v == nullptr || !v->is_boolean())
    return def;
  return v->get<bool>();
}

std::string Settings::GetString(std::string_view dottedPath, std::string def) const {
  return StringValue(Find(dottedPath), std::move(def));
}
int Settings::GetInt(std::string_view dottedPath, int def) const { return IntValue(Find(dottedPath), def); }
double Settings::GetDouble(std::string_view dottedPath, double def) const {
  return DoubleValue(Find(dottedPath), def);
}
bool Settings::GetBool(std::string_view dottedPath, bool def) const {
  return BoolValue(Find(dottedPath), def);
}

const Settings &Settings::Current() {
  const Settings *current = State().current;
  return current != nullptr ? *current : EmptySettings();
}

void Settings::SetCurrent(Settings settings) {
  CurrentState &state = State();
  // Earlier elements are neither removed nor moved, so a reference taken from Current() before
  // this call still shows the old document; a reader that wants the new one must call Current()
  // again.
  state.kept.push_back(std::move(settings));
  state.current = &state.kept.back();
}

} // namespace platform
