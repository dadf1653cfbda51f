#pragma once
// The behaviour of one kind of bet, shared by all its spots: how a status is drawn, what a change of
// the chips does to the spot and its odds, the status a server-set amount gives, whether the bet
// works only while the puck is on, and its house-edge figures. It keeps no per-spot state.

#include <cstddef>
#include <string>
#include <utility>

#include "bets/BoardTypes.h"

class Bet_Status_Controller;
class OBJ_ContractField;
class ObjectDetails;

// The chips a bet puts at stake and its expected net over 36 rolls, in chips.
using HouseFactor = std::pair<float, double>;

class BetsStatus_ScriptableObject {
public:
  virtual ~BetsStatus_ScriptableObject() = default;

  virtual bool ItsAPuckBet() const { return false; }
  virtual void Change_UI(Bet_Status_Controller & /*holder*/) {}
  virtual void Check_UI(Bet_Status_Controller & /*holder*/) {}
  virtual void Modified_Bet(Bet_Status_Controller & /*holder*/, Bet_Modifier_From /*source*/) {}
  virtual void Bet_Removed(Bet_Status_Controller & /*holder*/) {}
  virtual void Get_Bet_Server(Bet_Status_Controller & /*holder*/, bool /*puckOn*/) {}
  virtual HouseFactor Get_HouseFactor(Bet_Status_Controller &holder);

protected:
  // The puck as the board sees it: on while the dice manager holds a point.
  static int PuckNumber();
  static bool PuckOn() { return PuckNumber() != 0; }
  // The pair of box numbers a point is in, from the outside in: 0 for 2 and 12 up to 4 for 6 and 8;
  // -1 for no point. The line bets keep their house factors in this order.
  static int PointPair(int point);
  // A missing factor counts as 0, so a spot set up with too few never breaks the panel.
  static double Factor(const Bet_Status_Controller &holder, std::size_t index);
  static float Total(const Bet_Status_Controller &holder);
  static float Stake(const Bet_Status_Controller &holder);
  static bool HasStake(const Bet_Status_Controller &holder);
  static void SetOddsStatus(Bet_Status_Controller &holder, Bet_Status status);
  static void SetInteractive(Bet_Status_Controller &holder, bool interactive);

  static OBJ_ContractField *Label(const Bet_Status_Controller &holder);
  static void ShowLabel(const Bet_Status_Controller &holder, bool show);
  static void FirstText(const Bet_Status_Controller &holder);
  static void SecondText(const Bet_Status_Controller &holder);
  static void LabelImage(const Bet_Status_Controller &holder, const std::string &sprite);
  // An ON bet that works only with the puck: no label while a point is on, else the ON label.
  static void PuckOnLabel(const Bet_Status_Controller &holder, const std::string &labelOn);
  // The OFF label: its first text, in black, on the given image.
  static void OffLabel(const Bet_Status_Controller &holder, const std::string &labelOff);
};
