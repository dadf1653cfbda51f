#pragma once
// The hard and easy hop payouts of a table as "so many to one": a table quoting "for one" pays one less.

#include "session/Tables.h"

struct HopPayouts {
  float hard = 0;
  float easy = 0;

  static HopPayouts Of(const Tables &table) {
    const int off = table.payout_matrix_TO ? 0 : 1;
    return {static_cast<float>(table.hard_way - off), static_cast<float>(table.easy_way - off)};
  }
};
