/*
 * Lists, record by record, the fields that the wire macros handle for the server's
 * acknowledgements. A member added to a struct must be added to its list as well, or the macro
 * does not see it.
 */
#include "session/Acks.h"

namespace Velmora::Type {

// Kept defined to the end because the records derived from GenericAck repeat these inherited
// fields in their own lists.
#define ACK_FIELDS(F) F(success) F(message) F(user_id) F(table_id) F(sync_id)

VELMORA_WIRE_RECORD(GenericAck, ACK_FIELDS)

#define FIELDS(F)                                                                                            \
  ACK_FIELDS(F)                                                                                              \
  F(table)                                                                                                   \
  F(bankroll)                                                                                                \
  F(screen_name)                                                                                             \
  F(connected_players) F(roll_history) F(roll_distribution) F(shooters) F(rebuys) F(unresolved_bets) F(ts)   \
      F(lbw)
VELMORA_WIRE_RECORD(TableJoinAck, FIELDS)
#undef FIELDS

#define FIELDS(F) F(type) F(message)
VELMORA_WIRE_RECORD(MyBetErrorResponse, FIELDS)
#undef FIELDS

#define FIELDS(F) ACK_FIELDS(F) F(bets_accepted) F(bets_rejected) F(ts)
VELMORA_WIRE_RECORD(MyBetsDataAck, FIELDS)
#undef FIELDS

} // namespace Velmora::Type
