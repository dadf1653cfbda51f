/*
 * Wires the header buttons to their actions and fits the header to the table being entered. Start
 * binds the buttons and clears the zoom choice, so it has to run before Set, which picks the zoom
 * button for the layout. Dialog actions go through Later, which closes what is open and waits,
 * while leaving, zooming and the rules act on the tap itself. Other screens are reached through
 * their global instances, looked up when needed and skipped when null.
 */
#include "table/InGame_HeaderButtons.h"

#include "bets/BetSounds.h"
#include "bets/InGame_BetAnalysis.h"
#include "bets/TableRulesValue.h"
#include "history/LeaderboardData.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UIObject.h"
#include "round/GameManager.h"
#include "social/BroadcastingPanel.h"
#include "table/InGame_Modal_ComboBets.h"
#include "table/UIManager.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/ModalQueueBehaviour.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace tw = platform::tween;

namespace {

void Show(platform::Component *component, bool shown) {
  if (component != nullptr)
    component->gameObject()->SetActive(shown);
}

// Clears the button's earlier events before adding the action, so running Start again does not
// make one tap act twice. Left and right clicks do the same.
void Bind(Shiny_ButtonWithEvent *button, std::function<void()> action) {
  if (button == nullptr)
    return;
  button->ResetEvents();
  button->btnClicked.Add(button, [action = std::move(action)](bool /*rightClick*/) { action(); });
}

ModalContainerBehaviour *Dialogs() { return ModalContainerBehaviour::ins; }

// Copies a placement onto the rect that is resized.
void Place(platform::ui::RectTransform *target, const platform::ui::RectTransform *from) {
  if (target == nullptr || from == nullptr)
    return;
  target->set_anchorMin(from->anchorMin());
  target->set_anchorMax(from->anchorMax());
  target->set_anchoredPosition(from->anchoredPosition());
  // World x and y come from the source while z stays the target's own, so a target at depth 5
  // remains at depth 5.
  const platform::ui::Vector3 at = target->position();
  target->set_position({from->position().x, from->position().y, at.z});
}

} // namespace

void InGame_HeaderButtons::Start() {
  _zoom = nullptr;
  zoomed = false;
  for (platform::ui::Button *zoom : {_zoomTraditional, _zoomCrapless})
    if (zoom != nullptr) {
      zoom->onClick.RemoveAllListeners();
      zoom->onClick.AddListener([this] { ZoomInOut(); });
    }
  Bind(_code, [this] { CodeClicked(); });
  Bind(_setting, [this] { Later("TableSettingsButtonPressed", [this] { TableSettingsButtonPressed(); }); });
  Bind(_leaderboard, [this] { Later("IsGroupPlayerListShowIN", [this] { IsGroupPlayerListShowIN(); }); });
  Bind(_definition, [this] { OnRealDefinitionClicked(); });
  Bind(_statistics, [this] { OnRealStatisticClicked(); });
  // The table detail is looked up at the tap, so the rules shown belong to the current table;
  // without a detail the tap does nothing.
  Bind(_rules, [] {
    UIManager *hub = UIManager::ins;
    if (hub != nullptr && hub->TableRules != nullptr && hub->CurrentTableDetail)
      hub->TableRules->SeeRulesClicked(*hub->CurrentTableDetail, true);
  });
  Bind(_leaveBtn, [this] { LeaveTable(); });
}

void InGame_HeaderButtons::Later(const std::string &name, std::function<void()> action) {
  if (ModalQueueBehaviour::ModalQueue != nullptr)
    ModalQueueBehaviour::ModalQueue->Hide();
  // Calls are cancelled by name. Two settings taps at 0 and 0.2 s give one dialog at 0.5 s, but a
  // settings tap and a leaderboard tap are separate names and both run.
  CancelInvoke(name);
  Invoke(name, 0.3, std::move(action));
}

void InGame_HeaderButtons::CodeClicked() {
  UIManager *hub = UIManager::ins;
  // A published table opens its page at once, with no dialog to hide or wait for.
  if (hub != nullptr && hub->CurrentTableDetail && hub->CurrentTableDetail->published) {
    hub->OpenURLDirectly(hub->CurrentTableDetail->published_url);
    return;
  }
  Later("ShowModalCode", [this] { ShowModalCode(); });
}

void InGame_HeaderButtons::Set(bool group, bool guest, const std::string &name, bool crapless,
                               bool payoutWhole, bool live, bool /*admin*/) {
  // The header is filled again for each table, so the label of an earlier live table must be
  // reset.
  if (_codeTxt != nullptr)
    _codeTxt->text = "Code";
  // Being a guest outweighs the group: a guest at a group table sees neither the code nor the
  // leaderboard button.
  const bool shared = group && !guest;
  Show(_code, shared);
  Show(_leaderboard, shared);
  if (shared && live && _codeTxt != nullptr)
    _codeTxt->text = "Live Link";
  // Another player chose the name: it shows as typed, never as markup.
  if (_tableName != nullptr)
    _tableName->text = platform::ui::EscapeRichText(name);
  // Hiding both first removes the button left from a previous table with the other layout.
  Show(_zoomTraditional, false);
  Show(_zoomCrapless, false);
  _zoom = crapless ? _zoomCrapless : _zoomTraditional;
  Show(_zoom, true);

  // Whole payouts are tested first, so a crapless table without them is Bubble, though it still
  // uses the crapless zoom button.
  const ::Table_Type kind = !payoutWhole ? ::Table_Type::Bubble
                            : crapless   ? ::Table_Type::Crapless
                                         : ::Table_Type::Traditional;
  if (_logo != nullptr)
    _logo->sprite = kind == ::Table_Type::Bubble     ? logoBubble
                    : kind == ::Table_Type::Crapless ? logoCrapless
                                                     : logoTradional;
  if (GameManager::ins != nullptr)
    GameManager::ins->Table_Type = kind;
  if (UIManager::ins != nullptr && UIManager::ins->BetAnalysis != nullptr)
    UIManager::ins->BetAnalysis->EnterTable(0, !group, guest);
}

void InGame_HeaderButtons::LeaveTable() {
  BetSounds::Play(&SoundManager::ButtonClickClip);
  // Applies to broadcasters and viewers alike, and comes before the fade so the stream does not
  // run on through it.
  if (BroadcastingPanel *live = BroadcastingPanel::Instance;
      live != nullptr && (live->isBroadcasting || live->IsWatching))
    live->StopLive();
  UIManager *hub = UIManager::ins;
  platform::ui::CanvasGroup *exit = hub != nullptr ? hub->GameExitPanel : nullptr;
  // Without an exit panel there is no fade whose end could trigger the leaving, so it happens
  // here.
  if (exit == nullptr) {
    LeaveTheTable();
    return;
  }
  // The panel blocks taps from the start of the fade, and alpha is zero before it is activated so
  // that it does not flash up.
  exit->blocksRaycasts = true;
  exit->alpha = 0;
  exit->gameObject()->SetActive(true);
  leaving_.Kill();
  leaving_ = tw::NewSequence();
  leaving_.Append(tw::DOFade(exit, 1, 0.75).SetEase(tw::Ease::OutQuad));
  // Join runs the punch beside the fade, so the sequence ends after 0.75 s and not 0.95 s.
  leaving_.Join(tw::DOPunchScale(platform::ui::RectOf(exit->gameObject()), {0.25f, 0.25f, 0}, 0.2, 10, 2));
  leaving_.OnComplete([this] { LeaveTheTable(); });
}

void InGame_HeaderButtons::LeaveTheTable() {
  if (UIManager::ins != nullptr)
    UIManager::ins->SetbacktoMenu(true);
}

void InGame_HeaderButtons::ZoomInOut() {
  BetSounds::Play(&SoundManager::ButtonClickClip);
  if (rectGameBoard == nullptr)
    return;
  // Stops a zoom still under way, so its tweens do not compete with the new ones.
  tw::Kill(rectGameBoard);
  // Target and icon are chosen from the old state, before it flips. From normal, zoomed is false:
  // the full placement is the target, the icon becomes zoomOut and zoomed turns true.
  const platform::ui::RectTransform *target = zoomed ? NormalGameBoard : FullGameBoard;
  if (_zoom != nullptr)
    if (auto *icon = _zoom->gameObject()->GetComponent<platform::ui::Image>())
      icon->sprite = zoomed ? zoomIn : zoomOut;
  zoomed = !zoomed;
  if (target == nullptr)
    return;
  tw::DOAnchorMax(rectGameBoard, target->anchorMax(), 1);
  tw::DOAnchorMin(rectGameBoard, target->anchorMin(), 1);
  tw::DOSizeDelta(rectGameBoard, target->sizeDelta(), 1);
}

void InGame_HeaderButtons::TableSettingsButtonPressed() {
  // The background is resized before the dialog is shown, so it opens at its in-game size.
  Place(Options_BackgroundToResize, Options_SmallerBackgroundToSize);
  if (ModalContainerBehaviour *dialogs = Dialogs())
    dialogs->modal_GameSettings.Show();
}

void InGame_HeaderButtons::IsGroupPlayerListShowIN() {
  if (LeaderboardData *board = LeaderboardData::ins) {
    Place(board->thisBackground, board->backgroundPartial);
    board->ShowLeaderboardInGame();
  }
}

void InGame_HeaderButtons::ShowModalCode() {
  if (ModalContainerBehaviour *dialogs = Dialogs())
    dialogs->modal_copyTable.Show();
}

void InGame_HeaderButtons::ShowModalDefinition() {
  if (ModalContainerBehaviour *dialogs = Dialogs())
    dialogs->modal_Definition.Show();
}

void InGame_HeaderButtons::ShowModalStatistics() {
  // The roll figures are worked out before the dialog appears.
  if (ModalComeBets != nullptr)
    ModalComeBets->CalculateNormalRolls();
  if (ModalContainerBehaviour *dialogs = Dialogs())
    dialogs->modal_RollStatistics.Show();
}
