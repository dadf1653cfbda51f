/*
 * Shows one roll button at a time, turns its presses into requests to the GameManager and runs the
 * group countdown. A variant's press arrives through its BtnController in btnClicked. The
 * countdown is a routine on a host component remembered in timerHost_, and it ends in one of three
 * ways: a group button press reports true, running out reports false, and EndTimerUGTBAnim alone
 * reports nothing.
 */
#include "table/InGame_Footer_RollBtn.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "bets/BetSounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipBank.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "round/GameManager.h"
#include "table/UIManager.h"

void InGame_Footer_RollBtn_UIBtns::Clicked(bool isRightClick) {
  if (!isRightClick)
    btnClicked();
}

void InGame_Footer_RollBtn_UIBtns::btnClicked() {
  if (BtnController != nullptr)
    BtnController->btnClicked(BtnID);
}

void InGame_Footer_RollBtn_UIBtns::Show() {
  if (_panel != nullptr)
    _panel->SetActive(true);
}

void InGame_Footer_RollBtn_UIBtns::Hide() {
  if (_panel != nullptr)
    _panel->SetActive(false);
}

void InGame_Footer_RollBtn::Awake() {
  static platform::audio::ClipBank bank;
  // The pairs hold pointers to the members, so a loaded clip lands in the member itself; a clip
  // that is already set is kept.
  for (auto [clip, name] : {std::pair{&CountDownShortClip, "CountDownShort"},
                            {&CountDownLongClip, "CountDownLong"},
                            {&AllPlayersInClip, "AllPlayersIn"}}) {
    if (!*clip)
      *clip = bank.Get(name);
  }
  if (countdownVoice == nullptr)
    countdownVoice = gameObject()->AddComponent<platform::audio::AudioSource>();
}

void InGame_Footer_RollBtn::OnDestroy() {
  // The routine may run on the in-game manager, which outlives this button.
  if (auto *host = timerHost_.get())
    host->StopRoutine(_timerAnimation);
  _timerAnimation = {};
}

RollBtnType InGame_Footer_RollBtn::CurrentRollType() const {
  return GameManager::ins != nullptr ? GameManager::ins->CurrentRollType : RollBtnType::HaltBetting;
}

void InGame_Footer_RollBtn::SetCurrentRollType(RollBtnType type) {
  if (GameManager::ins != nullptr)
    GameManager::ins->CurrentRollType = type;
}

void InGame_Footer_RollBtn::ShowRollBtn(RollBtnType type) {
  // When the group button already shows, this return also leaves a running countdown alone.
  if (currentBtn != nullptr && currentBtn->BtnID == type)
    return;
  if (currentBtn != nullptr)
    currentBtn->Hide();
  const auto own = std::find_if(m_RollButtons.begin(), m_RollButtons.end(),
                                [type](const auto *button) { return button != nullptr && button->BtnID == type; });
  currentBtn = own != m_RollButtons.end() ? *own : defaultBtn;
  // Must be set before ShowReadyPanel, which decides by shownType and not by the button, since the
  // default button may be standing in.
  shownType = type;
  if (type == RollBtnType::GroupBtn || type == RollBtnType::GroupBtnUserBetsReady)
    EndTimerUGTBAnim();
  ShowReadyPanel();
  if (currentBtn != nullptr)
    currentBtn->Show();
}

void InGame_Footer_RollBtn::btnClicked(RollBtnType type) {
  UserRequest request = UserRequest::ClickedRollBtn;
  if (type == RollBtnType::GroupBtn || type == RollBtnType::GroupBtnUserBetsNotAccepted) {
    // Ended before the callback runs; the other way round, a countdown started by the callback
    // would be stopped at once.
    EndTimerUGTBAnim();
    // The callback stays: its owner acts only on the id it waits for.
    if (AnimDoneUGT) {
      // A copy is called because the callback may start a new countdown, which overwrites
      // AnimDoneUGT while the old function is still running.
      const CountdownDone done = AnimDoneUGT;
      done(UGTID, true);
    }
  } else if (type == RollBtnType::NextState) {
    request = UserRequest::NextState;
  }
  if (GameManager::ins != nullptr)
    GameManager::ins->UserInteracted(request);
  BetSounds::Play(&SoundManager::ButtonClickClip);
}

void InGame_Footer_RollBtn::PlayTimerUGTBAnimation(CountdownDone done, int id) {
  // One countdown at a time.
  if (auto *host = timerHost_.get())
    host->StopRoutine(_timerAnimation);
  UGTID = id;
  AnimDoneUGT = std::move(done);
  PlayAnimUserGroup = true;
  platform::Component *host = GameManager::ins;
  if (host == nullptr || !host->gameObject()->activeInHierarchy())
    host = this;
  // Remembered because a routine has to be stopped on the component that started it, and
  // GameManager::ins may have changed by then.
  timerHost_ = host;
  _timerAnimation = host->StartRoutine(Countdown());
}

platform::Routine InGame_Footer_RollBtn::Countdown() {
  PlayAnimUserGroup = true;
  float start = MaximumTimersUGTB;
  // A timer of 0 counts as not set and leaves MaximumTimersUGTB in force.
  if (UIManager::ins != nullptr && UIManager::ins->CurrentTableDetail && UIManager::ins->CurrentTableDetail->timer != 0)
    start = static_cast<float>(UIManager::ins->CurrentTableDetail->timer);
  currentTimerUGTB = start;
  if (_timerUGTBText != nullptr)
    _timerUGTBText->text = TimerText(currentTimerUGTB);
  if (_timerInPrivateGroup != nullptr)
    _timerInPrivateGroup->SetActive(true);
  // From 3 the text shows 3, 2, 1 and 0 for a second each, with the short clip for 3 to 1 and the
  // long one for 0; the value then is -1 and the loop ends, four seconds after the start.
  while (currentTimerUGTB >= 0 && PlayAnimUserGroup) {
    PlayCountdownClip(currentTimerUGTB >= 1 ? CountDownShortClip : CountDownLongClip);
    if (_timerUGTBText != nullptr)
      _timerUGTBText->text = TimerText(currentTimerUGTB);
    currentTimerUGTB -= 1;
    // Shown again at each step, in case something hid it during the wait.
    if (_timerInPrivateGroup != nullptr && !_timerInPrivateGroup->activeSelf())
      _timerInPrivateGroup->SetActive(true);
    co_await platform::WaitForSecondsRealtime(1);
  }
  // The flag was cleared during the wait, so the countdown was ended from outside and must not
  // report.
  if (!PlayAnimUserGroup)
    co_return;
  // Ended before the report, so that a callback starting the next countdown keeps it.
  const CountdownDone done = AnimDoneUGT;
  const int id = UGTID;
  // Handle and host are dropped first, so that EndTimerUGTBAnim does not stop the very routine
  // that is calling it.
  _timerAnimation = {};
  timerHost_.reset();
  EndTimerUGTBAnim();
  if (done)
    done(id, false);
}

void InGame_Footer_RollBtn::PlayCountdownClip(const Clip &clip) {
  const SoundManager *bank = SoundManager::instance;
  // This voice does not play through the bank's own methods, so the sound switch has to be checked
  // here.
  if (bank == nullptr || !bank->isSoundEnabled || countdownVoice == nullptr || !clip)
    return;
  clip->LoadAudioData();
  countdownVoice->PlayOneShot(clip, bank->gamesoundsVol);
}

void InGame_Footer_RollBtn::EndTimerUGTBAnim() {
  if (auto *host = timerHost_.get())
    host->StopRoutine(_timerAnimation);
  timerHost_.reset();
  // Tested before the flag is cleared below: the voice is cut only if a countdown was running.
  if (PlayAnimUserGroup && countdownVoice != nullptr)
    countdownVoice->Stop();
  if (_timerUGTBText != nullptr)
    _timerUGTBText->text.clear();
  if (_timerInPrivateGroup != nullptr)
    _timerInPrivateGroup->SetActive(false);
  PlayAnimUserGroup = false;
  _timerAnimation = {};
}

void InGame_Footer_RollBtn::ChangeHowManyUsersAreReady(int players, int ready, bool playSound) {
  // Negative values are replaced before they are stored, so -1 and -1 become 1 of 1 and count as
  // all ready.
  if (players < 0)
    players = 1;
  if (ready < 0)
    ready = 1;
  tablePlayers = players;
  readyPlayers = ready;
  readySound = playSound;
  ShowReadyPanel();
  // Capped only after storing, so readyPlayers keeps the higher number: 6 of 4 is stored as 6 but
  // treated as 4 of 4. With 3 of 4 the text reads "3 of 4<br>ready".
  ready = std::min(ready, players);
  const bool allIn = ready >= players;
  if (allIn && playSound && SoundManager::instance != nullptr)
    SoundManager::instance->playForOneShot(AllPlayersInClip, SoundManager::instance->gamesoundsVol);
  if (MainAGTButton != nullptr)
    MainAGTButton->sprite = allIn ? AGTSpriteAllReady : AGTSpriteNotAllReady;
  if (_usersOnlineAGT != nullptr)
    _usersOnlineAGT->text =
        allIn ? "All players<br>ready" : std::to_string(ready) + " of " + std::to_string(players) + "<br>ready";
}

void InGame_Footer_RollBtn::ShowReadyPanel() {
  // Only the admin is handed a count; an empty plaque beside a member's button would say nothing.
  const RollBtnType type = shownType;
  const bool groupMode = type == RollBtnType::GroupBtn || type == RollBtnType::GroupBtnUserBetsReady ||
                         type == RollBtnType::GroupBtnUserBetsNotAccepted || type == RollBtnType::GroupAdminRoll;
  if (readyPanel != nullptr)
    readyPanel->SetActive(groupMode && tablePlayers > 0);
}

std::string InGame_Footer_RollBtn::TimerText(float value) {
  // Infinity and NaN have to leave here, as converting them to an integer below would be
  // undefined.
  if (!std::isfinite(value))
    return "";
  // 5 becomes "5", while 2.5 goes through the stream and becomes "2.5".
  if (value == std::floor(value))
    return std::to_string(static_cast<long long>(value));
  std::ostringstream text;
  text << value;
  return text.str();
}
