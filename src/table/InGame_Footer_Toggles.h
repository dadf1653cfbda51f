#pragma once
// The footer's working switches for the place bets and the hardways, each with a lock against the
// puck, and the remove-bets switch. Without a lock the betting rules turn the bets on with the puck
// and off without it; with a lock they keep the player's setting.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

class Toggle_Changer;
namespace platform::ui {
class Image;
class Toggle;
} // namespace platform::ui

class InGame_Footer_Toggles : public platform::Component {
public:
  // The switches (id 0, so that the setters reach them) and the two images of each lock.
  Toggle_Changer *HardwaysOn = nullptr;
  Toggle_Changer *HardwaysLockedOn = nullptr;
  platform::ui::Image *HardWays_Locked_ImgOn = nullptr;
  platform::ui::Image *HardWays_Locked_ImgOff = nullptr;
  Toggle_Changer *LockedOn = nullptr;
  Toggle_Changer *BetsOn = nullptr;
  platform::ui::Image *BetsOn_Locked_ImgOn = nullptr;
  platform::ui::Image *BetsOn_Locked_ImgOff = nullptr;
  // While on, chip taps on the board take chips off.
  platform::ui::Toggle *betIncrease = nullptr;
  std::string RedLockedOn = "lock_closed_red";
  std::string RedLockedOff = "lock_open_red";
  std::string GreenLockedOn = "lock_closed_green";
  std::string GreenLockedOff = "lock_open_green";

  // The values a component without its switches keeps (the betting rules' tests use it bare).
  bool betsOnValue = true;
  bool betsLockedValue = false;
  bool hardwaysOnValue = true;
  bool hardwaysLockedValue = false;

  bool isBetsOn() const;
  bool IsLocked() const;
  bool isHardwaysOn() const;
  bool isHardwayLockedOn() const;

  // Set a working switch from code, repaint its lock and re-apply its rule to the board.
  virtual void SetHardwaysToggleTo(bool state);
  virtual void SetPlaceBetsToggleTo(bool state);
  // Set a lock from code.
  virtual void SetLockedPlaceBets(bool state);
  virtual void SetLockedHardWaysTo(bool state);
  // Hands the remove-bets switch to the betting rules.
  virtual void Set_UI();
  // Binds the player's handlers to the four switches; they are unbound when the component goes.
  virtual void SetEvents();
  // The player's handler of a working switch, as if it had been tapped.
  virtual void SetReverse();
  virtual void SetReverseHardWays();

  void OnDestroy() override;

  // The player's taps.
  virtual void BetsOnChanged(int id);
  virtual void HardWaysOnChanged(int id);
  virtual void LockedOnChanged(int id);
  virtual void HardWaLockedyOnChanged(int id);

private:
  // A working switch's lock: red while the switch is on, green while off.
  void PaintLock(platform::ui::Image *on, platform::ui::Image *off, bool workingOn) const;
  static void Flip(Toggle_Changer *option, bool &fallback, bool state, int id, bool user);
  std::optional<std::size_t> removeBetsListener_;
  std::vector<platform::Ref<Toggle_Changer>> bound_;
};
