#pragma once
// The table-wide betting rules: the puck switch, the selected chip value and the remove-bets switch.
// The puck's movement and the group-bet lists come with the puck logic.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "session/Tables.h"

class BettingRules : public platform::Component {
public:
  // The puck's on/off switch; on while a point is established.
  struct PuckToggle {
    bool isOn = false;
  };
  // While on, taps on the board take chips off instead of adding them.
  struct RemoveBetsToggle {
    bool isOn = false;
  };

  static inline BettingRules *ins = nullptr;
  // The chip the rack has selected; kept across tables, set again whenever the footer shows.
  static inline int ChipsValue = 1;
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

  // Turns the remove-bets switch, with the switch-off sound when it turns on and the switch-on sound
  // when it turns off.
  void SetRemoveBets(bool on);

  // An amount as a plain number, for the spots' chip labels.
  static std::string NumberFormat(float amount);
};
