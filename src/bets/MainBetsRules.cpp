/*
 * Collects the bet spots below the scene roots into maps by name and answers lookups from them.
 * TakeDictionarysAndPutThenInOne refills the shared map and the current layout's map; FindBets and
 * AllSpots read what the last pass left, so a newly chosen CurrentType needs another pass to index
 * its spots.
 */
#include "bets/MainBetsRules.h"

#include "bets/ObjectDetails.h"
#include "platform/core/Log.h"

void MainBetsRules::TakeDictionarysAndPutThenInOne() {
  OtherBets.clear();
  SetTheTable();
}

// Does not empty OtherBets itself: run again without the clear, it keeps the spots already held
// and warns about each repeated name.
void MainBetsRules::SetTheTable() {
  for (auto *root : ToFindMyBets)
    Collect(root, OtherBets);
  if (CurrentType != nullptr)
    AddBetsFromAList(*CurrentType);
}

void MainBetsRules::AddBetsFromAList(TableTypeBets &layout) {
  layout.CurrentsBetsINTable.clear();
  Collect(layout.Parent, layout.CurrentsBetsINTable);
}

void MainBetsRules::Collect(platform::GameObject *root, std::map<std::string, ObjectDetails *> &into) {
  if (root == nullptr)
    return;
  std::vector<ObjectDetails *> spots;
  root->GetComponentsInChildren<ObjectDetails>(spots, true);
  for (auto *spot : spots) {
    // Each name stands once on a layout; a second spot of the same name would hide the first.
    if (!into.emplace(spot->BetName, spot).second)
      platform::Debug::LogWarning("Bet board: a second spot named " + spot->BetName + " is left out");
  }
}

ObjectDetails *MainBetsRules::FindBets(const std::string &betName) const {
  // The layout is asked first, so its spot wins over one of the same name among the other bets.
  if (CurrentType != nullptr) {
    if (auto it = CurrentType->CurrentsBetsINTable.find(betName);
        it != CurrentType->CurrentsBetsINTable.end())
      return it->second;
  }
  if (auto it = OtherBets.find(betName); it != OtherBets.end())
    return it->second;
  return nullptr;
}

// Each part comes out in name order, as the maps keep it, and a name held by both parts gives two
// entries.
std::vector<ObjectDetails *> MainBetsRules::AllSpots() const {
  std::vector<ObjectDetails *> all;
  if (CurrentType != nullptr)
    for (const auto &[name, spot] : CurrentType->CurrentsBetsINTable)
      all.push_back(spot);
  for (const auto &[name, spot] : OtherBets)
    all.push_back(spot);
  return all;
}
