// Reads join acknowledgements from any text. A record that reads is written back and must read again to
// the same text, and its compact payloads go through the decoder.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "history/RollHistory.h"
#include "history/RollStats.h"
#include "history/ShooterStats.h"
#include "session/Acks.h"
#include "session/JsonParsing.h"
#include "session/WireJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char *>(data), size);
  const auto ack = velmora::wire::ParseRecord<Velmora::Type::TableJoinAck>(input);
  if (!ack)
    return 0;
  const std::string written = velmora::wire::ToJsonText(*ack);
  const auto again = velmora::wire::ParseRecord<Velmora::Type::TableJoinAck>(written);
  if (!again || velmora::wire::ToJsonText(*again) != written)
    std::abort();

  if (const auto rolls = JsonParsing::Program::ParseJson("rolls", ack->roll_history);
      rolls && !rolls->empty())
    (void)velmora::wire::ParseRecord<RollHistory>(*rolls);
  if (const auto cells = JsonParsing::Program::ParseJson("rolls", ack->roll_distribution);
      cells && !cells->empty())
    (void)velmora::wire::ParseRecord<RollStats_Main>(*cells);
  if (const auto shooters = JsonParsing::Program::ParseJson("shooters", ack->shooters);
      shooters && !shooters->empty())
    (void)velmora::wire::ParseRecord<ShooterStats>(*shooters);
  return 0;
}
