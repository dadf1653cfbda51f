#include "platform/store/Preferences.h"

#include <sys/stat.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/JsonDepth.h"
#include "platform/core/Log.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/ConfigDir.h"

namespace platform {
namespace {

using json = nlohmann::json;

// --- UTF-8 -------------------------------------------------------------------------------------

// `s` with invalid UTF-8 sequences replaced by U+FFFD, exactly as the JSON writer would.
std::string ValidUtf8(std::string_view s) {
  bool ascii = true;
  for (unsigned char c : s) {
    if (c >= 0x80) {
      ascii = false;
      break;
    }
  }
  if (ascii)
    return std::string(s);
  json j = std::string(s);
  try {
    (void)j.dump();
    return std::string(s);
  } catch (const json::type_error &) {
  }
  return json::parse(j.dump(-1, ' ', false, json::error_handler_t::replace)).get<std::string>();
}

// --- Parsing that keeps what was complete -------------------------------------------------------

// A SAX handler building a DOM in which a value is attached to its parent only once it is
// complete (a scalar once read, an object or array at its closing bracket). When the input is
// cut short or broken, the top-level object then holds exactly the members that were read in
// full; a member whose value was cut (even a number that may have lost digits) is dropped.
class PartialDom {
public:
  bool null() { return Add(nullptr); }
  bool boolean(bool v) { return Add(v); }
  bool number_integer(json::number_integer_t v) { return Add(v); }
  bool number_unsigned(json::number_unsigned_t v) { return Add(v); }
  bool number_float(json::number_float_t v, const json::string_t &) { return Add(v); }
  bool string(json::string_t &v) { return Add(std::move(v)); }
  bool binary(json::binary_t &v) { return Add(json::binary(std::move(v))); }
  bool start_object(std::size_t) { return Enter(json::object()); }
  bool key(json::string_t &k) {
    stack_.back().key = std::move(k);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Enter(json::array()); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string &, const json::exception &) {
    failed_ = true;
    return false;
  }

  bool failed() const { return failed_; }
  bool too_deep() const { return tooDeep_; }
  bool duplicate_keys() const { return duplicate_; }
  // The document, or after a failure the outermost value with its complete members.
  json &result() { return stack_.empty() ? root_ : stack_.front().value; }

private:
  struct Open {
    json value;
    std::string key;
  };

  // Past the bound the parse stops, as at a syntax error: the complete members read so far stay.
  bool Enter(json container) {
    if (stack_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
      failed_ = tooDeep_ = true;
      return false;
    }
    stack_.push_back({std::move(container), {}});
    return true;
  }

  bool Add(json v) {
    if (stack_.empty()) {
      root_ = std::move(v);
      return true;
    }
    Open &top = stack_.back();
    if (top.value.is_object()) {
      if (top.value.contains(top.key))
        duplicate_ = true;
      top.value[top.key] = std::move(v);
    } else {
      top.value.push_back(std::move(v));
    }
    return true;
  }
  bool Close() {
    json done = std::move(stack_.back().value);
    stack_.pop_back();
    return Add(std::move(done));
  }

  std::vector<Open> stack_;
  json root_;
  bool failed_ = false;
  bool tooDeep_ = false;
  bool duplicate_ = false;
};

// --- Entry encoding ------------------------------------------------------------------------------

std::optional<float> DecodeFloat(const json &v) {
  if (v.is_string()) {
    const auto &s = v.get_ref<const std::string &>();
    if (s == "nan")
      return std::numeric_limits<float>::quiet_NaN();
    if (s == "inf")
      return std::numeric_limits<float>::infinity();
    if (s == "-inf")
      return -std::numeric_limits<float>::infinity();
    return std::nullopt;
  }
  if (!v.is_number())
    return std::nullopt;
  double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
    return std::nullopt;
  return static_cast<float>(d);
}

std::optional<int> DecodeInt(const json &v) {
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
      return std::nullopt;
    return static_cast<int>(u);
  }
  if (v.is_number_integer()) {
    auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
      return std::nullopt;
    }
    return static_cast<int>(i);
  }
  return std::nullopt;
}

json EncodeFloat(float f) {
  if (std::isnan(f))
    return "nan";
  if (std::isinf(f))
    return f > 0 ? "inf" : "-inf";
  // A double holds every float exactly and the writer prints doubles so they read back exactly.
  return static_cast<double>(f);
}

// --- File helpers --------------------------------------------------------------------------------

std::filesystem::path WithSuffix(const std::filesystem::path &p, std::string_view suffix) {
  std::filesystem::path out = p;
  out += std::string(suffix);
  return out;
}

bool Exists(const std::filesystem::path &p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 || errno != ENOENT;
}

bool SameValue(const std::variant<int, float, std::string> &a,
               const std::variant<int, float, std::string> &b) {
  if (a.index() != b.index())
    return false;
  if (const float *fa = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

} // namespace

// --- Preferences ---------------------------------------------------------------------------------

Preferences::Preferences(bool inMemory, std::filesystem::path file)
    : inMemory_(inMemory), file_(std::move(file)) {}

Preferences::~Preferences() = default;

std::unique_ptr<Preferences> Preferences::InMemory() {
  return std::unique_ptr<Preferences>(new Preferences(true, {}));
}

std::unique_ptr<Preferences> Preferences::OpenFile(std::filesystem::path file) {
  std::unique_ptr<Preferences> store(new Preferences(false, std::move(file)));
  store->Load();
  return store;
}

std::filesystem::path Preferences::DefaultFile() {
  auto dir = UserConfigDir();
  if (dir.empty())
    return {};
  return dir / "prefs.json";
}

void Preferences::Load() {
  if (file_.empty())
    return;
  ReadProblem problem;
  auto read = ReadStoredFile(file_, problem);
  if (!read) {
    // No file is a fresh start; a file we cannot read (a folder, a FIFO, an I/O error, one past the
    // size bound) must not be overwritten unseen.
    if (problem.missing)
      return;
    status_ = LoadStatus::Damaged;
    Report(problem.reason);
    return;
  }
  std::string bytes = std::move(*read);

  PartialDom dom;
  json::sax_parse(bytes, &dom, json::input_format_t::json, /*strict=*/true,
                  /*ignore_comments=*/false);
  std::string why;
  if (dom.too_deep())
    why = "is not valid JSON (" + JsonTooDeepReason() + ")";
  else if (dom.failed())
    why = "is not valid JSON";
  else if (dom.duplicate_keys())
    why = "holds a key twice";
  const json &root = dom.result();
  int wrong = 0;
  if (root.is_object()) {
    for (const auto &[key, entry] : root.items()) {
      std::optional<Value> value;
      if (entry.is_object() && entry.size() == 1) {
        auto member = entry.begin();
        const std::string &type = member.key();
        const json &v = member.value();
        if (type == "int") {
          if (auto i = DecodeInt(v))
            value = *i;
        } else if (type == "float") {
          if (auto f = DecodeFloat(v))
            value = *f;
        } else if (type == "string") {
          if (v.is_string())
            value = v.get<std::string>();
        }
      }
      if (value) {
        entries_.insert_or_assign(key, std::move(*value));
      } else {
        ++wrong;
      }
    }
  } else if (why.empty()) {
    why = "is not a JSON object";
  }
  if (why.empty() && wrong > 0)
    why = "holds " + std::to_string(wrong) + (wrong == 1 ? " entry" : " entries") + " of the wrong type";

  if (why.empty()) {
    status_ = LoadStatus::Loaded;
    return;
  }
  status_ = LoadStatus::Damaged;
  haveDamagedBytes_ = true;
  damagedBytes_ = std::move(bytes);
  Report(why);
}

// One line naming the file and what was wrong, never a value; the damaged file is copied aside now,
// so that it is kept even if the game stops before its first save.
void Preferences::Report(const std::string &why) {
  std::string line = "Preferences: " + file_.string() + " " + why + "; started with " +
                     std::to_string(entries_.size()) + (entries_.size() == 1 ? " entry" : " entries") +
                     " that could be read";
  std::string error;
  if (PreserveDamaged(error))
    line += damagedCopy_.empty() ? "" : "; the file as it was is kept as " + damagedCopy_.string();
  else
    line += "; it cannot be copied aside (" + error + "), so it will not be overwritten";
  Debug::LogWarning(line);
}

int Preferences::GetInt(std::string_view key, int def) const {
  auto it = entries_.find(key);
  if (it == entries_.end())
    return def;
  const int *v = std::get_if<int>(&it->second);
  return v != nullptr ? *v : def;
}

float Preferences::GetFloat(std::string_view key, float def) const {
  auto it = entries_.find(key);
  if (it == entries_.end())
    return def;
  const float *v = std::get_if<float>(&it->second);
  return v != nullptr ? *v : def;
}

std::string Preferences::GetString(std::string_view key, std::string def) const {
  auto it = entries_.find(key);
  if (it == entries_.end())
    return def;
  const std::string *v = std::get_if<std::string>(&it->second);
  return v != nullptr ? *v : def;
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, ValidUtf8(value)); }

void Preferences::Put(std::string_view rawKey, Value value) {
  std::string key = ValidUtf8(rawKey);
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    if (SameValue(it->second, value))
      return;
    it->second = std::move(value);
  } else {
    entries_.emplace(std::move(key), std::move(value));
  }
  MarkChanged();
}

bool Preferences::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void Preferences::DeleteKey(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end())
    return;
  entries_.erase(it);
  MarkChanged();
}

void Preferences::DeleteAll() {
  if (entries_.empty())
    return;
  entries_.clear();
  MarkChanged();
}

bool Preferences::Dirty() const { return dirty_; }

void Preferences::MarkChanged() {
  dirty_ = true;
  ++changes_;
}

LoadStatus Preferences::load_status() const { return status_; }

std::filesystem::path Preferences::damaged_copy() const { return damagedCopy_; }

bool Preferences::SaveIfDirty() {
  if (!Dirty())
    return true;
  if (failedAt_ == changes_)
    return false; // failed with these very changes; the next change tries again
  return Save();
}

bool Preferences::Save() {
  if (inMemory_) {
    dirty_ = false;
    return true;
  }
  if (file_.empty())
    return false;
  std::string error;
  if (!WriteFile(error)) {
    failedAt_ = changes_;
    Debug::LogWarning("Preferences: cannot save " + file_.string() + ": " + error);
    return false;
  }
  dirty_ = false;
  failedAt_.reset();
  return true;
}

// Copies the damaged file aside, once; true when nothing is left to lose.
bool Preferences::PreserveDamaged(std::string &error) {
  if (status_ != LoadStatus::Damaged || damagedPreserved_)
    return true;
  if (!haveDamagedBytes_ && !Exists(file_)) {
    damagedPreserved_ = true; // the unreadable file is gone: nothing left to destroy
    return true;
  }
  const auto base = WithSuffix(file_, ".damaged");
  for (int i = 0; i < 1000; ++i) {
    auto candidate = i == 0 ? base : WithSuffix(base, "." + std::to_string(i));
    if (Exists(candidate))
      continue; // never overwrite an earlier copy
    if (haveDamagedBytes_) {
      const int failed = WriteNewFile(candidate, damagedBytes_, 0600);
      if (failed == 0) {
        damagedCopy_ = candidate;
        damagedPreserved_ = true;
        std::string().swap(damagedBytes_);
        return true;
      }
      if (failed != EEXIST) {
        error = "cannot create " + candidate.string() + ": " + std::strerror(failed);
        return false;
      }
    } else {
      // Never read (unreadable then, or past the size bound): copied only when it is a regular file.
      std::error_code ec;
      if (!std::filesystem::is_regular_file(file_, ec)) {
        error = "it is not a regular file";
        return false;
      }
      if (std::filesystem::copy_file(file_, candidate, std::filesystem::copy_options::none, ec)) {
        damagedCopy_ = candidate;
        damagedPreserved_ = true;
        return true;
      }
      if (ec != std::errc::file_exists) {
        error = "cannot copy it to " + candidate.string() + ": " + ec.message();
        return false;
      }
    }
  }
  error = "every name for a copy is taken";
  return false;
}

bool Preferences::WriteFile(std::string &error) {
  std::filesystem::path folder = file_.parent_path();
  if (folder.empty())
    folder = ".";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot create " + folder.string() + ": " + ec.message();
    return false;
  }

  if (std::string why; !PreserveDamaged(why)) {
    error = "the damaged file " + why + ", so it is not replaced";
    return false;
  }

  json doc = json::object();
  for (const auto &[key, value] : entries_) {
    json entry = json::object();
    if (const int *i = std::get_if<int>(&value)) {
      entry["int"] = *i;
    } else if (const float *f = std::get_if<float>(&value)) {
      entry["float"] = EncodeFloat(*f);
    } else {
      entry["string"] = std::get<std::string>(value);
    }
    doc[key] = std::move(entry);
  }
  // Keys and strings are valid UTF-8 already; `replace` only guarantees this cannot throw.
  std::string text = doc.dump(2, ' ', false, json::error_handler_t::replace);
  text += '\n';

  return WriteFileAtomically(file_, text, error, 0644);
}

} // namespace platform
