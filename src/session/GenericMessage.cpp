/*
 * Gives the server's event envelope and its data their JSON form, with one field list each.
 */
#include "session/GenericMessage.h"

namespace Velmora::Type {

// The raw server bets arrive in bets_unparsedResult and bets_unparseNew; bets_result and bets_new
// are listed as well, although the client fills those two itself.
#define FIELDS(F)                                                                                            \
  F(async_id)                                                                                                \
  F(sync_id)                                                                                                 \
  F(user_id)                                                                                                 \
  F(table_id) F(message_id) F(screen_name) F(is_liveTable) F(bankroll) F(bankroll_change) F(roll)            \
      F(bets_result) F(bets_new) F(bets_unparsedResult) F(bets_unparseNew) F(town_bets) F(full_call)         \
          F(full_roll) F(ts) F(message) F(jsonData) F(messageType) F(from)
VELMORA_WIRE_RECORD(GenericMessageData, FIELDS)
#undef FIELDS

#define FIELDS(F) F(a) F(d) F(ts)
VELMORA_WIRE_RECORD(GenericMessage, FIELDS)
#undef FIELDS

} // namespace Velmora::Type
