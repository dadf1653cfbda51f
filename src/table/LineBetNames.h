#pragma once
// The board name of a bet the server or a history record spells its own way: the line bets carry the
// point ("PASSLINE 6", "DONT PASS 8") and don't pass is written without the apostrophe, while the board
// has one spot each ("PASSLINE", "PASS ODDS", "DON'T PASS", "DP ODDS"). Every other name is returned
// unchanged. Restored bets and round results both go through it, so a don't-pass odds bet, however it
// is spelt, never lands on the pass line's odds.

#include <string>

namespace LineBetNames {

std::string BoardName(const std::string &type);

} // namespace LineBetNames
