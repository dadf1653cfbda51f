#pragma once
// Brings the board in line with the server's resolution of a roll, as a routine of the in-game manager
// beside the dice animation: the settled bets come down, each resolved bet gets the server's stake and
// result, the bankroll is set, the roll goes to the rolls tab, the don't side follows the puck, the
// come and don't-come travels are recorded and the town bets marked won; their progress follows 0.2 s
// and 0.4 s later. The chips are moved later by the chip effects, which read the results written here.

#include <string>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "session/GenericMessage.h"

class GameEvents : public platform::Component {
public:
  static inline GameEvents *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // Which town bets won in a result: town-all, down-town, up-town.
  struct TownFlags {
    bool all = false;
    bool down = false;
    bool up = false;
  };

  // The whole application; the two switches have no effect. The dice are the dice state's, set from
  // the result's roll before this starts.
  platform::Routine GetRoundResult(Velmora::Type::GenericMessageData result, bool beQuick,
                                   bool noWinAnimation);

  void Reset_Bets(Velmora::Type::GenericMessageData &result);
  TownFlags Result_Bets(Velmora::Type::GenericMessageData &result);
  void Puck_Bets(Velmora::Type::GenericMessageData &result);
  void New_Bets(const Velmora::Type::GenericMessageData &result);
  void TownBets(const Velmora::Type::GenericMessageData &result, TownFlags flags);

  // The box position of a number among the current layout's boxes; -1 when it has none.
  static int Get_BoardIndexBy(int number);
  // The same of a number written as text; text that is not a whole number counts as 0.
  static int Get_BoardIndexBy(const std::string &number);
  // The board's result type for a server type ("PASSLINE 6" is the pass line, "DONT PASS 6" don't pass).
  static std::string NormalisedType(const std::string &type);
  // Whether the puck is on after the roll of that total.
  static bool PuckAfterRoll(const Velmora::Type::GenericMessageData &result, int total);
  // A server amount a stake can take: finite and within the board's chip bound.
  static bool IsBoardAmount(double amount);

private:
  static int RolledTotal();
};
