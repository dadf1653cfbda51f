#pragma once
// One pooled row view's cell and the data row it shows.

#include "ui/ICell.h"

struct CellHolder {
  ICell *cell = nullptr;
  int dataID = 0;
};
