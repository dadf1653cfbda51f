/*
 * Turns the coin history into rows of a recycled list. Showing the component opens the lazy list
 * and asks the wallet for the history; ReadEntries turns a reply's data into entries, and OpenThis
 * stores them and builds or refreshes the rows. The lazy list then calls back for the row count
 * and for each cell to fill, so PurchaseHis is the one source for both.
 */
#include "lobby/CoinManager_List.h"

#include "lobby/CoinManager.h"
#include "lobby/CoinManager_UI_PurchaseHistory.h"

void CoinManager_List::Awake() {
  LazyLoad.MainController = this;
  LazyLoad.Set_It([this](ICell *cell, int dataID, int rowID) { Spawn_CoinCell(cell, dataID, rowID); },
                  [this] { return Get_TotalRows(); });
}

void CoinManager_List::OnEnable() {
  LazyLoad.Open();
  CoinManager *wallet = Manager != nullptr ? Manager : CoinManager::ins;
  if (wallet != nullptr)
    wallet->GetPurchaseandTransferHistory();
}

void CoinManager_List::OnDisable() { LazyLoad.Close(); }

void CoinManager_List::OpenThis(std::vector<DataPurchase> entries, bool toTop) {
  PurchaseHis = std::move(entries);
  // A resolution change that came while the list was hidden also lands here and forces a full
  // rebuild instead of a refresh.
  if (!built_ || ResetListOnResolutionUpdate) {
    ResetListOnResolutionUpdate = false;
    built_ = true;
    LazyLoad.Reset_List(Prefab, true);
    return;
  }
  LazyLoad.Refresh_List(toTop, false);
}

void CoinManager_List::Spawn_CoinCell(ICell *row, int dataID, int /*rowID*/) {
  auto *view = dynamic_cast<CoinManager_UI_PurchaseHistory *>(row);
  // A new reply can shorten PurchaseHis, so the index is checked against the current entries
  // before it is used.
  if (view != nullptr && dataID >= 0 && dataID < Get_TotalRows())
    view->SetPrefabUI(PurchaseHis[static_cast<std::size_t>(dataID)], dataID);
}

void CoinManager_List::RefreshListOnResolutionUpdate() {
  if (!LazyLoad._recyclableScrollRect)
    return;
  // The flag survives only while the object is inactive; an active list rebuilds at once, provided
  // its rows were built before.
  ResetListOnResolutionUpdate = true;
  if (gameObject()->activeInHierarchy()) {
    ResetListOnResolutionUpdate = false;
    if (built_)
      LazyLoad.Reset_List(Prefab, true);
  }
}

std::vector<DataPurchase> CoinManager_List::ReadEntries(const nlohmann::json &data) {
  std::vector<DataPurchase> out;
  if (!data.is_array())
    return out;
  for (const auto &e : data) {
    if (!e.is_object())
      continue;
    DataPurchase entry;
    bool readable = true;
    auto text = [&](const char *key, std::string &into) {
      if (!e.contains(key))
        return;
      if (e[key].is_string())
        into = e[key].get<std::string>();
      else
        readable = false;
    };
    text("type", entry.type);
    text("adate", entry.adate);
    text("action", entry.action);
    text("ccamt", entry.ccamt);
    text("cost", entry.cost);
    text("adesc", entry.adesc);
    text("ccbalance", entry.ccbalance);
    if (e.contains("id")) {
      // The bound keeps the value within an int: 2000000000 is taken, 2500000000 drops the whole
      // entry.
      if (e["id"].is_number_integer() && e["id"].get<long long>() <= 2'000'000'000 &&
          e["id"].get<long long>() >= -2'000'000'000)
        entry.id = e["id"].get<int>();
      else
        readable = false;
    }
    if (readable)
      out.push_back(std::move(entry));
  }
  return out;
}
