#pragma once
// The re-buy requests. So far only what the re-buy dialogs read and call; the re-buy completes it.

#include <any>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"

class ReBuyNW : public platform::Component {
public:
  static inline ReBuyNW *ins = nullptr;
  static inline int RebuysThatUserDid = 0;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }
  void OnDestroy() override { RebuysThatUserDid = 0; }

  // The re-buy confirm's list: [cash-out amount (int), screen name (string)].
  virtual void SentRequestBankRoll(const std::vector<std::any> & /*list*/) {}
  // A table loads: the rebuys it allows and those the player has already made there.
  virtual void SetUpRebuys(int AllowedRebuys, int CurrentRebuys) {
    allowedRebuys = AllowedRebuys;
    RebuysThatUserDid = CurrentRebuys;
  }
  int allowedRebuys = 0;
};
