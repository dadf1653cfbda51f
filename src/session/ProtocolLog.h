#pragma once
// The socket protocol log: received events, acknowledgements and a few round notes, formatted with
// rich-text markup for the engine's log console. Every line is gated by IsOn, which is off; while it is
// off nothing is formatted or written. Session tokens and join codes are masked in every line.

#include <functional>
#include <string>
#include <string_view>

namespace Velmora {

class Debug {
public:
  using Sink = std::function<void(const std::string &line)>;

  Debug() = delete;

  static inline bool IsOn = false;

  // Lines go to the engine's log console unless a sink is set; an empty sink restores that.
  static void SetSink(Sink sink);
  static void ResetSink();

  static void IncomingMessage(std::string_view channel, std::string_view msg, std::string_view ack);
  static void EventMessage(std::string_view channel, std::string_view msg, std::string_view ack);
  static void AckMessage(std::string_view msg, std::string_view ack);
  static void Error(std::string_view msg, std::string_view ack);
  // Only msg is written; sec is dropped.
  static void Print(std::string_view msg, std::string_view sec);
  // Written unchanged as an ordinary line, not as an error.
  static void LogError(std::string_view message);
  static void Error(std::string_view message);

  // The line with the values of every "token" and "join_code" key masked, also inside JSON that is
  // itself quoted in a JSON string.
  static std::string Redact(std::string_view line);

private:
  static void Write(const std::string &line);
};

} // namespace Velmora
