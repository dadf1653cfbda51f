/*
 * Holds the stake and commission of one bet spot, draws its chips and links it to the round. A
 * click goes to MinMax, whose adding and decreasing code calls back into AddMyChipsValue; that
 * updates the stake, the list of active bets, the chip picture and the hope value in turn.
 * AddMyChipsValue leaves the rack to its caller, whereas SetCurrentbetValue returns the chips
 * itself. SaveBet turns the stake into a bet for the server, and the callbacks registered in Start
 * light and fade the win glow until OnDestroy removes them.
 */
#include "bets/ObjectDetails.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "bets/BettingRules.h"
#include "bets/DragandDropManager.h"
#include "bets/MinMax.h"
#include "bets/PuckState.h"
#include "bets/UIMFBet.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/UIObject.h"
#include "round/DiceManager.h"
#include "session/BetCalculator.h"
#include "session/BetSent.h"
#include "session/CurrentTable.h"
#include "table/UIManager.h"

namespace {

// These keys tie the actions registered in the constructor to the later Invoke and CancelInvoke
// calls, so both sides must use the same one.
constexpr const char *kScaleBack = "Set_Image_Scale_Back";
constexpr const char *kClearLater = "SetCurrentbetValue";

} // namespace

ObjectDetails::ObjectDetails() {
  // The status controller and the registered actions keep a pointer to this object, so it must
  // stay at the same address.
  Status_Controller.OBJ_Detail = this;
  DefineInvokable(kScaleBack, [this] { Set_Image_Scale_Back(); });
  DefineInvokable(kClearLater, [this] { SetCurrentbetValue(); });
}

// Counts the thresholds the amount exceeds: 30 is above 4 and 24, so it falls in band 2 and shows
// chip_25. A value equal to a threshold stays in the lower band, so 24 still shows chip_5.
std::size_t ObjectDetails::ChipBand(float amount) {
  std::size_t band = 0;
  for (float below : {4.0f, 24.0f, 99.0f, 499.0f, 999.0f})
    band += amount > below ? 1 : 0;
  return band;
}

const std::string &ObjectDetails::ChipSprite(float amount) {
  // Five thresholds give bands 0 to 5, one for each name here; a new threshold needs a new name.
  static const std::array<std::string, 6> bank = {"chip_1",   "chip_5",   "chip_25",
                                                  "chip_100", "chip_500", "chip_1000"};
  return bank[ChipBand(amount)];
}

void ObjectDetails::Start() {
  Status_Controller.IsInteractive = true;
  if (UIManager::ins != nullptr) {
    // The spot itself is the key of both subscriptions, which is how OnDestroy finds them again.
    UIManager::ins->myBets.Add(this, [this](const std::vector<Velmora::Type::Bet> *bets, bool accepted,
                                            bool overrideAll) { OnWinSpawn(bets, accepted, overrideAll); });
    UIManager::ins->myBetsDespawn.Add(
        this, [this](const std::vector<Velmora::Type::Bet> *bets) { OnDisWinDesPawn(bets); });
  }
  Status_Controller.Set_This(this);
}

void ObjectDetails::OnDisable() { ClearBetLater(); }

void ObjectDetails::OnDestroy() {
  if (UIManager::ins != nullptr) {
    UIManager::ins->myBets.Remove(this);
    UIManager::ins->myBetsDespawn.Remove(this);
  }
  // These lists hold plain pointers, which would dangle if the spot stayed in them after its
  // destruction.
  if (DiceManager::ins != nullptr) {
    std::erase(DiceManager::ins->BetsActivated, this);
    std::erase(DiceManager::ins->RollResults, this);
  }
}

// A negative value takes chips off. The caller moves the matching chips in the rack.
void ObjectDetails::AddMyChipsValue(int chipValue, Bet_Modifier_From source) {
  const int before = myChipValueWithoutVig;
  myChipValueWithoutVig += chipValue;
  bool on = true;
  // TakeAllDown subtracts stake and commission together, so 24 chips with a commission of 1 arrive
  // as -25; the stake stops at 0 instead of -1, and the commission goes with it.
  if (myChipValueWithoutVig <= 0) {
    myChipValueWithoutVig = 0;
    VigValue = 0;
    on = false;
  } else if (source == Bet_Modifier_From::User) {
    // A user's change enlarges the chip for 0.2 seconds. Cancelling the pending scale-back first
    // gives a second quick tap its full time.
    Set_Image_Scale(1.1f, 1.1f, true, false);
    Invoke(kScaleBack, 0.2);
  }
  Bet_State(on, source);
  ShowStake();
  StakeChanged(before);
}

// The commission is the new total for the spot, not an addition. It is set before the stake
// changes, so whatever that change triggers already sees it; a stake that drops to zero clears it
// again.
void ObjectDetails::AddMyChipsValue(int chipValue, int commission, Bet_Modifier_From source) {
  VigValue = static_cast<float>(commission);
  AddMyChipsValue(chipValue, source);
  if (VigImage != nullptr) {
    VigImage->gameObject()->SetActive(true);
    VigImage->sprite = ChipSprite(VigValue);
  }
  if (VigText != nullptr)
    VigText->text = BettingRules::NumberFormat(VigValue);
}

int ObjectDetails::GetTotalChipValue() const {
  // Most spots carry no commission: their total is their stake.
  if (VigValue == 0)
    return myChipValueWithoutVig;
  // A server commission that no chip count can hold counts nothing, like a negative one.
  constexpr double kMost = std::numeric_limits<int>::max();
  // The bad value is replaced in the field itself, even though the method is const, so later reads
  // get 0 as well.
  if (!std::isfinite(VigValue) || VigValue < 0 || VigValue >= kMost)
    VigValue = 0;
  // Adding in double avoids integer overflow before the cap, and a part chip of commission is
  // dropped: 40 with 2.5 gives 42.
  const double total = static_cast<double>(myChipValueWithoutVig) + std::floor(VigValue);
  return static_cast<int>(std::min(total, kMost));
}

std::optional<SpotFaces> ObjectDetails::Faces() const {
  // The name is read once, and an empty result is remembered too, so a later rename has no effect.
  // Without an object the next call tries again.
  if (!facesRead_ && gameObject() != nullptr) {
    faces_ = FacesIn(gameObject()->name());
    facesRead_ = true;
  }
  return faces_;
}

void ObjectDetails::ShowStake() {
  if (ChipsValue != nullptr) {
    ChipsValue->text = BettingRules::NumberFormat(static_cast<float>(myChipValueWithoutVig));
    ChipsValue->set_enabled(true);
  }
  if (ChipsImg != nullptr)
    ChipsImg->sprite = ChipSprite(static_cast<float>(myChipValueWithoutVig));
}

void ObjectDetails::Bet_State(bool on, Bet_Modifier_From source) {
  if (DiceManager::ins != nullptr) {
    auto &active = DiceManager::ins->BetsActivated;
    // Checking first keeps the spot from being listed twice when chips are added to a bet that is
    // already active.
    const bool listed = std::find(active.begin(), active.end(), this) != active.end();
    if (on && !listed)
      active.push_back(this);
    if (!on)
      std::erase(active, this);
  }
  if (ParentObj != nullptr)
    ParentObj->SetActive(on);
  if (on)
    Status_Controller.Modified_Bet(source);
  else
    Status_Controller.Bet_Removed();
}

void ObjectDetails::SetCurrentbetValue() {
  // The refund must come before the fields are cleared, as the total is read from them: 40 chips
  // with a commission of 2 give 42 back to the rack.
  MinMax::AddDirectlyToRack(-GetTotalChipValue());
  const int before = myChipValueWithoutVig;
  IsthisWon = false;
  VigValue = 0;
  BetResult = 0;
  myChipValueWithoutVig = 0;
  // Must follow the clearing of the stake, because StakeChanged compares the old value with the
  // field.
  StakeChanged(before);
  if (ChipsValue != nullptr)
    ChipsValue->text.clear();
  if (ChipsImg != nullptr)
    ChipsImg->sprite = ChipSprite(0);
  if (VigImage != nullptr)
    VigImage->gameObject()->SetActive(false);
  Bet_State(false, Bet_Modifier_From::Game);
  ResetPosition();
}

void ObjectDetails::StakeChanged(int before) {
  // Reports the new and the old stake, and only when they differ, so a call that moved no chips
  // leaves the hope value alone.
  if (UIMFBet::ins != nullptr && before != myChipValueWithoutVig)
    UIMFBet::ins->AddToHopeValue(myChipValueWithoutVig, before, BoardID);
}

// Waits 0.2 seconds before SetCurrentbetValue refunds and clears the bet, so the stake still
// counts until then.
void ObjectDetails::ClearBetLater() { Invoke(kClearLater, 0.2); }

void ObjectDetails::ResetPosition() {
  if (RectTrans != nullptr) {
    RectTrans->set_anchoredPosition({0, 0});
    RectTrans->set_localScale({1, 1, 1});
  }
  if (ChipsImg != nullptr && ChipsImg->rectTransform() != nullptr)
    ChipsImg->rectTransform()->set_localScale({1, 1, 1});
}

void ObjectDetails::Set_Image_Scale(float x, float y, bool reset, bool animate) {
  // Runs before the image check, so a pending scale-back is cancelled even when there is no chip
  // image to resize.
  if (reset)
    CancelInvoke(kScaleBack);
  if (ChipsImg == nullptr || ChipsImg->rectTransform() == nullptr)
    return;
  auto *rect = ChipsImg->rectTransform();
  if (animate) {
    // A scale animation still running on the same rectangle would compete with the new one.
    platform::tween::Kill(rect);
    platform::tween::DOScale(rect, {x, y, 1}, 0.3);
  } else {
    rect->set_localScale({x, y, 1});
  }
}

void ObjectDetails::Set_Image_Scale_Back() {
  if (ChipsImg == nullptr || ChipsImg->rectTransform() == nullptr)
    return;
  ChipsImg->rectTransform()->set_localScale({1, 1, 1});
  platform::tween::Kill(ChipsImg->rectTransform());
}

void ObjectDetails::OnPointerClick(platform::ui::PointerEventData &data) {
  if (data.button == platform::ui::PointerButton::Left) {
    const bool dragging =
        DragandDropManager::thisObject != nullptr && DragandDropManager::thisObject->IsDragged;
    // A click during a drag places nothing, so dragging a chip doesn't also add one to the spot.
    if (Status_Controller.IsInteractive && !dragging)
      MinMax::PlaceBet(BettingRules::ins, this, BettingRules::ChipsValue, Bet_Modifier_From::User, true,
                       false);
  } else if (data.button == platform::ui::PointerButton::Right) {
    // Taking chips off depends on the bet's status alone; neither the drag nor IsInteractive is
    // checked.
    if (Status_Controller.Can_Decrease())
      MinMax::RemoveAmountChip(this, BettingRules::ChipsValue, Bet_Modifier_From::User, true, true, false);
  }
}

void ObjectDetails::SaveBet() {
  // Won bets and empty spots are not sent.
  if (Status_Controller.Bet_Status == Bet_Status::WIN || myChipValueWithoutVig <= 0)
    return;
  BetSent sent;
  sent.DetermineBetType(BetName);
  sent.bet_amount = myChipValueWithoutVig;
  const Tables *table = velmora::session::CurrentTableRecord();
  const bool putTable = table != nullptr && table->put_bets;
  if (IsPutBets) {
    // A come number at a put-bet table is sent as a put bet: COME 6 goes out as PUT 6.
    if (putTable)
      sent.type = "PUT" + (sent.type.size() > 4 ? sent.type.substr(4) : std::string());
  } else if (BoardID == Board_ID::DP) {
    // With the puck on 6 the type becomes "DONTPASS 6"; with it off the name goes out without a
    // number.
    sent.type = velmora::puck::IsOn() ? "DONTPASS " + std::to_string(velmora::puck::Point()) : "DONTPASS";
  } else if (BoardID == Board_ID::Passline) {
    sent.type = "PASSLINE"; // the codec adds the point
  }
  auto wire = BetCalculator::CalculateBet(sent.type, myChipValueWithoutVig);
  // A bet that is OFF, or one for which CalculateBet yields nothing, is not added. The amount sent
  // is the stake without its commission.
  if (Status_Controller.Bet_Status != Bet_Status::OFF && DiceManager::ins != nullptr && wire)
    DiceManager::ins->MyBets.AddOrUpdate(std::move(wire));
}

bool ObjectDetails::MatchesServerBet(const Velmora::Type::Bet &bet) const {
  if (!HasADifferentNameOnServer)
    return bet.type == BetName;
  if (bet.type == SecondNameServer)
    return true;
  // The server may add the point to the name, so a second name of PASSLINE also matches "PASSLINE
  // 6". Types containing ODDS are excluded, or the odds bet would light the line spot as well.
  return NeedToAddThePuck && bet.type.find(SecondNameServer) != std::string::npos &&
         bet.type.find("ODDS") == std::string::npos;
}

void ObjectDetails::OnWinSpawn(const std::vector<Velmora::Type::Bet> *bets, bool accepted, bool overrideAll) {
  if (Status_Controller.Bet_Status == Bet_Status::WIN || myChipValueWithoutVig <= 0 ||
      !gameObject()->activeInHierarchy())
    return;
  // With overrideAll the list is not consulted and may be null; any staked, visible spot that has
  // not already won goes on to the glow.
  if (!overrideAll) {
    if (bets == nullptr)
      return;
    if (std::none_of(bets->begin(), bets->end(), [this](const auto &bet) { return MatchesServerBet(bet); }))
      return;
  }
  ShowWinANim(accepted);
}

void ObjectDetails::ShowWinANim(bool accepted) {
  if (Status_Controller.Bet_Status == Bet_Status::OFF)
    return;
  platform::GameObject *stack = ParentObj != nullptr ? ParentObj : gameObject();
  // The glow is created on first use and kept for later rounds.
  if (ChipGlow == nullptr) {
    platform::GameObject *glow = nullptr;
    if (UIManager::ins != nullptr && UIManager::ins->OnWinGlow)
      glow = platform::Instantiate(UIManager::ins->OnWinGlow, stack);
    else
      glow = platform::ui::CreateUIObject("ChipGlow", stack);
    if (glow == nullptr)
      return;
    // The prefab may already carry an image; one is added only when it doesn't.
    ChipGlow = glow->GetComponent<platform::ui::Image>();
    if (ChipGlow == nullptr)
      ChipGlow = glow->AddComponent<platform::ui::Image>();
    // The glow lies on the chip stack and must not catch the clicks meant for the spot.
    ChipGlow->raycastTarget = false;
  }
  platform::GameObject *glowObject = ChipGlow->gameObject();
  glowObject->SetActive(true);
  glowObject->SetAsFirstSibling();
  // A fade-out still running from OnDisWinDesPawn would otherwise end by hiding the glow just lit.
  platform::tween::Kill(ChipGlow);
  ChipGlow->color = accepted ? platform::ui::Color::green() : platform::ui::Color::red();
  // Assigning the colour also sets its alpha, so the alpha is cleared afterwards to let the fade
  // start from nothing.
  ChipGlow->color.a = 0;
  platform::tween::DOFade(ChipGlow, 1, 0.3).SetEase(platform::tween::Ease::OutQuad);
}

// The list is ignored, so a spot fades its glow whichever bets are named. The object is switched
// off only once the 0.3 second fade is done; doing it at once would cut the fade short.
void ObjectDetails::OnDisWinDesPawn(const std::vector<Velmora::Type::Bet> * /*bets*/) {
  if (ChipGlow == nullptr)
    return;
  platform::GameObject *glowObject = ChipGlow->gameObject();
  platform::tween::Kill(ChipGlow);
  platform::tween::DOFade(ChipGlow, 0, 0.3).SetEase(platform::tween::Ease::OutQuad).OnComplete([glowObject] {
    glowObject->SetActive(false);
  });
}
