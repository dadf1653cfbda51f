/*
 * Settles the dice values of a roll request and names the wire fields of the round and chat
 * payloads. The FIELDS macro is defined anew for each record and undefined right after, so a field
 * added to a struct must be added to its list here as well.
 */
#include "session/Requests.h"

#include <utility>

namespace Velmora::Type {

RollDice::RollDice(std::string table_id, std::string sync_id, int dice_one, int dice_two)
    : table_id(std::move(table_id)), sync_id(std::move(sync_id)) {
  // Dice 3 and 4 are kept, while 3 and 0 leave both members at their default 0. The parameters
  // hide the members of the same name, hence this->.
  if (dice_one != 0 && dice_two != 0) {
    this->dice_one = dice_one;
    this->dice_two = dice_two;
  }
}

#define FIELDS(F) F(table_id) F(sync_id)
VELMORA_WIRE_RECORD(GenericPlaceRequest, FIELDS)
#undef FIELDS

#define FIELDS(F) F(table_id) F(sync_id) F(full_call) F(full_roll)
VELMORA_WIRE_RECORD(GenericPlaceRequestNoMoreBets, FIELDS)
#undef FIELDS

#define FIELDS(F) F(table_id) F(sync_id) F(dice_one) F(dice_two)
VELMORA_WIRE_RECORD(RollDice, FIELDS)
#undef FIELDS

#define FIELDS(F) F(table_id) F(screen_name)
VELMORA_WIRE_RECORD(GenericKickUserRequest, FIELDS)
#undef FIELDS

#define FIELDS(F) F(table_id) F(to) F(message) F(jsonData) F(messageType)
VELMORA_WIRE_RECORD(GenericUserSendPrivateMessage, FIELDS)
#undef FIELDS

#define FIELDS(F) F(table_id) F(message) F(jsonData) F(messageType)
VELMORA_WIRE_RECORD(GenericUserSendTableMessage, FIELDS)
#undef FIELDS

} // namespace Velmora::Type
