/*
 * Wires the table screen's buttons and toggles when the scene starts and passes most requests on
 * to the class that does the work: the bet board, the chip travel, the menu, the table set-up or
 * the dice. Those targets are null-checked where they are reached through a pointer, so a scene
 * without one of them ignores the request. What the hub handles itself is small: the decrease
 * glow, the notify panel with its stored choice, and the completion of web links.
 */
#include "table/UIManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <string_view>

#include "bets/BetSounds.h"
#include "bets/BoardData.h"
#include "bets/InGame_BetsNew_Travelling.h"
#include "bets/ObjectDetails.h"
#include "bets/UIMFBet.h"
#include "bets/UndoLastMove.h"
#include "platform/services/WebPages.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "session/TSocketManager.h"
#include "table/InGame_Footer_Toggles.h"
#include "table/UIMFMenu.h"
#include "table/UIMFOthers.h"
#include "table/UIMFPlayer.h"
#include "table/UIMFString.h"
#include "table/UIMFTable.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace {

// The amount cut to whole chips; the largest int stake comes back from float as 2^31, one past an int.
int WholeChips(float amount) {
  // NaN passes through std::clamp unchanged, and converting it to int is undefined, so it counts
  // as no chips.
  if (std::isnan(amount))
    return 0;
  // The limits are doubles because a float cannot hold 2147483647 exactly. An amount of 2147483648
  // is clamped to 2147483647, while 12.9 is cut to 12 and -12.9 to -12.
  constexpr double kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::trunc(static_cast<double>(amount)), kLeast, kMost));
}

} // namespace

void UIManager::TravelComeBets(int boxIndex, float amount) {
  if (BetsTravelling != nullptr)
    BetsTravelling->ComeChipsValueTransfer(WholeChips(amount), boxIndex);
}

void UIManager::TravelDontCome(int boxIndex, int amount) {
  if (BetsTravelling != nullptr)
    BetsTravelling->DcChipsValueTransfer(amount, boxIndex);
}

void UIManager::SetPointsOddOn() { UIMFOthers::SetPointsOddOn(); }

void UIManager::SetbacktoMenu(bool clearLeftOvers) {
  // The bets, roll number and table id kept for a rejoin describe one table, so they are cleared
  // together, and before the menu call that leaves it.
  if (TSocketManager::ins != nullptr && clearLeftOvers) {
    TSocketManager::ins->LeftOverBets.clear();
    TSocketManager::ins->rollNumberLeftOvers = 0;
    TSocketManager::ins->table_idLeftOvers.clear();
  }
  UIMFMenu::SetbacktoMenu();
}

void UIManager::Start() {
  // The window keeps the screen from sleeping while the game runs (SDL's default).
  if (GameParentPanel != nullptr)
    GameParentPanel->SetActive(true);
  if (MenuScreenPanel != nullptr)
    MenuScreenPanel->SetActive(true);
  // The flag and the caption describe the same button stage and are reset together.
  RepeatDouble = false;
  if (RepeatBtnTxt != nullptr)
    RepeatBtnTxt->text = "Repeat";
  BindBoardButtons();
  if (Sixand8LockToggle != nullptr) {
    Sixand8LockToggle->onValueChanged.AddListener([this](bool on) {
      Sixand8Lock = on;
      BetSounds::Play(&SoundManager::ButtonClickClip);
    });
  }
  if (CloseNotifyPanelBtn != nullptr)
    CloseNotifyPanelBtn->onClick.AddListener([this] { CloseNotifyPanelBtnPressed(); });
  if (DontShowNotifyPanelToggle != nullptr)
    DontShowNotifyPanelToggle->onValueChanged.AddListener(
        [this](bool on) { ChangeNotifyPanelToggleIcon(on); });
  isrollsTabend = false;
  // The parent is hidden here because UIMFPlayer's notice routine switches that same object on and
  // off.
  if (NotifyGroupTableIDCopied != nullptr && NotifyGroupTableIDCopied->parent() != nullptr)
    NotifyGroupTableIDCopied->parent()->SetActive(false);
}

void UIManager::BindBoardButtons() {
  // Binds one action to a button, or does nothing for a null button. With leftOnly a right click
  // is swallowed; otherwise both clicks run the action.
  const auto bind = [this](Shiny_ButtonWithEvent *button, bool leftOnly, std::function<void()> action) {
    if (button == nullptr)
      return;
    button->ResetEvents();
    button->btnClicked.Add(this, [leftOnly, action = std::move(action)](bool rightClick) {
      if (!(leftOnly && rightClick))
        action();
    });
  };
  // The actions look up the bet board at click time instead of capturing it, so it may appear
  // after the binding or be replaced later.
  bind(Btn_RepeatLastBet, true, [] {
    if (UIMFBet::ins != nullptr)
      UIMFBet::ins->RepeatLastBet(true);
  });
  bind(AllBetsDown, true, [] {
    if (UIMFBet::ins != nullptr)
      UIMFBet::ins->AllBetsDownClick(true);
    // Played even when there is no bet board to clear.
    BetSounds::Play(&SoundManager::RemoveChipsClip);
  });
  bind(UndoLastBet, true, [] {
    if (UndoLastMove::Ins != nullptr)
      UndoLastMove::Ins->RepeatLastMove();
  });
  bind(CloseHopBets, false, [] {
    if (UIMFBet::ins != nullptr)
      UIMFBet::ins->CloseHopBetsClick(true);
  });
  // This field is a plain object, so its button component is looked up; if it has none, bind gets
  // null and skips it.
  if (OpenHopBetsHalf != nullptr)
    bind(OpenHopBetsHalf->GetComponent<Shiny_ButtonWithEvent>(), false, [] {
      if (UIMFBet::ins != nullptr)
        UIMFBet::ins->OpenHopBetsClick();
    });
}

void UIManager::DecreaseWithoutChipsGlowEffect() {
  // The glow is a timed routine, so it is skipped altogether when this component cannot run
  // routines.
  if (CanStartRoutines())
    StartRoutine(GlowWithoutChips());
}

platform::Routine UIManager::GlowWithoutChips() {
  // The bet board plays the decrease sound itself where it refuses a take-off; a second one here would
  // play it twice.
  if (DecreaseWithoutChipsGlow != nullptr)
    DecreaseWithoutChipsGlow->SetActive(true);
  co_await platform::WaitForSeconds(0.2f);
  // Of two quick refusals, the first to end turns the glow off.
  if (DecreaseWithoutChipsGlow != nullptr)
    DecreaseWithoutChipsGlow->SetActive(false);
}

void UIManager::UpdateSettingBtnClick() {
  if (UIMFBet::ins != nullptr)
    UIMFBet::ins->UpdateSettingBtnClick();
}

void UIManager::PlayTableDirectlyGuest(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= OfflineTableData2.size())
    return;
  const Tables record = OfflineTableData2[static_cast<std::size_t>(index)];
  // Guest is true, so the player is seated at once; fromStart and published are both false for a
  // practice table.
  UIMFTable::SetTableValueFromDB(record, record.id, false, true, false);
}

void UIManager::OpenURLDirectly(const std::string &url) {
  if (url.empty())
    return;
  // A link named without its scheme is a web address; the scheme is matched in any letter case.
  const auto startsWith = [&url](std::string_view scheme) {
    return url.size() >= scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
  };
  const bool web = startsWith("http://") || startsWith("https://");
  platform::services::WebPages::Open(web ? url : "https://" + url);
}

void UIManager::GoToVideo(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= PlayerPrivateTableList.size())
    return;
  // A table without a video link has an empty published_url, which OpenURLDirectly ignores.
  OpenURLDirectly(PlayerPrivateTableList[static_cast<std::size_t>(index)].published_url);
}

// Unlike OpenURLDirectly, this neither skips an empty link nor adds a scheme, so the caller must
// pass a complete one.
void UIManager::VelmoraIntro(const std::string &url) { platform::services::WebPages::Open(url); }

void UIManager::ShareGroupDetail() {
  // The text goes to the clipboard first and needs no routine; only the notice depends on this
  // component being able to run one.
  UIMFPlayer::ShareGroupDetail();
  if (CanStartRoutines())
    StartRoutine(UIMFPlayer::NotifyGroupTableIDCopied());
}

std::string UIManager::NumberFormat(float number) { return UIMFString::NumberFormat(number); }

std::string UIManager::ToUpperFirstLetter(const std::string &text) {
  return UIMFString::ToUpperFirstLetter(text);
}

void UIManager::ChangeNotifyPanelToggleIcon(bool state) {
  BetSounds::Play(&SoundManager::ButtonClickClip);
  if (DontShowNotifyPanelToggle == nullptr)
    return;
  // Only the picture follows the state here; the choice is stored when the panel is closed.
  auto *image = DontShowNotifyPanelToggle->GetComponent<platform::ui::Image>();
  if (image != nullptr)
    image->sprite = state ? NotifyToggleOn : NotifyToggleOff;
}

void UIManager::CloseNotifyPanelBtnPressed() {
  BetSounds::Play(&SoundManager::ButtonClickClip);
  // A missing toggle counts as unticked, so closing the panel then stores 0, replacing an earlier
  // 1.
  const bool dontShow = DontShowNotifyPanelToggle != nullptr && DontShowNotifyPanelToggle->isOn();
  platform::PlayerPrefs::SetInt("Notify", dontShow ? 1 : 0);
  if (NotifyPanel != nullptr)
    NotifyPanel->SetActive(false);
}

void UIManager::ManualRollReset() {
  if (DiceManager::ins != nullptr)
    DiceManager::ins->ResetPicker();
}
