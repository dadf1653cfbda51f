#pragma once
// The table's rebuy control: the rebuy button and its "left" counter, the decision between the re-buy
// offer and the eligibility notice, and the request to the game server. The new bankroll itself
// arrives as a bankroll change; this control only counts the rebuys.

#include <any>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class ApiManager;
struct Tables;
namespace platform::ui {
class Button;
class Text;
} // namespace platform::ui

class ReBuyNW : public platform::Component {
public:
  static inline ReBuyNW *ins = nullptr;
  static inline int RebuysThatUserDid = 0;

  // What a rebuy press leads to.
  enum class Decision { Ignore, Disabled, Offer, Notice };
  // Above this many allowed rebuys a table counts as unlimited.
  static constexpr int UnlimitedAbove = 1000;

  platform::ui::Button *ReBuyButton = nullptr;
  platform::ui::Text *RebuyRemainingAmt = nullptr;
  // The REST client; the round hub's when unset.
  ApiManager *TApi = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }
  void Start() override;
  void OnDestroy() override { RebuysThatUserDid = 0; }

  // The re-buy confirm's list: [cash-out amount (int), screen name (string)]. The request carries only
  // the table id.
  virtual void SentRequestBankRoll(const std::vector<std::any> &list);
  // A table loads: the rebuys it allows and those the player has already made there.
  virtual void SetUpRebuys(int AllowedRebuys, int CurrentRebuys);
  void ReBuyFunction();
  void ShowModal();
  virtual void ShowRealRebuyPanel();
  void RefreshRebuys();

  // The decision on a table record, the header's bankroll and the rebuys made there. A table
  // without a positive starting bankroll cannot be measured against it, so it gives the notice.
  static Decision Decide(const Tables &table, float bankroll, int done);
  // The counter: blank for an unlimited table, else the rebuys left (never below 0) and " left".
  static std::string CounterText(int allowed, int done);

  int allowedRebuys = 0;
  // A request is under way; further presses send nothing.
  bool requesting = false;

private:
  void FinishRequest(bool accepted);
};
