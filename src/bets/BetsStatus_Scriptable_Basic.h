#pragma once
// One-roll and bar bets without a status of their own, and their kinds, which differ only in their
// house-edge figures.

#include "bets/BetsStatus_ScriptableObject.h"

class BetsStatus_Scriptable_Basic : public BetsStatus_ScriptableObject {
public:
  void Change_UI(Bet_Status_Controller &holder) override;
  // A one-roll bet or horn-family bet follows its payout rule; any other spot keeps its first factor.
  HouseFactor Get_HouseFactor(Bet_Status_Controller &holder) override;
};

class BetsStatus_Basic_Come : public BetsStatus_Scriptable_Basic {
public:
  HouseFactor Get_HouseFactor(Bet_Status_Controller &holder) override;
};

class BetsStatus_Basic_DC : public BetsStatus_Scriptable_Basic {
public:
  HouseFactor Get_HouseFactor(Bet_Status_Controller &holder) override;
};

class BetsStatus_Basic_Field : public BetsStatus_Scriptable_Basic {
public:
  HouseFactor Get_HouseFactor(Bet_Status_Controller &holder) override;
};

class BetsStatus_Basic_Hop : public BetsStatus_Scriptable_Basic {
public:
  HouseFactor Get_HouseFactor(Bet_Status_Controller &holder) override;
};

class BetsStatus_Basic_Horn : public BetsStatus_Scriptable_Basic {
public:
  HouseFactor Get_HouseFactor(Bet_Status_Controller &holder) override;
};

class BetsStatus_Basic_SpecialHorn : public BetsStatus_Scriptable_Basic {
public:
  HouseFactor Get_HouseFactor(Bet_Status_Controller &holder) override;
};

class BetsStatus_Basic_TwoM : public BetsStatus_Scriptable_Basic {
public:
  HouseFactor Get_HouseFactor(Bet_Status_Controller &holder) override;
};
