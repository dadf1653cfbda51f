#pragma once
// What a recycling scroll view asks of its data: how many rows exist now, and to fill one pooled
// row view with one data row. The count is asked on every scroll step, so it must be cheap.

class ICell;

class IRecyclableScrollRectDataSource {
public:
  virtual ~IRecyclableScrollRectDataSource() = default;

  virtual int GetItemCount() = 0;
  // `rowID` is the row view's place in the pool, not a data index.
  virtual void SetCell(ICell *cell, int dataID, int rowID) = 0;
};
