#include "platform/core/Log.h"

#include <cstdio>
#include <deque>
#include <memory>

namespace platform {

namespace {

struct Console {
  std::deque<LogLine> lines;
  bool useStderr = true;
  std::shared_ptr<const LogSink> sink; // shared so a sink that replaces itself keeps running safely
  bool inSink = false;
};

Console &State() {
  // Never destroyed, so logging from static destructors at exit still has a console to write to.
  static Console *const console = new Console();
  return *console;
}

void WriteToStderr(LogLevel level, std::string_view text) noexcept {
  try {
    std::string line = level == LogLevel::Error ? "Error: " : level == LogLevel::Warning ? "Warning: " : "";
    line += StripRichText(text);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
  } catch (...) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
  }
}

class SinkGuard {
public:
  explicit SinkGuard(bool &flag) : flag_(flag) { flag_ = true; }
  ~SinkGuard() { flag_ = false; }
  SinkGuard(const SinkGuard &) = delete;
  SinkGuard &operator=(const SinkGuard &) = delete;

private:
  bool &flag_;
};

void Emit(LogLevel level, std::string_view message) noexcept {
  try {
    Console &console = State();
    console.lines.push_back(LogLine{level, std::string(message)});
    if (console.lines.size() > Debug::kMaxLines)
      console.lines.pop_front();
    const std::string &text = console.lines.back().text;
    // A sink that logs would otherwise recurse without end; its own lines go straight to stderr.
    if (console.useStderr || console.inSink) {
      WriteToStderr(level, text);
      return;
    }
    const std::shared_ptr<const LogSink> sink = console.sink;
    if (!sink || !*sink)
      return;
    // Copy, as the sink may log and push this line out of the deque.
    const std::string copy = text;
    SinkGuard guard(console.inSink);
    try {
      (*sink)(level, copy);
    } catch (...) {
      WriteToStderr(level, copy);
    }
  } catch (...) {
    WriteToStderr(level, message);
  }
}

bool StartsWith(std::string_view text, std::size_t at, std::string_view prefix) {
  return text.substr(at, prefix.size()) == prefix;
}

// Length of the markup tag starting at `at`, or 0 when the '<' there is ordinary text.
std::size_t TagLength(std::string_view text, std::size_t at) {
  static constexpr std::string_view kPlainTags[] = {"<b>",      "</b>",    "<i>",    "</i>",
                                                    "</color>", "</size>", "</link>"};
  static constexpr std::string_view kValueTags[] = {"<color=", "<size=", "<link="};
  for (std::string_view tag : kPlainTags) {
    if (StartsWith(text, at, tag))
      return tag.size();
  }
  for (std::string_view tag : kValueTags) {
    if (!StartsWith(text, at, tag))
      continue;
    const std::size_t close = text.find_first_of("<>", at + tag.size());
    if (close != std::string_view::npos && text[close] == '>' && close > at + tag.size())
      return close + 1 - at;
  }
  return 0;
}

} // namespace

void Debug::Log(std::string_view message) noexcept { Emit(LogLevel::Info, message); }

void Debug::LogWarning(std::string_view message) noexcept { Emit(LogLevel::Warning, message); }

void Debug::LogError(std::string_view message) noexcept { Emit(LogLevel::Error, message); }

std::vector<LogLine> Debug::Lines() {
  const Console &console = State();
  return std::vector<LogLine>(console.lines.begin(), console.lines.end());
}

void Debug::ClearLines() noexcept { State().lines.clear(); }

void Debug::SetSink(LogSink sink) noexcept {
  Console &console = State();
  try {
    console.sink = std::make_shared<const LogSink>(std::move(sink));
    console.useStderr = false;
  } catch (...) {
    // Out of memory: keep whatever sink was there rather than losing output.
  }
}

void Debug::ResetSink() noexcept {
  Console &console = State();
  console.sink.reset();
  console.useStderr = true;
}

std::string StripRichText(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      if (StartsWith(text, i, "<br>")) {
        plain += '\n';
        i += 4;
        continue;
      }
      if (const std::size_t length = TagLength(text, i); length > 0) {
        i += length;
        continue;
      }
    }
    plain += text[i++];
  }
  return plain;
}

} // namespace platform
