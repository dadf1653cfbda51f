#pragma once
// The dice and board state of a table: the current roll, the point under the puck, every bet spot of
// the layout, the round's bet lists and the manual roll picker. It books a practice roll, starts a
// practice round's lists, plays the chip effects of a roll and decides afterwards which chips leave
// the layout.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "bets/Bet.h"
#include "history/PlayersHistoryAPI.h"
#include "platform/scene/Component.h"
#include "platform/scene/Instance.h"
#include "platform/ui/Geometry.h"
#include "session/Leaderboard.h"
#include "session/MyBets.h"

class MainBetsRules;
class ObjectDetails;
namespace platform::ui {
class Button;
class Toggle;
class ToggleGroup;
} // namespace platform::ui

// The manual roll screen's picker as the dialog layer builds it: two rows of six faces (toggle j of
// a row is face j + 1, its object named by the face) and the confirm button.
struct ManualRollPicker {
  platform::ui::ToggleGroup *row1 = nullptr;
  platform::ui::ToggleGroup *row2 = nullptr;
  std::array<platform::ui::Toggle *, 6> faces1{};
  std::array<platform::ui::Toggle *, 6> faces2{};
  platform::ui::Button *confirm = nullptr;
};

class DiceManager : public platform::Component {
public:
  static inline DiceManager *ins = nullptr;

  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  Velmora::Type::MyBets MyBets;
  // Every spot of the current layout, then the other bets.
  std::vector<ObjectDetails *> objs;
  // The spots that hold a bet now.
  std::vector<ObjectDetails *> BetsActivated;
  int UserLastRoundBetsCount = 0;
  // The two dice of the current roll (the server's, the practice table's or the picker's).
  int number = 0;
  int number1 = 0;

  // The bet board's index and the point under the puck (0 while the puck is off).
  MainBetsRules *mainBets = nullptr;
  int PuckNumber = 0;
  // Set while the manual-roll screen is up for the table's admin.
  bool Admin_ManualRoll = false;

  // What the payout rules read and write (added with them).
  // The dice total of the roll being resolved; 0 when a die is outside 1 to 6 (a malformed server
  // roll is no roll).
  int RolledDiceNumber() const {
    const auto face = [](int die) { return die >= 1 && die <= 6; };
    return face(number) && face(number1) ? number + number1 : 0;
  }
  // The players' bets and results of the last practice roll, by screen name.
  std::map<std::string, PlayersHistoryAPI> LastHistoryAPI;
  // The spots with a stake whose result the roll being resolved has booked, each once, in booking
  // order; the practice resolution starts it anew.
  std::vector<ObjectDetails *> RollResults;

  // Round play's dice state (added with the round-result presentation).
  void Start() override;
  // Books a practice roll: the net of the payout rules goes to the bankroll and a row to the rolls tab.
  void GetDiceResult();
  // A practice round's fresh lists, the hop board closed and the payout totals at 0.
  void GetBetsAgain();
  // Plays the chip effects of the roll; the seconds the presentation waits.
  float SetWinEffect();
  // After the chip effects: completes every tween, then clears the lost and resolved spots.
  void DisableWinEffect();

  // The table's roll option, set by the table set-up.
  int roll_options = 0;
  // The player's bets of the current round.
  std::vector<Bet> CurrentBet;
  // The resting colour of the table screen's hop-bets opener.
  platform::ui::Color tmp{0.77f, 0.478f, 0.145f, 1};
  // The rank tab's leaderboard as the last practice roll left it.
  std::vector<Velmora::Type::Player> LastLeaderboard;

  // The manual roll picker: the faces picked (0 while none), its rows and toggles and its confirm.
  int value1 = 0;
  int value2 = 0;
  platform::ui::ToggleGroup *Dice1Parent = nullptr;
  platform::ui::ToggleGroup *Dice2Parent = nullptr;
  std::array<platform::ui::Toggle *, 6> diceToggle1{};
  std::array<platform::ui::Toggle *, 6> diceToggle2{};
  platform::ui::Button *ManualRollPanelBtn = nullptr;
  // Takes the dialog layer's picker and listens to its faces.
  void UsePicker(const ManualRollPicker &picker);
  // A row's face changed (a click, or a face switched on from code).
  void OnDice1ToggleChange();
  void OnDice2ToggleChange();
  // A face entered by a key or another control; a value outside 1 to 6 is ignored.
  void OnDice1ToggleChangeforKeyboard(int val1);
  void OnDice2ToggleChangeforKeyboard(int val2);
  // The confirm: the picked faces become the roll.
  void OnSelectBtnCall();
  // Every face white, nothing picked, the confirm unusable (the manual roll screen opening).
  void ResetPicker();

private:
  void ListenToPicker();
  // The row's first face that is on becomes the value and shows red; the others show white.
  void RowChanged(std::array<platform::ui::Toggle *, 6> &faces, int &value);
  void RefreshConfirm();
};
