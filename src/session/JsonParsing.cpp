/*
 * Rewrites compact column text as JSON objects. ParseJson checks the payload and wraps what
 * ParseRows returns; ParseRows prepares the quoted keys once, splits the text into records and has
 * each one written column by column. Server text reaches the output only as a checked number or a
 * quoted string. A refusal travels up as an empty optional, so an empty string is still a valid
 * result.
 */
#include "session/JsonParsing.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace JsonParsing {

namespace {

using velmora::wire::Json;

// Just the four characters JSON counts as whitespace; std::isspace also takes vertical tab and
// form feed.
bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view s) {
  std::size_t i = 0;
  // Consumes a run of digits and tells whether there was at least one, which is what refuses "-",
  // "1." and "1e".
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < s.size() && IsDigit(s[i]))
      ++i;
    return i > start;
  };
  if (i < s.size() && s[i] == '-')
    ++i;
  // A leading 0 has to stand alone: "007" stops after its first 0, fails the length check at the
  // end and so stays text.
  if (i < s.size() && s[i] == '0')
    ++i;
  else if (!digits())
    return false;
  if (i < s.size() && s[i] == '.') {
    ++i;
    if (!digits())
      return false;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
      ++i;
    if (!digits())
      return false;
  }
  return i == s.size();
}

std::string_view TrimJsonSpace(std::string_view s) {
  while (!s.empty() && IsJsonSpace(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && IsJsonSpace(s.back()))
    s.remove_suffix(1);
  return s;
}

// Plain ASCII is copied straight between quotes. The loop reads unsigned chars, because with a
// signed char the bytes from 0x80 up would be negative and count as control characters.
void AppendQuoted(std::string &out, std::string_view text) {
  bool plain = true;
  for (unsigned char c : text)
    if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') {
      plain = false;
      break;
    }
  if (plain) {
    out += '"';
    out += text;
    out += '"';
    return;
  }
  // Escapes, and replaces bytes that are not UTF-8 so the text stays JSON.
  out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Only an exponent or a very long run of digits can take a number beyond what a reader holds.
bool IsFinite(std::string_view number) {
  // Without an exponent, fewer than 300 characters stay below the largest double, about 1.8e308,
  // so no conversion is needed.
  if (number.size() < 300 && number.find_first_of("eE") == std::string_view::npos)
    return true;
  // strtod needs a terminated string, hence the copy. "1e999" becomes infinity and is refused;
  // "1e-999" underflows to a finite value and stays a number.
  return std::isfinite(std::strtod(std::string(number).c_str(), nullptr));
}

// A number stays a number only when a reader takes it as a finite one; anything else becomes text.
void AppendValue(std::string &out, std::string_view value) {
  const std::string_view t = TrimJsonSpace(value);
  if (IsJsonNumber(t) && IsFinite(t)) {
    out += t;
    return;
  }
  // Quotes the untrimmed value: " 7 " is written as 7, but " a " keeps its spaces.
  AppendQuoted(out, value);
}

// The keys of a flat column map, each written once as `"name": `, or nothing for any other map.
std::optional<std::vector<std::string>> ColumnKeys(const Json &map) {
  if (!map.is_array() || map.size() < 2)
    return std::nullopt;
  std::vector<std::string> keys;
  keys.reserve(map.size());
  for (const Json &name : map) {
    if (!name.is_string())
      return std::nullopt;
    std::string key;
    AppendQuoted(key, name.get_ref<const std::string &>());
    key += ": ";
    keys.push_back(std::move(key));
  }
  return keys;
}

// Records are split at the commas outside square brackets.
template <class Fn> void ForEachRecord(std::string_view records, Fn &&fn) {
  // Depth keeps commas inside brackets: "1|[2,3],4|5" gives "1|[2,3]" and "4|5". A stray "]" at
  // depth 0 is ignored, and after an unclosed "[" the rest is one record.
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const char c = records[i];
    if (c == '[')
      ++depth;
    else if (c == ']' && depth > 0)
      --depth;
    else if (c == ',' && depth == 0) {
      fn(records.substr(start, i - start));
      start = i + 1;
    }
  }
  // The last record has no comma after it. Empty input also arrives here, as one empty record.
  fn(records.substr(start));
}

// The positions of the record's first "[" and its last "]", when it has such a pair.
std::optional<std::pair<std::size_t, std::size_t>> BracketedPart(std::string_view record) {
  const std::size_t open = record.find('[');
  if (open == std::string_view::npos)
    return std::nullopt;
  const std::size_t close = record.rfind(']');
  if (close == std::string_view::npos || close < open)
    return std::nullopt;
  return std::make_pair(open, close);
}

// Columns are split at the "|" outside the record's bracketed part.
template <class Fn> void ForEachColumn(std::string_view record, Fn &&fn) {
  // "1|[2|3]|4" gives "1", "[2|3]" and "4". The bracketed part runs from the first "[" to the last
  // "]", so "[1]|[2]" is a single column.
  const auto inner = BracketedPart(record);
  std::size_t start = 0;
  for (std::size_t i = 0; i < record.size(); ++i) {
    if (inner && i > inner->first && i < inner->second)
      continue;
    if (record[i] == Program::DelimiterColumn) {
      fn(record.substr(start, i - start));
      start = i + 1;
    }
  }
  fn(record.substr(start));
}

// Writes one record as an object. With the names a, b and c, "1||x" becomes { "a": 1,"c": "x" }.
// On false the output holds a partial object, which the caller has to discard.
bool AppendRecord(std::string &out, const std::vector<std::string> &keys, std::string_view record) {
  out += "{ ";
  bool ok = true, first = true;
  std::size_t i = 0;
  ForEachColumn(record, [&](std::string_view column) {
    // Counted before the empty check, so an empty column still uses up its name.
    const std::size_t index = i++;
    if (!ok || column.empty())
      return;
    // Empty columns have already returned, so a trailing "|" past the last name is accepted; only
    // a value there refuses the record.
    if (index >= keys.size()) {
      ok = false;
      return;
    }
    if (!first)
      out += ',';
    first = false;
    out += keys[index];
    AppendValue(out, column);
  });
  out += " }";
  return ok;
}

} // namespace

std::optional<std::string> Program::ParseJson(std::string_view parentName, const Json &payload) {
  if (payload.is_null())
    return std::string();
  if (!payload.is_object())
    return std::nullopt;
  const auto v = payload.find("v");
  if (v == payload.end() || !v->is_string())
    return std::nullopt;
  const auto m = payload.find("m");
  if (m == payload.end())
    return std::nullopt;
  const auto rows = ParseRows("", *m, v->get_ref<const std::string &>());
  // Tests the optional, not the text: an empty `v` passes and gives a list with no records.
  if (!rows)
    return std::nullopt;
  std::string out = "{";
  AppendQuoted(out, parentName);
  out += ": [";
  out += *rows;
  out += "]}";
  return out;
}

std::optional<std::string> Program::ParseRows(std::string_view, const Json &map, std::string_view records) {
  const auto keys = ColumnKeys(map);
  if (!keys)
    return std::nullopt;
  std::string out;
  // Only a capacity estimate, since the key names are repeated in each record.
  out.reserve(records.size() * 4);
  bool ok = true;
  ForEachRecord(records, [&](std::string_view record) {
    if (!ok || record.empty())
      return;
    // A written record is never empty text, so non-empty output means a comma is due. Skipped
    // empty records add none.
    if (!out.empty())
      out += ',';
    ok = AppendRecord(out, *keys, record);
  });
  if (!ok)
    return std::nullopt;
  return out;
}

std::vector<std::string> Program::ParseColumnsOld(std::string_view record) {
  std::vector<std::string> columns;
  // Each column is copied, so the result does not depend on the record's buffer.
  ForEachColumn(record, [&columns](std::string_view column) { columns.emplace_back(column); });
  return columns;
}

// "a[1[2]3]b" gives "1[2]3". "[]" gives the same empty text as a record without brackets.
std::string Program::FindInnerArray(std::string_view record) {
  const auto inner = BracketedPart(record);
  if (!inner)
    return "";
  return std::string(record.substr(inner->first + 1, inner->second - inner->first - 1));
}

#define FIELDS(F) F(m) F(v)
VELMORA_WIRE_RECORD(Root, FIELDS)
#undef FIELDS

} // namespace JsonParsing

// Kept at global scope, where RootParsing is declared. Its `m` is a list, while the `m` of Root is
// a single JSON value.
#define FIELDS(F) F(m) F(v)
VELMORA_WIRE_RECORD(RootParsing, FIELDS)
#undef FIELDS
