#pragma once
// The table's menu actions. So far only the way back to the menu that the server link takes; the table
// screen completes it.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instance.h"
#include "platform/scene/Scene.h"
#include "session/TableRoll.h"

class UIMFMenu : public platform::Component {
public:
  static inline UIMFMenu *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  // Loads the scene again, which opens the menu; nothing else.
  virtual void GoBackToMenu() { gameObject()->scene().LoadScene(); }

  // Fills the roll row of a practice roll (added with round play's dice state): the net, the current
  // dice, the puck after the roll, the roll and shooter numbers after the rolls tab's newest row and
  // the colour code of the roll.
  virtual void GetRankTabinfo(float cashResult, Velmora::Type::TableRoll &Roll);
};
