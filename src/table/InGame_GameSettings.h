#pragma once
// The table's settings panel: the three volumes (game sounds, stickman calls, dice-out calls), the
// stick-call set (Full 0, Short 1, Turbo 2) and the dealer-help switch (option 0 on, 1 off). Every
// change the player makes is stored at once and applied to the sound bank; the round play reads and
// sets the call set through it. A practice table plays Short calls without dealer help in memory
// only, so the player's own stored choice survives it.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "ui/Toggle_Controller.h"

class InGame_GameSettings : public platform::Component {
public:
  // The names of the first three are the keys of the float preferences.
  enum class LoadSetting { GameSound = 0, StickCallSound = 1, DiceSound = 2, StickCalls = 3, DealerHelp = 4 };

  platform::ui::Slider *diceOutSound = nullptr;
  platform::ui::Slider *stickCallSound = nullptr;
  platform::ui::Slider *gameSound = nullptr;
  platform::GameObject *txtGameSetTitle = nullptr;
  Toggle_Controller *dealerHelp = nullptr;
  Toggle_Controller *stickCalls = nullptr;

  // Fills the sliders and volumes, hides the title and the option groups, binds the handlers.
  void Start() override;

  // Loads the panel for the table the player sits at; see the README's settings.
  virtual void LoadData(bool guestMode, bool isAdmin, bool hideAll);

  bool GetValueDealerHelp() const { return dealerHelp_ == 0; }
  bool GetMsgMode() const { return GetValueDealerHelp(); }
  int GetValueStickCalls() const { return stickCalls_; }
  bool GetFullCalls() const { return stickCalls_ == 0; }
  bool GetTurboMode() const { return stickCalls_ == 2; }
  // Move the selector (even while it is not interactive) and store "StickCalls".
  void SetFullCalls() { SetStickCalls(0, true); }
  void SetShortCalls() { SetStickCalls(1, true); }
  void SetTurboCalls() { SetStickCalls(2, true); }
  // Dealer help on (option 0) or off, stored as "DealerHelp" 1 or 0.
  void SetMsg(bool state) { SetDealerHelp(state, true); }
  void SetInteractive(bool on);
  // The admin's selector while players may bet; also shows it.
  void SetStickCallsInteractive(bool interactive);
  bool StickCallsInteractive() const { return stickCallsInteractive_; }
  void SaveData(LoadSetting setting, float value);
  void SaveDataI(const char *key, int value);

  void ChangesDiceOut(float value);
  void ChangesStickCalls(float value);
  void ChangesGameSound(float value);
  // The player's choices on the two option groups.
  void stickCallsChanged(int id);
  void dealerHelpChanged(int id);

private:
  void SetStickCalls(int value, bool store);
  void SetDealerHelp(bool on, bool store);
  void Select(Toggle_Controller *group, int id);
  // Dims a group that the player cannot change.
  static void ShowInteractive(Toggle_Controller *group, bool on);

  int stickCalls_ = 0;
  int dealerHelp_ = 1;
  bool stickCallsInteractive_ = true;
  bool selecting_ = false;
};
