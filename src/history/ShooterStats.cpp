/*
 * Ties the shooter records to their JSON field names and decodes a server page in two steps, first
 * the outer page, then the shooters payload held inside it.
 */
#include "history/ShooterStats.h"

#include "session/JsonParsing.h"

#define FIELDS(F) F(all) F(green_11) F(green_7) F(green_other) F(shooter_number) F(win_loss) F(ActualPasses)
VELMORA_WIRE_RECORD(ShooterStats_New, FIELDS)
#undef FIELDS

#define FIELDS(F) F(shooters)
VELMORA_WIRE_RECORD(ShooterStats, FIELDS)
#undef FIELDS

#define FIELDS(F) F(shooters) F(page_size) F(page_number)
VELMORA_WIRE_RECORD(ShooterStats_B, FIELDS)
#undef FIELDS

namespace shooter_stats {

float PassesFromServer(const ShooterStats_New &shooter, bool crapless) {
  // With green_other 5 and green_11 2, a crapless table gives 3 and any other table 5.
  return static_cast<float>(crapless ? shooter.green_other - shooter.green_11 : shooter.green_other);
}

ShooterStats ReadPage(const std::string &body) {
  const auto page = velmora::wire::ParseRecord<ShooterStats_B>(body);
  if (!page)
    return {};
  const std::optional<std::string> text = JsonParsing::Program::ParseJson("shooters", page->shooters);
  if (!text || text->empty())
    return {};
  if (auto stats = velmora::wire::ParseRecord<ShooterStats>(*text))
    return *stats;
  return {};
}

} // namespace shooter_stats
