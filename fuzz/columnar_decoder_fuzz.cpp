// Feeds the columnar decoder whole payloads (JSON input) and bare record texts under a fixed map. Whatever
// it is given, it either refuses or writes JSON that a reader takes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "history/RollHistory.h"
#include "platform/core/JsonDepth.h"
#include "session/JsonParsing.h"
#include "session/WireJson.h"

namespace {

using velmora::wire::Json;

void Check(const std::optional<std::string> &text) {
  if (!text || text->empty())
    return;
  if (!Json::accept(*text))
    std::abort();
  (void)velmora::wire::ParseRecord<RollHistory>(*text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char *>(data), size);
  // As the socket client reads it: refused past the nesting bound.
  const Json payload = platform::ParseJsonBounded(input);
  if (!payload.is_discarded())
    Check(JsonParsing::Program::ParseJson("rolls", payload));

  static const Json kMap = Json::array(
      {"dice_one", "dice_two", "puck_number", "shooter_number", "roll_number", "bankroll_change", "color"});
  const auto rows = JsonParsing::Program::ParseRows("", kMap, input);
  if (rows) {
    if (!Json::accept("[" + *rows + "]"))
      std::abort();
  }
  return 0;
}
