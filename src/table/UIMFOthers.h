#pragma once
// Applies the footer's place-bets working switch to the place, buy, lay and come-odds spots of every
// number box. Reached through UIManager::SetPointsOddOn.

class UIMFOthers {
public:
  // Place and buy follow the switch, come odds too where their come bet holds chips (LOCKED where it
  // does not), lay stays ON; then the switch's sound and a bets click for the in-game manager.
  static void SetPointsOddOn();
};
