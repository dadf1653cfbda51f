#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// The application's settings: server sets, site addresses, service ids. Values are settings,
// never code. The document is the deep merge, in order, of
//   1. the shipped defaults file (config/settings.json, see DefaultsFile()),
//   2. the user file $XDG_CONFIG_HOME/velmora/settings.json (see UserConfigDir()),
//   3. the file named by $VELMORA_SETTINGS, when that variable is set and not empty.
// Objects merge key by key, recursively; any other value (arrays included) replaces what was there.
// Each layer must be a JSON object. A value whose type differs from the one it would replace (a
// text where the defaults hold an object, null where they hold a text; whole and fractional numbers
// are one type) is reported with its key and the value in place is kept; where the earlier value is
// null, or the key is new, any value is taken.
//
// Nothing here throws for file problems. A missing user file is skipped silently; a missing
// defaults file or $VELMORA_SETTINGS file is skipped and reported (they were named on purpose);
// a layer that is not a regular file of at most kMaxStoredFileBytes (store/ConfigDir.h), that cannot
// be read or parsed, that nests deeper than kMaxJsonDepth, or that is not an object, is skipped and
// reported. problems() holds one line per report, "<file>: <what was wrong>".
//
// Paths are dotted: "servers.live.rest". A segment indexes an object by key, or an array by a
// decimal index. "" is the whole document. Keys containing '.' cannot be addressed.
class Settings {
public:
  // An empty document ({}), no problems.
  Settings();

  static Settings Load(const std::filesystem::path &defaultsFile);
  // Merges `layers` in order. A null layer counts as empty; a layer that is not an object is
  // skipped and reported as "layer <index>: ...".
  static Settings FromLayers(std::vector<nlohmann::json> layers);

  // $VELMORA_CONFIG_DIR/settings.json when that variable is set and not empty; else
  // <folder of the running executable>/config/settings.json if that exists; else
  // VELMORA_SOURCE_DIR "/config/settings.json" when the build defines VELMORA_SOURCE_DIR;
  // else the executable-relative path (so a report names where it was looked for).
  static std::filesystem::path DefaultsFile();
  // UserConfigDir() / "settings.json"; empty when no home folder can be determined.
  static std::filesystem::path UserFile();

  // The value at `dottedPath` when it exists with the right type, else `def`. GetInt accepts
  // JSON integers within int range; GetDouble accepts any JSON number; GetBool only booleans;
  // GetString only strings (no conversions).
  std::string GetString(std::string_view dottedPath, std::string def = "") const;
  int GetInt(std::string_view dottedPath, int def = 0) const;
  double GetDouble(std::string_view dottedPath, double def = 0.0) const;
  bool GetBool(std::string_view dottedPath, bool def = false) const;
  // What the getters make of one value, for documents addressed another way: `def` when `v` is
  // null or of another type.
  static std::string StringValue(const nlohmann::json *v, std::string def);
  static int IntValue(const nlohmann::json *v, int def);
  static double DoubleValue(const nlohmann::json *v, double def);
  static bool BoolValue(const nlohmann::json *v, bool def);
  // True when a value (of any type, null included) exists at the path.
  bool Has(std::string_view dottedPath) const;
  // The value at the path, or nullptr. Valid as long as this Settings is.
  const nlohmann::json *Find(std::string_view dottedPath) const;
  const nlohmann::json &document() const { return document_; }
  std::vector<std::string> problems() const { return problems_; }

  // The process-wide settings; an empty document until SetCurrent() is called. Thread-safe.
  // References returned by Current() stay valid for the life of the process: SetCurrent()
  // keeps every earlier instance alive (settings are set a handful of times per run).
  static const Settings &Current();
  static void SetCurrent(Settings settings);

  // Where an address has paths joined onto it: a text at the path that does not end with "/" gets
  // one, so "https://host/api" and "https://host/api/" name the same base.
  void EndWithSlash(std::string_view dottedPath);

private:
  void AddLayer(const nlohmann::json &layer, const std::string &name);
  void MergeLayer(nlohmann::json &base, const nlohmann::json &layer, const std::string &path,
                  const std::string &name);
  void AddFile(const std::filesystem::path &file, bool reportMissing);

  nlohmann::json document_;
  std::vector<std::string> problems_;
};

} // namespace platform
