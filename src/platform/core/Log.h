// The engine's log console: keeps the most recent lines (with their rich-text markup) for the in-game
// console and forwards each line to a sink, by default stderr with the markup stripped.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;

  bool operator==(const LogLine &) const = default;
};

using LogSink = std::function<void(LogLevel, const std::string &)>;

// Single-threaded, like the game. Safe to call from static destructors, and never throws.
class Debug {
public:
  static constexpr std::size_t kMaxLines = 2000;

  Debug() = delete;

  static void Log(std::string_view message) noexcept;
  static void LogWarning(std::string_view message) noexcept;
  static void LogError(std::string_view message) noexcept;

  // Oldest first; at most kMaxLines.
  static std::vector<LogLine> Lines();
  static void ClearLines() noexcept;

  // The sink sees the text with its markup. An empty function silences output (lines are still kept).
  // If the sink throws, the line goes to stderr instead and later lines still reach the sink.
  static void SetSink(LogSink sink) noexcept;
  static void ResetSink() noexcept;
};

// Removes <b> <i> <color=..> <size=..> <link=..> and their closing tags, and turns <br> into a newline;
// any other '<' (as in "a < b" or "<3") is ordinary text.
std::string StripRichText(std::string_view text);

} // namespace platform
