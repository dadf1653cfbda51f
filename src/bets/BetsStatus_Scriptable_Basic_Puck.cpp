/*
 * Switches these bets between ON and OFF labels and works out their expected net over 36 rolls. A
 * status change reaches the drawing function, which leaves the OFF look to an overridable step so
 * that the lay bet can hide its label. The figures take the win from each bet's own calculation,
 * weigh it by the rolls that win, and subtract the rolls that lose.
 */
#include "bets/BetsStatus_Scriptable_Basic_Puck.h"

#include <cmath>

#include "bets/Bet_Status_Controller.h"
#include "bets/Buy_calculations.h"
#include "bets/Lay_calculations.h"
#include "bets/ObjectDetails.h"
#include "bets/Place_calculations.h"
#include "bets/PropositionRules.h"
#include "platform/scene/GameObject.h"

void BetsStatus_Scriptable_Basic_Puck::Change_UI(Bet_Status_Controller &holder) {
  if (holder.Bet_Status == Bet_Status::ON) {
    PuckOnLabel(holder, LabelON);
  } else if (holder.Bet_Status == Bet_Status::OFF) {
    Set_OFF_Status(holder);
  }
}

void BetsStatus_Scriptable_Basic_Puck::Set_OFF_Status(Bet_Status_Controller &holder) {
  OffLabel(holder, LabelOFF);
}

void BetsStatus_Scriptable_Basic_Puck::Modified_Bet(Bet_Status_Controller &holder, Bet_Modifier_From source) {
  // Chip changes from other sources must not wake a bet that is OFF, so they leave the status
  // alone.
  if (source == Bet_Modifier_From::User)
    holder.Set_BetStatus(Bet_Status::ON);
}

void BetsStatus_Scriptable_Basic_Puck::Get_Bet_Server(Bet_Status_Controller &holder, bool /*puckOn*/) {
  // An amount from the server makes the bet ON whatever the puck; only the label then depends on
  // the puck.
  holder.Set_BetStatus(Bet_Status::ON);
}

void BetsStatus_Scriptable_Basic_Puck_Lay::Set_OFF_Status(Bet_Status_Controller &holder) {
  ShowLabel(holder, false);
}

namespace {

int BoxNumber(const Bet_Status_Controller &holder) {
  // The board id's numeric value serves as the box number, so these spots need ids that match
  // their numbers.
  return holder.OBJ_Detail != nullptr ? static_cast<int>(holder.OBJ_Detail->BoardID) : 0;
}

// The hardway of four and of ten (faces 2-2 and 5-5) pays 7, the six and the eight 9.
int FirstFace(const Bet_Status_Controller &holder) {
  if (holder.OBJ_Detail == nullptr || holder.OBJ_Detail->gameObject() == nullptr)
    return 0;
  const std::string &name = holder.OBJ_Detail->gameObject()->name();
  // The object name "2-2" gives '2' - '0' = 2. The name must start with the face digit, or the
  // hardway win is looked up for a wrong face.
  return name.empty() ? 0 : name[0] - '0';
}

} // namespace

HouseFactor BetsStatus_Scriptable_Basic_Hardways_Puck::Get_HouseFactor(Bet_Status_Controller &holder) {
  const float b = Stake(holder);
  const int face = FirstFace(holder);
  return {Total(holder), HardBets_Calculations::Get_WinValue(b, face) - Factor(holder, 0) * b};
}

HouseFactor BetsStatus_Scriptable_Basic_Place::Get_HouseFactor(Bet_Status_Controller &holder) {
  const float b = Stake(holder);
  // Six of the 36 rolls make a seven and lose. With a factor of 5 and a win of 14 on 12 chips, the
  // net is 5 * 14 - 6 * 12 = -2.
  return {Total(holder),
          Factor(holder, 0) * Place_calculations::Get_WinValue(BoxNumber(holder), b) - 6.0 * b};
}

HouseFactor BetsStatus_Scriptable_Basic_Puck_Buy::Get_HouseFactor(Bet_Status_Controller &holder) {
  const float t = Total(holder);
  return {t, Factor(holder, 0) * Buy_calculations::Get_WinValue(BoxNumber(holder), t) - 6.0 * t};
}

HouseFactor BetsStatus_Scriptable_Basic_Puck_Lay::Get_HouseFactor(Bet_Status_Controller &holder) {
  const float t = Total(holder);
  const float v = holder.OBJ_Detail != nullptr ? holder.OBJ_Detail->VigValue : 0.0f;
  // The rule's win is already net of a commission paid with the bet, and a loss takes the commission too.
  const double win = Lay_calculations::Get_WinValue(BoxNumber(holder), Stake(holder), v);
  // The sides are swapped here: the six sevens win, and the factor counts the losing rolls.
  return {t, 6 * win - Factor(holder, 0) * t};
}
