#pragma once
// One bet spot of the board, keyed by its bet name. It books what chip placement tells it, draws its
// stake and commission, answers taps, reports itself in "my-bets" and shows the accepted-bet glow.

#include <cstddef>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "bets/Bet_Status_Controller.h"
#include "bets/BoardTypes.h"
#include "bets/PayoutRoll.h"
#include "platform/scene/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "session/Bet.h"

class ObjectDetails : public platform::Component, public platform::ui::IPointerClickHandler {
public:
  ObjectDetails();

  void OnPointerClick(platform::ui::PointerEventData &data) override;
  virtual void Set_Image_Scale(float x, float y, bool reset, bool animate);

  ObjectDetails *Odds = nullptr;
  Board_ID BoardID = Board_ID::HopTab;
  platform::ui::RectTransform *RectTrans = nullptr;
  std::vector<double> houseFactors;
  platform::GameObject *for_to_text = nullptr;
  platform::GameObject *ParentObj = nullptr;
  platform::ui::Image *ChipsImg = nullptr;
  platform::ui::Text *ChipsValue = nullptr;
  int myChipValueWithoutVig = 0;
  platform::ui::Image *VigImage = nullptr;
  platform::ui::Text *VigText = nullptr;
  // A negative (or not finite) commission is reset to 0 whenever the total is read.
  mutable float VigValue = 0;
  Bet_Status_Controller Status_Controller;
  std::string BetName;
  float BetResult = 0;
  int myHopeValue = 0;
  bool IsPutBets = false;
  bool IsthisWon = false;
  bool HasADifferentNameOnServer = false;
  std::string SecondNameServer;
  bool NeedToAddThePuck = false;
  platform::ui::Image *ChipGlow = nullptr;

  int &myChipValue() { return myChipValueWithoutVig; }

  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void AddMyChipsValue(int chipValue, Bet_Modifier_From source);
  void AddMyChipsValue(int chipValue, int commission, Bet_Modifier_From source);
  // The stake plus the commission cut to a whole number.
  virtual int GetTotalChipValue() const;
  // The same without a virtual call for a spot that does not work out its own: the practice rules
  // ask it of every spot every roll, and most spots carry no commission.
  int ChipTotal() const {
    if (typeid(*this) != typeid(ObjectDetails))
      return GetTotalChipValue();
    return VigValue == 0 ? myChipValueWithoutVig : ObjectDetails::GetTotalChipValue();
  }
  // The faces its object's name gives a hop or hardway spot ("2-2"), none for another name. Objects
  // are named when they are made, so it is read the first time it is asked: the hop and hardway
  // rules ask every roll.
  std::optional<SpotFaces> Faces() const;
  void Bet_State(bool on, Bet_Modifier_From source);
  void SetCurrentbetValue();
  void ClearBetLater();
  void ResetPosition();
  void Set_Image_Scale_Back();
  // Adds the spot's wire bet to the round's "my-bets" request.
  virtual void SaveBet();
  void ShowWinANim(bool accepted);
  void OnWinSpawn(const std::vector<Velmora::Type::Bet> *bets, bool accepted, bool overrideAll);
  void OnDisWinDesPawn(const std::vector<Velmora::Type::Bet> *bets);

  // The value band of an amount, 0 (under 5) to 5 (1000 and up), and its chip picture.
  static std::size_t ChipBand(float amount);
  static const std::string &ChipSprite(float amount);

private:
  mutable std::optional<SpotFaces> faces_;
  mutable bool facesRead_ = false;

  void ShowStake();
  // Keeps the hop board's total in step with this spot's stake.
  void StakeChanged(int before);
  bool MatchesServerBet(const Velmora::Type::Bet &bet) const;
};
