/*
 * Formats protocol events as log lines and hands them to a replaceable sink or the console. The
 * public log methods test IsOn first, then build their text and pass it to Write, the one place
 * where a line is masked and delivered. Masking is a single scan over the text that finds a quoted
 * key, a colon and a value, so it also works on lines that are only partly JSON.
 */
#include "session/ProtocolLog.h"

#include <array>
#include <utility>

#include "platform/core/Log.h"

namespace Velmora {

namespace {

constexpr std::string_view kMask = "***";
constexpr std::array<std::string_view, 2> kSecretKeys = {"token", "join_code"};

// A static inside the function is created on first use, so a sink can be set even while other
// files' globals are still being initialised.
Debug::Sink &CurrentSink() {
  static Debug::Sink sink;
  return sink;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Length of a quote at `at`: 1 for ", 2 for \" (a quote inside quoted JSON), 0 for none.
std::size_t QuoteAt(std::string_view s, std::size_t at) {
  if (at < s.size() && s[at] == '"')
    return 1;
  if (at + 1 < s.size() && s[at] == '\\' && s[at + 1] == '"')
    return 2;
  return 0;
}

// End of the value starting at `at` (just past it), for a value quoted by a quote of length `quote`
// or a bare one (number, literal).
std::size_t ValueEnd(std::string_view s, std::size_t at, std::size_t quote) {
  if (quote == 1) {
    // The character after a backslash is skipped, so the inner quote in "a\"b" does not end the
    // value.
    for (std::size_t i = at + 1; i < s.size(); ++i) {
      if (s[i] == '\\')
        ++i;
      else if (s[i] == '"')
        return i + 1;
    }
    // A value with no closing quote, as in a cut-off line, runs to the end, so the whole rest is
    // masked.
    return s.size();
  }
  if (quote == 2) {
    for (std::size_t i = at + 2; i + 1 < s.size(); ++i) {
      if (s[i] == '\\' && s[i + 1] == '"')
        return i + 2;
      if (s[i] == '\\' && s[i + 1] == '\\')
        ++i;
    }
    return s.size();
  }
  std::size_t i = at;
  // A backslash ends a bare value too, because inside quoted JSON it can begin an escaped quote or
  // line break.
  while (i < s.size() && s[i] != ',' && s[i] != '}' && s[i] != ']' && !IsSpace(s[i]) && s[i] != '\\')
    ++i;
  return i;
}

} // namespace

void Debug::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
void Debug::ResetSink() { CurrentSink() = nullptr; }

// Text before copied is already in out, either as it was or masked. For {"token":"abc","x":1} the
// key's quote is at 1, the colon at 8 and the value spans 9 to 13, so end is 14: out gets
// {"token": and "***", and the scan goes on at the comma.
std::string Debug::Redact(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t copied = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const std::size_t open = QuoteAt(s, i);
    if (open == 0)
      continue;
    for (std::string_view key : kSecretKeys) {
      const std::size_t key_at = i + open;
      // QuoteAt reports only quotes that lie wholly inside the line, so key_at is at most s.size()
      // and substr cannot throw.
      if (s.substr(key_at, key.size()) != key)
        continue;
      // The closing quote must directly follow the key and be of the same kind as the opening one,
      // so "token_id" does not match "token".
      const std::size_t close = QuoteAt(s, key_at + key.size());
      if (close != open)
        continue;
      std::size_t p = key_at + key.size() + close;
      while (p < s.size() && IsSpace(s[p]))
        ++p;
      if (p >= s.size() || s[p] != ':')
        continue;
      ++p;
      while (p < s.size() && IsSpace(s[p]))
        ++p;
      const std::size_t value_quote = QuoteAt(s, p);
      const std::size_t end = ValueEnd(s, p, value_quote);
      // Nothing follows the colon that could be masked, so the text stays as it is.
      if (end == p)
        continue;
      out.append(s.substr(copied, p - copied));
      // The mask takes the value's own kind of quote, which keeps nested JSON well formed; a bare
      // 123 becomes "***" in plain quotes.
      const std::string_view q = value_quote == 2 ? "\\\"" : "\"";
      out.append(q).append(kMask).append(q);
      copied = end;
      // The loop's ++i then lands on end, the first character after the value.
      i = end - 1;
      break;
    }
  }
  out.append(s.substr(copied));
  return out;
}

void Debug::Write(const std::string &line) {
  // Masking comes before the choice of target, so the sink and the console get the same masked
  // text.
  const std::string safe = Redact(line);
  const Sink &sink = CurrentSink();
  if (sink) {
    try {
      sink(safe);
      return;
    } catch (...) {
      // A failing sink must not take the game down; the line still reaches the console.
    }
  }
  platform::Debug::Log(safe);
}

void Debug::IncomingMessage(std::string_view channel, std::string_view msg, std::string_view ack) {
  if (!IsOn)
    return;
  Write("<b><size=15><color=aqua><<<<< [" + std::string(msg) + "]" + std::string(channel) +
        "</color></size></b> : <color=lightblue>" + std::string(ack) + "</color>");
}

void Debug::EventMessage(std::string_view channel, std::string_view msg, std::string_view ack) {
  if (!IsOn)
    return;
  Write("<b><size=15>EVENT[<size=14><color=#ccccccff>" + std::string(channel) +
        "</color></size>] <color=lime>" + std::string(msg) + "</color></size></b> : <color=lightblue>" +
        std::string(ack) + "</color>");
}

void Debug::AckMessage(std::string_view msg, std::string_view ack) {
  if (!IsOn)
    return;
  Write("<b><size=15>ACK : <color=orange>" + std::string(msg) + "</color></size></b> : <color=lightblue>" +
        std::string(ack) + "</color>");
}

void Debug::Error(std::string_view msg, std::string_view ack) {
  if (!IsOn)
    return;
  Write("<b><size=15>ERROR : <color=red>" + std::string(msg) + "</color></size></b> : <color=yellow>" +
        std::string(ack) + "</color>");
}

void Debug::Print(std::string_view msg, std::string_view) {
  if (!IsOn)
    return;
  Write(std::string(msg));
}

void Debug::LogError(std::string_view message) {
  if (!IsOn)
    return;
  Write(std::string(message));
}

void Debug::Error(std::string_view message) {
  if (!IsOn)
    return;
  Write(std::string(message));
}

} // namespace Velmora
