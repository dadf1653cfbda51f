/*
 * Settles the field, proposition, horn, hop and hardway spots for the current roll. The booking
 * methods fetch a spot from the table screen, read its stake and pass the result to UpdateResult;
 * the Result methods take stake and dice as arguments, so they can also be run over outcomes that
 * were not rolled. A result is the net change: positive for a win, negative for a loss, 0 for no
 * decision. Payouts that vary by table are read from the current options at each call.
 */
#include "bets/PropositionRules.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bets/HopPayouts.h"
#include "bets/ObjectDetails.h"
#include "bets/PayoutContext.h"
#include "bets/PayoutMath.h"
#include "bets/PayoutRoll.h"
#include "bets/betsCalculation.h"
#include "table/UIManager.h"

using betsUtilities::betsCalculation;

namespace {

// Without a table every option is off: the field pays nothing extra and no hop pays.
HopPayouts Hops() { return HopPayouts::Of(payout::TableOptions()); }

// Books the spot's result for the roll, when there is a roll and the spot holds a stake.
template <class Rule> void BookOneRoll(ObjectDetails *spot, Rule result) {
  const auto roll = PayoutRoll::Current();
  if (!roll || spot == nullptr)
    return;
  const auto b = static_cast<float>(spot->ChipTotal());
  // An empty spot is skipped altogether, so its result is not updated, not even to 0.
  if (b > 0)
    betsCalculation::UpdateResult(result(b, roll->die1, roll->die2), spot);
}

// Books every staked spot named by two faces (the hops, the hardways) with what the rule answers for it.
template <class Rule> void BookFaceSpots(const std::vector<ObjectDetails *> &spots, Rule result) {
  const auto roll = PayoutRoll::Current();
  if (!roll)
    return;
  for (ObjectDetails *spot : spots) {
    const auto b = spot != nullptr ? static_cast<float>(spot->ChipTotal()) : 0.0f;
    if (!(b > 0))
      continue;
    // A staked spot whose name does not give two whole numbers is passed over, neither won nor
    // lost.
    if (const auto faces = FacesOf(spot))
      betsCalculation::UpdateResult(result(*spot, *faces, b, *roll), spot);
  }
}

ObjectDetails *HubSpot(ObjectDetails *UIManager::*member) {
  // Taking a pointer to member lets callers name a spot before knowing whether the table screen
  // exists.
  return UIManager::ins != nullptr ? UIManager::ins->*member : nullptr;
}

// The order of the dice does not matter: a 2-3 spot matches both 2, 3 and 3, 2.
bool ShowsFaces(int face1, int face2, int d1, int d2) {
  return (d1 == face1 && d2 == face2) || (d1 == face2 && d2 == face1);
}

} // namespace

float Field_Calculations::Result(float b, int d1, int d2) {
  if (!(b > 0) || !AreFaces(d1, d2))
    return 0;
  // A record's negative multiplier pays nothing rather than turning the field's win into a loss.
  switch (d1 + d2) {
  case 2:
    return b * static_cast<float>(std::max(payout::TableOptions().field_amount_two, 0));
  case 12:
    return b * static_cast<float>(std::max(payout::TableOptions().field_amount_twelve, 0));
  case 3:
  case 4:
  case 9:
  case 10:
  case 11:
    return b;
  // With both dice checked as faces, only totals 5, 6, 7 and 8 reach this.
  default:
    return -b;
  }
}

void Field_Calculations::Field_Calculation() {
  ObjectDetails *spot = HubSpot(&UIManager::FieldBar);
  const auto roll = PayoutRoll::Current();
  if (!roll || spot == nullptr)
    return;
  // The field is booked every roll, 0 for an empty spot.
  betsCalculation::UpdateResult(Result(static_cast<float>(spot->ChipTotal()), roll->die1, roll->die2), spot);
}

float AnySeven_Calculations::Result(float b, int d1, int d2) {
  if (!(b > 0) || !AreFaces(d1, d2))
    return 0;
  return d1 + d2 == 7 ? 4 * b : -b;
}

void AnySeven_Calculations::AnySeven_Calculation() { BookOneRoll(HubSpot(&UIManager::AnySevenBar), Result); }

float AnyCraps_Calculations::Result(float b, int d1, int d2) {
  if (!(b > 0) || !AreFaces(d1, d2))
    return 0;
  const int n = d1 + d2;
  return n == 2 || n == 3 || n == 12 ? 7 * b : -b;
}

void AnyCraps_Calculations::AnyCraps_Calculation() { BookOneRoll(HubSpot(&UIManager::AnyCrapsBar), Result); }

float CE_Calculations::Result(float b, int d1, int d2) {
  if (!(b > 0) || !AreFaces(d1, d2))
    return 0;
  const int n = d1 + d2;
  // The figures are net of a split stake: 10 on craps is 5 at 7 to 1 less the 5 lost, 35 - 5 = 30.
  // Eleven likewise matches half at 15 to 1, 75 - 5 = 70.
  if (n == 2 || n == 3 || n == 12)
    return 3 * b;
  return n == 11 ? 7 * b : -b;
}

void CE_Calculations::ce_calculation() { BookOneRoll(HubSpot(&UIManager::C_EBet), Result); }

float ThreeWayCraps_Calculations::Result(float b, int d1, int d2) {
  if (!(b > 0) || !AreFaces(d1, d2))
    return 0;
  const int n = d1 + d2;
  if (n != 2 && n != 3 && n != 12)
    return -b;
  const HopPayouts hops = Hops();
  // One third of the stake wins the hop, the other two thirds are lost.
  const float net = (n == 3 ? hops.easy : hops.hard) - 2;
  // With an easy hop of 15, net is 13 and a stake of 10 on a three wins 43.33 at an exact table. A
  // whole-unit table counts three full thirds and wins 39.
  if (payout::ExactTable())
    return PayoutMath::FloorCents(static_cast<double>(b) * net / 3.0);
  return std::floor(b / 3.0f) * net;
}

void ThreeWayCraps_Calculations::ThreeWay_Calculation() {
  BookOneRoll(HubSpot(&UIManager::ThreewayCraps), Result);
}

float Horn_Calculations::calculateHornBet(float fraction, int way) {
  return calculateHornBet(1.0f, fraction, static_cast<float>(way));
}

float Horn_Calculations::calculateHornBet(float b, float fraction, float way) {
  // For a stake of 10, a fraction of 0.25 and a payout of 30, the winning share brings 75 and the
  // lost shares cost 7.5, leaving 67.5.
  return b * fraction * way - (1 - fraction) * b;
}

float Horn_Calculations::Result(HornKind kind, float b, int d1, int d2) {
  if (!(b > 0) || !AreFaces(d1, d2))
    return 0;
  const int n = d1 + d2;
  // This must come before the next test, which would book the seven as a loss; for World it is a
  // push.
  if (n == 7 && kind == HornKind::World)
    return 0;
  if (n != 2 && n != 3 && n != 11 && n != 12)
    return -b;
  // Stays 0 for Horn and World, a total no roll can have, so neither gets the larger share.
  int boosted = 0;
  switch (kind) {
  case HornKind::High2:
    boosted = 2;
    break;
  case HornKind::High3:
    boosted = 3;
    break;
  case HornKind::High11:
    boosted = 11;
    break;
  case HornKind::High12:
    boosted = 12;
    break;
  default:
    break;
  }
  // Horn splits into quarters. The high kinds split into fifths with two on the boosted number: 5
  // on High12 at a hard payout of 30 wins 60 - 3 = 57 on a twelve. World also uses fifths, one for
  // each horn number and one for the seven.
  const float fraction = kind == HornKind::Horn ? 0.25f : (n == boosted ? 0.4f : 0.2f);
  const HopPayouts hops = Hops();
  // Two and twelve can only be thrown as doubles, three and eleven never, so the total alone picks
  // the payout.
  return calculateHornBet(b, fraction, n == 2 || n == 12 ? hops.hard : hops.easy);
}

void Horn_Calculations::Horn_Calculation() {
  struct Part {
    ObjectDetails *UIManager::*spot;
    HornKind kind;
  };
  static constexpr Part parts[] = {
      {&UIManager::HornBets, HornKind::Horn},     {&UIManager::HornHigh2, HornKind::High2},
      {&UIManager::HornHigh3, HornKind::High3},   {&UIManager::HornHigh11, HornKind::High11},
      {&UIManager::HornHigh12, HornKind::High12}, {&UIManager::WorldBets, HornKind::World},
  };
  // Each spot is settled on its own stake, so several can win or lose on one roll. The lambda runs
  // before BookOneRoll returns, so capturing part by reference holds.
  for (const Part &part : parts)
    BookOneRoll(HubSpot(part.spot), [&](float b, int d1, int d2) { return Result(part.kind, b, d1, d2); });
}

float Hop_Calculations::Get_WinValue(float stake, int hard) {
  if (!(stake > 0))
    return 0;
  const HopPayouts hops = Hops();
  return stake * (hard == 1 ? hops.hard : hops.easy);
}

float Hop_Calculations::Result(int face1, int face2, float b, int d1, int d2) {
  if (!(b > 0) || !AreFaces(d1, d2) || !AreFaces(face1, face2))
    return 0;
  // The faces decide, not the total: a 2-2 hop loses on 1-3 although both make 4.
  if (!ShowsFaces(face1, face2, d1, d2))
    return -b;
  return Get_WinValue(b, d1 == d2 ? 1 : 0);
}

void Hop_Calculations::hop_calculation() {
  if (UIManager::ins == nullptr)
    return;
  BookFaceSpots(UIManager::ins->HopBetsObjs, [](const ObjectDetails &spot, SpotFaces faces, float b,
                                                const PayoutRoll &roll) {
    // The spot's number must agree with the roll as well; if it differs, the stake is lost even
    // when the named faces show.
    return roll.Total() == spot.myHopeValue ? Result(faces.first, faces.second, b, roll.die1, roll.die2) : -b;
  });
}

float HardBets_Calculations::Get_WinValue(float stake, int die) {
  return die == 2 || die == 5 ? 7 * stake : 9 * stake;
}

float HardBets_Calculations::Result(int face1, int face2, float b, int d1, int d2, bool off) {
  if (!(b > 0) || off || !AreFaces(d1, d2) || !AreFaces(face1, face2))
    return 0;
  const int n = d1 + d2;
  if (n == face1 + face2) {
    if (!ShowsFaces(face1, face2, d1, d2))
      return -b; // the number rolled the easy way
    // A matched 1-1 or 6-6 spot falls through to 0, since there is no hardway for two or twelve.
    if (d1 == 3 || d1 == 4 || d1 == 2 || d1 == 5)
      return Get_WinValue(b, d1);
    return 0;
  }
  // A hardway stays up on unrelated totals, unlike a hop, which loses on anything but its faces.
  return n == 7 ? -b : 0;
}

void HardBets_Calculations::HardBets_Calculation() {
  if (UIManager::ins == nullptr)
    return;
  // The lambda has no stated return type, so both of its returns must be float; a plain 0 would
  // not compile.
  BookFaceSpots(UIManager::ins->TableHardWays2, [](const ObjectDetails &spot, SpotFaces faces, float b,
                                                   const PayoutRoll &roll) {
    // The spot's number is its faces' total; a spot whose number says otherwise only meets
    // the seven.
    if (roll.Total() != spot.myHopeValue && roll.Total() != 7)
      return 0.0f;
    return Result(faces.first, faces.second, b, roll.die1, roll.die2, spot.Status_Controller.Is_OFF());
  });
}
