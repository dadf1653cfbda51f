#pragma once
// The index of the bet spots by bet name: the current layout's spots, then the spots that belong to
// neither layout. Only the current layout is indexed, so a crapless name is unknown at a traditional
// table.

#include <map>
#include <string>
#include <vector>

#include "bets/TableTypeBets.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class ObjectDetails;

class MainBetsRules : public platform::Component {
public:
  TableTypeBets TraditionalTable;
  TableTypeBets CraplessTable;
  std::map<std::string, ObjectDetails *> OtherBets;
  TableTypeBets *CurrentType = &TraditionalTable;
  std::vector<platform::GameObject *> ToFindMyBets;

  void TakeDictionarysAndPutThenInOne();
  void SetTheTable();
  void AddBetsFromAList(TableTypeBets &layout);
  // None for a name neither the current layout nor the other bets hold; callers skip such bets.
  ObjectDetails *FindBets(const std::string &betName) const;
  // The current layout's spots followed by the other bets, for the dice manager's list.
  std::vector<ObjectDetails *> AllSpots() const;

private:
  static void Collect(platform::GameObject *root, std::map<std::string, ObjectDetails *> &into);
};
