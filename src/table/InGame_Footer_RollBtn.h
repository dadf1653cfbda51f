#pragma once
// The footer's roll button: one variant button per roll-button mode, the group players' countdown on
// it (in real time) and the group button's count of players whose bets are in. Presses go to the
// in-game manager as round inputs.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "round/RoundTypes.h"
#include "ui/Shiny_Button.h"

namespace platform::audio {
class AudioSource;
}
namespace platform::ui {
class Image;
class Text;
} // namespace platform::ui

class InGame_Footer_RollBtn;

// One mode's button of the roll button; a left click presses it, a right click only plays the press.
class InGame_Footer_RollBtn_UIBtns : public Shiny_Button {
public:
  platform::GameObject *_panel = nullptr;
  InGame_Footer_RollBtn *BtnController = nullptr;
  RollBtnType BtnID = RollBtnType::HaltBetting;

  void Clicked(bool isRightClick) override;
  virtual void btnClicked();
  virtual void Show();
  virtual void Hide();
};

class InGame_Footer_RollBtn : public platform::Component {
public:
  using Clip = std::shared_ptr<platform::audio::AudioClip>;
  using CountdownDone = std::function<void(int id, bool byUser)>;

  std::vector<InGame_Footer_RollBtn_UIBtns *> m_RollButtons;
  platform::GameObject *loadingScreen = nullptr;
  // Stands in for a mode that has no button of its own.
  InGame_Footer_RollBtn_UIBtns *defaultBtn = nullptr;
  InGame_Footer_RollBtn_UIBtns *currentBtn = nullptr;

  // The countdown on the button, its text and the id and callback it reports with.
  platform::GameObject *_timerInPrivateGroup = nullptr;
  int UGTID = 1;
  CountdownDone AnimDoneUGT;
  platform::ui::Text *_timerUGTBText = nullptr;
  float MaximumTimersUGTB = 5;
  float currentTimerUGTB = 0;
  bool PlayAnimUserGroup = false;
  platform::RoutineHandle _timerAnimation;

  // The group button's picture, its ready text and its two looks.
  platform::ui::Image *MainAGTButton = nullptr;
  platform::ui::Text *_usersOnlineAGT = nullptr;
  std::string AGTSpriteAllReady;
  std::string AGTSpriteNotAllReady;
  // The group button's ready count, shown with the group modes once a count was handed in.
  platform::GameObject *readyPanel = nullptr;

  // The countdown speaks on a voice of its own, so ending it leaves the chip and button sounds that
  // play on the sound bank's source alone.
  platform::audio::AudioSource *countdownVoice = nullptr;
  Clip CountDownShortClip;
  Clip CountDownLongClip;
  Clip AllPlayersInClip;

  // The mode last shown (also when the default button stood in for it) and the last ready count as
  // handed in.
  RollBtnType shownType = RollBtnType::HaltBetting;
  int readyPlayers = 0;
  int tablePlayers = 0;
  bool readySound = false;

  // Loads the clips not set yet and makes the countdown's voice.
  void Awake() override;
  void OnDestroy() override;

  // The table's default mode, kept by the in-game manager.
  RollBtnType CurrentRollType() const;
  void SetCurrentRollType(RollBtnType type);

  // Shows that mode's button (or the default one) in place of the one shown; nothing when that mode's
  // button shows already. The group button and its ready look end a running countdown.
  virtual void ShowRollBtn(RollBtnType type);
  void ShowRollBtn() { ShowRollBtn(CurrentRollType()); }
  // A variant was pressed: the group buttons end the countdown and report the press to its callback
  // (id, true); then the round input goes to the in-game manager with the click sound.
  virtual void btnClicked(RollBtnType type);

  // Counts down from the table's timer (MaximumTimersUGTB when it has none) one second of real time a
  // step and reports (id, false) one second after showing 0, unless ended before.
  virtual void PlayTimerUGTBAnimation(CountdownDone done, int id);
  // Stops the countdown without a report, its sound included, and hides it.
  virtual void EndTimerUGTBAnim();
  virtual void ResetSpecialButtons() { EndTimerUGTBAnim(); }

  // `ready` of `players` (negative counts as 1; never more ready than players); all in with its look,
  // "All players<br>ready" and, with playSound, the all-players-in sound.
  virtual void ChangeHowManyUsersAreReady(int players, int ready, bool playSound);

  // The countdown's number: whole values without decimals.
  static std::string TimerText(float value);

private:
  // The plaque shows with the group modes once a ready count was handed in.
  void ShowReadyPanel();
  platform::Routine Countdown();
  void PlayCountdownClip(const Clip &clip);
  // The countdown runs on the in-game manager when there is one, so hiding the footer does not end it.
  platform::Ref<platform::Component> timerHost_;
};
