#pragma once
// The dice and board state of a table. So far only what the server link and the bet board use; the rest
// of the dice state comes with round play.

#include <map>
#include <string>
#include <vector>

#include "history/PlayersHistoryAPI.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "session/MyBets.h"

class MainBetsRules;
class ObjectDetails;

class DiceManager : public platform::Component {
public:
  static inline DiceManager *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  Velmora::Type::MyBets MyBets;
  // Every spot of the current layout, then the other bets.
  std::vector<ObjectDetails *> objs;
  // The spots that hold a bet now.
  std::vector<ObjectDetails *> BetsActivated;
  int UserLastRoundBetsCount = 0;
  // The manual roll picker's two dice (0 when not picked).
  int number = 0;
  int number1 = 0;

  // The bet board's index and the point under the puck (0 while the puck is off).
  MainBetsRules *mainBets = nullptr;
  int PuckNumber = 0;
  // Set while the manual-roll screen is up for the table's admin.
  bool Admin_ManualRoll = false;

  // What the payout rules read and write (added with them).
  // The dice total of the roll being resolved.
  int RolledDiceNumber() const { return number + number1; }
  // The players' bets and results of the last practice roll, by screen name.
  std::map<std::string, PlayersHistoryAPI> LastHistoryAPI;
  // The spots with a stake whose result the roll being resolved has booked, each once, in booking
  // order; the practice resolution starts it anew.
  std::vector<ObjectDetails *> RollResults;

  // What the table set-up writes (added with it).
  // 0 to 7, from the table kind, the player's role and the roll type; the footer turns it into the
  // roll button's mode.
  int roll_options = 0;
};
