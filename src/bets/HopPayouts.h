#pragma once
// The hard and easy hop payouts of a table as "so many to one": a table quoting "for one" pays one less.

#include <algorithm>

#include "session/Tables.h"

struct HopPayouts {
  float hard = 0;
  float easy = 0;

  static HopPayouts Of(const Tables &table) {
    // A record quoting a payout "for one" of 0 or less pays nothing rather than turning a win into a
    // loss; the least int is clamped before the one comes off.
    const int off = table.payout_matrix_TO ? 0 : 1;
    return {static_cast<float>(std::max(table.hard_way, off) - off),
            static_cast<float>(std::max(table.easy_way, off) - off)};
  }
};
