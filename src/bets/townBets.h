#pragma once
// Applies what the server reports about the three town bets: wins, restored stakes, spots locked
// while a town round runs, and taking all three down when the round is over.

#include <optional>

#include "platform/scene/Component.h"
#include "session/TownBets.h"

class ObjectDetails;

class townBets : public platform::Component {
public:
  static inline townBets *ins = nullptr;

  void Awake() override;

  // The spots are the table screen's; any of them may be missing.
  ObjectDetails *townAll() const;
  ObjectDetails *upTown() const;
  ObjectDetails *downTown() const;

  // The server reports that one town bet won.
  virtual void SetAllTown();
  virtual void SetUpTown();
  virtual void SetDownTOwn();
  // Brings one town spot to the server's stake; a won spot keeps what it shows.
  virtual void SetUpTown(ObjectDetails *spot, int amount, bool contracted);
  virtual void checkEveryWin(const std::optional<Velmora::Type::TownBets> &record);
  virtual void TownBetsSetIt(const std::optional<Velmora::Type::TownBets> &record);
  virtual void LoseBetUpTown(ObjectDetails *spot);
  virtual void LoseAllTown();

private:
  static void Won(ObjectDetails *spot);
  void TakeAllDown();
};
