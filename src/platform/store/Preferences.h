#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// How a file-backed store found its file when it was opened.
enum class LoadStatus {
  Fresh,   // no file (or an in-memory store)
  Loaded,  // the file was read completely
  Damaged, // the file exists but could not be read or parsed completely; see Preferences
};

// One store of typed key-value preferences ("player prefs").
//
// A key holds one value of one type (int, float or string) at a time; setting a key with another
// type replaces the old value, and reading a key with another type's getter returns the default.
//
// File format (OpenFile): a JSON object mapping each key to an object with exactly one member,
// "int" (a JSON integer in int range), "float" (a JSON number, or "nan", "inf", "-inf" for the
// non-finite values, which JSON cannot express) or "string", e.g. {"StickCalls": {"int": 2}}.
// Floats are written so that they read back bit-exactly (NaN payloads excepted).
// Keys and strings must be UTF-8: invalid sequences are replaced with U+FFFD when set, so what
// is read now is what is read after a restart.
//
// Saving is atomic: the document is written to "<file>.tmp" in the same folder, flushed and
// fsync'ed, renamed over the file, and the folder is fsync'ed; a crash at any point leaves
// either the previous or the new file. Missing parent folders are created. A temp file left by
// an interrupted save is ignored on load and replaced/removed by the next save.
//
// A damaged file (unparseable, truncated, nested deeper than kMaxJsonDepth, wrong-typed or malformed
// entries, unreadable, not a regular file, larger than kMaxStoredFileBytes) never throws: the store
// starts with every entry that could be read in full, load_status() reports Damaged, the load logs
// one warning naming the file and what was wrong (never a value), and copies the file as it was read
// to "<file>.damaged" (or "<file>.damaged.1", ".2", ... if earlier copies exist, so none is
// overwritten) at once. If that copy cannot be made, Save() tries it again and fails rather than
// overwrite the player's file.
//
// Saving onto anything but a regular file (a symbolic link, a FIFO, a device) is refused. Every
// failed save is logged with its reason.
class Preferences {
public:
  ~Preferences();
  Preferences(const Preferences &) = delete;
  Preferences &operator=(const Preferences &) = delete;

  // A store that never touches disk; Save() always succeeds.
  static std::unique_ptr<Preferences> InMemory();
  // A store backed by `file`, loaded now. Never throws for file problems (see load_status()).
  // An empty path gives a store that cannot save (Save() returns false).
  static std::unique_ptr<Preferences> OpenFile(std::filesystem::path file);
  // $XDG_CONFIG_HOME/velmora/prefs.json, or $HOME/.config/velmora/prefs.json (see
  // UserConfigDir()); empty when no home folder can be determined.
  static std::filesystem::path DefaultFile();

  int GetInt(std::string_view key, int def = 0) const;
  void SetInt(std::string_view key, int value);
  float GetFloat(std::string_view key, float def = 0.0f) const;
  void SetFloat(std::string_view key, float value);
  std::string GetString(std::string_view key, std::string def = "") const;
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the store (in-memory: does nothing) and clears Dirty() on success. Returns false
  // when the save did not complete; the file then holds the previous content (or, when only
  // the final folder sync failed, the new content), never a mix, and Dirty() stays true.
  // A Damaged store whose file could not be copied aside refuses to save (returns false).
  bool Save();
  // Save() when Dirty(); true when there was nothing to save. After a failed save it waits for the
  // next change before trying again (returning false meanwhile), so a store saved every frame does
  // not retry and log a failure sixty times a second. Save() always tries.
  bool SaveIfDirty();
  // True when the store has changes not yet saved. Setting a key to the value it already
  // holds (bit-exact for floats) is not a change.
  bool Dirty() const;

  LoadStatus load_status() const;
  // The backing file; empty for an in-memory store.
  const std::filesystem::path &file() const { return file_; }
  // Where the damaged file was copied; empty until that happened.
  std::filesystem::path damaged_copy() const;

private:
  using Value = std::variant<int, float, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;

  Preferences(bool inMemory, std::filesystem::path file);
  void Load();
  void Put(std::string_view key, Value value);
  void MarkChanged();
  void Report(const std::string &why);
  bool PreserveDamaged(std::string &error);
  bool WriteFile(std::string &error);

  const bool inMemory_;
  const std::filesystem::path file_;
  Entries entries_;
  bool dirty_ = false;
  // Counts changes; a failed save remembers the count it failed with.
  std::uint64_t changes_ = 0;
  std::optional<std::uint64_t> failedAt_;
  LoadStatus status_ = LoadStatus::Fresh;
  // Damaged only: the bytes read at load (if the file could be read at all) and whether they
  // have been copied aside yet.
  bool haveDamagedBytes_ = false;
  bool damagedPreserved_ = false;
  std::string damagedBytes_;
  std::filesystem::path damagedCopy_;
};

} // namespace platform
