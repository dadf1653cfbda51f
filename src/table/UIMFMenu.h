#pragma once
// The table's menu actions: leaving the table, going back to the menu, and the profile buttons.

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

  // Leaves the table through the in-game manager, which ends with the reload.
  static void SetbacktoMenu();
  // Reloads the scene without leaving through the in-game manager.
  static void SetBackToMenuWithoutLogOff();
  static void ShowProfilePanel();
  static void ProfileClosePressed();
  // Opens the product site's sign-in page, where the account is deleted.
  static void DeleteThisAccPressed();

  // Fills the roll row of a practice roll: the net, the current dice, the puck as it stood for the
  // roll (the record is made before the puck moves), the roll number after the rolls tab's newest row,
  // the shooters tab's shooter and the colour code of the roll.
  virtual void GetRankTabinfo(float cashResult, Velmora::Type::TableRoll &Roll);
  // Counts a new roll for the shooters tab's newest shooter; a pass when it made its point.
  static void GetRankTabInfoV2(const Velmora::Type::TableRoll &rollData);
};
