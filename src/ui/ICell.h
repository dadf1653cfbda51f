#pragma once
// The marker a row view's component carries, so a list's data source can find and fill the row.

class ICell {
public:
  virtual ~ICell() = default;
};
