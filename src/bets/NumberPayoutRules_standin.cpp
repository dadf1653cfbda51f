// LEAD SEAM: empty rules so that the payout core links before the number and proposition payouts land.
// The number-payouts engineer deletes this file.
#include "bets/Buy_calculations.h"
#include "bets/Lay_calculations.h"
#include "bets/Place_calculations.h"
#include "bets/PropositionRules.h"

// The body changes no state. It is defined out of line and not inline, so a second definition of
// the same method in the program would break the link.
void Place_calculations::Place_calculation() {}
// Both arguments are ignored and the result is 0, so adding it to a sum changes nothing.
float Place_calculations::Get_WinValue(int, float) { return 0; }
float Place_calculations::CP25(float) { return 0; }
float Place_calculations::CP11(float) { return 0; }
float Place_calculations::CPNum(float) { return 0; }
void Buy_calculations::Buy_calculation() {}
float Buy_calculations::Get_WinValue(int, float) { return 0; }
float Buy_calculations::CBuyPayout0(float) { return 0; }
float Buy_calculations::CBuyPayout1(float) { return 0; }
void Lay_calculations::Lay_calculation() {}
// Takes one more float than the place and buy methods of the same name and returns double; the
// definition must keep matching its declaration.
double Lay_calculations::Get_WinValue(int, float, float) { return 0; }
float Lay_calculations::CLayPayout0(float) { return 0; }
float Lay_calculations::CLayPayout11(float) { return 0; }
float Lay_calculations::CLayPayout10(float) { return 0; }
void Field_Calculations::Field_Calculation() {}
void AnySeven_Calculations::AnySeven_Calculation() {}
void AnyCraps_Calculations::AnyCraps_Calculation() {}
void CE_Calculations::ce_calculation() {}
void ThreeWayCraps_Calculations::ThreeWay_Calculation() {}
void Horn_Calculations::Horn_Calculation() {}
float Horn_Calculations::calculateHornBet(float, int) { return 0; }
void Hop_Calculations::hop_calculation() {}
// The amount types are in the reverse order of the place and buy methods, float first and int
// second. Swapped arguments would still compile through implicit conversion and lose any fraction.
float Hop_Calculations::Get_WinValue(float, int) { return 0; }
void HardBets_Calculations::HardBets_Calculation() {}
float HardBets_Calculations::Get_WinValue(float, int) { return 0; }
