#pragma once
// The wallet's history list: one row per entry of the credit-coin service's history, newest as the
// service sends them, paged through the lazy list. It asks the wallet for the history each time it
// shows, and rebuilds its rows after a resolution change.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/Component.h"
#include "ui/CellPrototype.h"
#include "ui/LazyLoadScrollList.h"

class CoinManager;

// One history entry; the texts are shown as the service writes them.
struct DataPurchase {
  std::string type, adate, action, ccamt, cost, adesc, ccbalance;
  // The entry's receipt or message; 0 or less when it has none.
  int id = 0;
};

class CoinManager_List : public platform::Component {
public:
  LazyLoadScrollList LazyLoad;
  CoinManager *Manager = nullptr;
  CellPrototype Prefab;
  bool ResetListOnResolutionUpdate = false;
  std::vector<DataPurchase> PurchaseHis;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OpenThis(std::vector<DataPurchase> entries, bool toTop);
  void Spawn_CoinCell(ICell *row, int dataID, int rowID);
  int Get_TotalRows() const { return static_cast<int>(PurchaseHis.size()); }
  virtual void RefreshListOnResolutionUpdate();

  // The entries of a history reply's `data` list; an entry that is not an object, or whose fields
  // have other types, is left out.
  static std::vector<DataPurchase> ReadEntries(const nlohmann::json &data);

private:
  // The rows have been built once; later replies refresh them in place.
  bool built_ = false;
};
