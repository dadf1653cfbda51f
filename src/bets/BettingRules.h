#pragma once
// The table-wide betting rules: the puck and its movement, the selected chip value, the remove-bets
// switch and the boxes the group bets work on.

#include <string>
#include <vector>

#include "bets/DoubleObjectDetailHolder.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instance.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "session/Tables.h"

class BettingRules : public platform::Component {
public:
  // The puck's on/off switch; on while a point is established.
  struct PuckToggle {
    bool isOn = false;
    // The movable puck.
    platform::ui::RectTransform *rect = nullptr;
  };
  // While on, taps on the board take chips off instead of adding them.
  struct RemoveBetsToggle {
    bool isOn = false;
  };

  static inline BettingRules *ins = nullptr;
  // The chip the rack has selected; 0 until a chip is first selected, kept across tables and set again
  // whenever the footer shows.
  static inline int ChipsValue = 0;
  // The table's payout options, set when a table is entered: 0 whole units / 1 exact payouts, and for
  // buy and lay 0 commission paid with the bet / 1 commission taken from the win.
  static inline int TablePayOutOption = 0;
  static inline int BuyPayOutOption = 0;
  static inline int LayPayOutOption = 0;
  static void SetPayOutOptions(const Tables &table) {
    TablePayOutOption = table.payout_whole ? 0 : 1;
    BuyPayOutOption = table.vig_buy_before ? 0 : 1;
    LayPayOutOption = table.vig_lay_before ? 0 : 1;
  }

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  PuckToggle puckToggle;
  RemoveBetsToggle RemoveBets;
  // A scene value; a tap then removes as with the remove-bets switch.
  bool isRightClick = false;

  // The puck: the picture of the box it went to, where it is heading, the last roll handed to it, and
  // whether it is moving onto a box, moving home, or must finish its move at once.
  platform::GameObject *SavedPucked = nullptr;
  platform::ui::RectTransform *ToWherePuck = nullptr;
  int SavedNumber = 0;
  bool isTravel = false;
  bool IsTravelBack = false;
  bool isJoiningGame = false;

  // After a roll (or a join): arms the line-odds offers, then moves the puck for the rolled number.
  void SetPuckToggle(int rolledNumber, bool goFaster, bool justJoined);
  // The puck's movement, per physics step.
  void FixedUpdate() override;
  // The first part of the puck step: counts the roll and starts the puck's move (or ends the step at
  // once when the roll does not move the puck).
  void BeforePuck(int rolledNumber, bool goFaster, bool justJoined);
  // The second part, once the puck has arrived: the point, the bar states and the roll's statistics.
  platform::Routine getPuck(int rolledNumber, bool fast);

  // The number boxes of the group bets, set up in the scene.
  std::vector<DoubleObjectDetailHolder> betAcrossListForPlace;

  // Gives a chip picture the colour of its value, for the history views.
  void ChangeChipColor(platform::ui::Image *image, int chipValue);

  // Turns the remove-bets switch, with the switch-off sound when it turns on and the switch-on sound
  // when it turns off.
  void SetRemoveBets(bool on);

  // An amount as a plain number, for the spots' chip labels.
  static std::string NumberFormat(float amount);

private:
  // A number the puck goes on at, on this table's layout.
  static bool IsPointNumber(int number);
  // The footer's place-bets and hardways working switches follow the puck unless locked.
  static void FooterWorkingToggles(bool on);
  void FinishPuckMove(bool fast);
};
