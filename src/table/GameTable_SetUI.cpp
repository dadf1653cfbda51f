/*
 * Lays out the table screen in two long chains of small static steps that share no object: each
 * step fetches the hub and the current table record again and passes over what is null. Order
 * carries the state between them. The layout step picks the board, the history holder and the bet
 * index, and later steps write labels and restore bets through those choices. The roll option is
 * stored before the roll button reads it, and the join answer's bets and history are applied once
 * labels and spots are in place. Round play is entered near the end.
 */
#include "table/GameTable_SetUI.h"

#include <algorithm>
#include <cmath>

#include "bets/BettingRules.h"
#include "bets/BoardData.h"
#include "bets/ChipMath.h"
#include "bets/CraplessRules.h"
#include "bets/MainBetsRules.h"
#include "bets/ObjectDetails.h"
#include "bets/Place_calculations.h"
#include "bets/betsCalculation.h"
#include "bets/townBets.h"
#include "history/AllMangerOn.h"
#include "history/InGame_DisplayHistory_RollData.h"
#include "history/InGame_RollDistribution.h"
#include "history/RankTab_Core.h"
#include "history/RollsTab_Core.h"
#include "lobby/ReBuyNW.h"
#include "lobby/Tip_Dealer_Modal.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "session/AppManager.h"
#include "session/TSocketManager.h"
#include "social/BroadcastingPanel.h"
#include "social/ConferenceApp.h"
#include "social/InGame_Chat_Controller.h"
#include "table/GameMenu_VerticalBar.h"
#include "table/InGame_ComboBets.h"
#include "table/InGame_Footer_ComboBtn.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_Footer_PublisherLogo.h"
#include "table/InGame_Footer_Toggles.h"
#include "table/InGame_GameSettings.h"
#include "table/InGame_HeaderButtons.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/InGame_TableBonusBet.h"
#include "table/InGame_TableOutline.h"
#include "table/InGame_TableRules.h"
#include "table/InGame_TableStats.h"
#include "table/InGame_UserNet.h"
#include "table/UIManager.h"
#include "table/spriteEdit.h"

namespace {

using betsUtilities::betsCalculation;

UIManager *Hub() { return UIManager::ins; }

// The table being set up; every step reads it, and the chains stop without it.
Tables *Record() {
  // The pointer is borrowed from the hub, so a write through it changes the shared record that
  // later steps read. A non-null result also proves that the hub exists.
  UIManager *hub = Hub();
  return hub != nullptr && hub->CurrentTableDetail ? &*hub->CurrentTableDetail : nullptr;
}

void Show(platform::GameObject *object, bool shown) {
  if (object != nullptr)
    object->SetActive(shown);
}
// Switches the whole game object that owns the component, so anything else on that object appears
// or disappears with it.
void Show(platform::Component *component, bool shown) {
  if (component != nullptr)
    Show(component->gameObject(), shown);
}

// A missing label is skipped, so one sequence of writes serves boards and history panels that
// carry different sets of labels.
void Write(platform::ui::Text *text, const std::string &value) {
  if (text != nullptr)
    text->text = value;
}

// A spot's odds label: the text under its caption object.
void WriteCaption(ObjectDetails *spot, const std::string &value) {
  // The caption object may be absent or may hold no text component; either way the spot keeps what
  // it shows.
  if (spot == nullptr || spot->for_to_text == nullptr)
    return;
  if (auto *text = spot->for_to_text->GetComponent<platform::ui::Text>())
    text->text = value;
}

// The result follows HistoryTabData, which UseHistoryLabels points at the chosen layout. Called
// before that step, it would give null or the rules panel of the layout used before.
InGame_DisplayHistory_TableRules *HistoryRules() {
  DisplayHistoryData *history = DisplayHistoryData::ins;
  if (history == nullptr || history->HistoryTabData == nullptr)
    return nullptr;
  return history->HistoryTabData->TableRules;
}

// The name from the socket's player details wins when it is not empty, then the game manager's
// name, then the literal "Guest". The group chain compares this name with the join list, so both
// must be spelled alike.
std::string OwnScreenName() {
  if (TSocketManager::ins != nullptr && TSocketManager::ins->PlayerDetailObj &&
      !TSocketManager::ins->PlayerDetailObj->screen_name.empty())
    return TSocketManager::ins->PlayerDetailObj->screen_name;
  return GameManager::ins != nullptr ? GameManager::ins->Get_UserScreenName() : "Guest";
}

InGame_Footer_Manager *Footer() { return GameManager::ins != nullptr ? GameManager::ins->Footer : nullptr; }

int RollOptionNow() { return DiceManager::ins != nullptr ? DiceManager::ins->roll_options : 0; }

// Reads the option that SetTableRollType stored in the dice manager, so it has to run after that
// step. Without a dice manager the footer gets option 0.
void SetRollButton() {
  if (InGame_Footer_Manager *footer = Footer())
    footer->SetRollButton(RollOptionNow());
}

// The fraction is dropped before the conversion, so 2.9 counts as 2 rebuys. A practice table has
// no answer and counts as 0.
int WholeRebuys(const Velmora::Type::TableJoinAck *answer) {
  return answer != nullptr ? ChipMath::ToChips(std::trunc(answer->rebuys)) : 0;
}

// The history view's holder for the layout, with its private or group leaderboard panel.
void UseHistoryLabels(bool crapless, bool isPrivate) {
  // HistoryTabData points at a member of the history object itself, so nothing is allocated or
  // freed here. Exactly one of the two leaderboard panels is asked to show, for either kind of
  // table.
  DisplayHistoryData *history = DisplayHistoryData::ins;
  if (history == nullptr)
    return;
  history->HistoryTabData = crapless ? &history->CraplessLables : &history->tradLables;
  Show(history->HistoryTabData->Leaderboard_Private_Panel, isPrivate);
  Show(history->HistoryTabData->Leaderboard_Group_Panel, !isPrivate);
}

// What both layouts do once the kind is chosen: the history's lists, the bet index, the dice's spots.
void FinishLayout() {
  if (DisplayHistoryData *history = DisplayHistoryData::ins) {
    if (history->Leaderboard != nullptr)
      history->Leaderboard->Serializations();
    if (history->TableBets != nullptr)
      history->TableBets->GetAllBets();
  }
  // The layout functions set CurrentType before they come here. The combined index is built first
  // and its spots are then handed to the dice; the restoring step later looks up the player's bets
  // in the same index.
  DiceManager *dice = DiceManager::ins;
  if (dice == nullptr || dice->mainBets == nullptr)
    return;
  dice->mainBets->TakeDictionarysAndPutThenInOne();
  dice->objs = dice->mainBets->AllSpots();
}

// The buy spots of 5 and 9 show only at tables that take them; boxes without a buy spot are passed over.
void ShowBuyFiveAndNine(bool shown) {
  UIManager *hub = Hub();
  if (hub == nullptr)
    return;
  // Works on whatever TradPointObjs holds at the moment, so a crapless table must have put its own
  // boxes there first. A box is recognised by its object's name, compared as text: renaming "5" or
  // "9" in the scene would leave its buy spot untouched.
  for (BoardData *box : hub->TradPointObjs) {
    if (box == nullptr || box->mineAllObj[BoardData::Buy] == nullptr)
      continue;
    const std::string &number = box->gameObject()->name();
    if (number == "5" || number == "9")
      box->mineAllObj[BoardData::Buy]->SetActive(shown);
  }
}

// The player's kind goes to round play through start-up's manager.
void EnterRoundPlay(bool guest, bool admin, bool group, bool lbw) {
  if (AppManager::ins != nullptr)
    AppManager::ins->SetAppInGame(guest, admin, group, nullptr, lbw);
}

// The suffix brings its own leading space: 15 with " TO 1" gives "Pays 15 TO 1".
std::string Pays(int amount, const char *suffix) { return "Pays " + std::to_string(amount) + suffix; }

} // namespace

// The comparison is case-sensitive and looks only at the front, so a player called "myadmin#" is
// no admin. An entry shorter than the marker, even an empty one, simply compares unequal.
bool GameTable_SetUI::IsAdminEntry(const std::string &entry) {
  return std::string_view(entry).substr(0, kAdminMarker.size()) == kAdminMarker;
}

// A guest gets 2 whatever the roll type. Otherwise a base is chosen and the type adds 1 to 3: a
// private table with "button" gives 0 + 2 = 2, a group admin with "timer" gives 3 + 3 = 6. An
// unknown type adds nothing.
int GameTable_SetUI::RollOption(bool isPrivate, bool admin, bool guest, const std::string &rollType) {
  if (guest)
    return 2;
  int option = isPrivate ? 0 : admin ? 3 : 10;
  if (rollType == "manual")
    option += 1;
  else if (rollType == "button")
    option += 2;
  else if (rollType == "timer")
    option += 3;
  // The base of 10 for a group player who is not the admin lies above the range on purpose of the
  // clamp: 10 to 13 all become 7, so the roll type makes no difference to that player.
  return std::clamp(option, 0, 7);
}

// Rebuys are money brought in, not won. With a starting bankroll of 500, two rebuys of 100 and 650
// in hand, the net is 650 - (500 + 200) = -50.
float GameTable_SetUI::NetAtSitDown(float bankroll, const Tables &table, int rebuysDone) {
  const float rebought = static_cast<float>(rebuysDone) * static_cast<float>(table.rebuys_amount);
  return bankroll - (table.starting_bankroll + rebought);
}

// Guest tables and private tables share this chain; a null answer leaves out the bet restore and
// keeps the net at 0. The guest flag, not the null answer, decides between offline and online
// data.
void GameTable_SetUI::Table_Private_SetUI(bool guest, bool crapless,
                                          const Velmora::Type::TableJoinAck *answer,
                                          int /*connectedPlayers*/) {
  const Tables *record = Record();
  if (record == nullptr)
    return;
  // A copy taken at the start, so it does not see what later steps write to the shared record,
  // such as the guest's bankroll. The chain reads only fields from it that these steps leave
  // alone; the steps themselves go back to the shared record.
  const Tables R = *record;
  if (BroadcastingPanel::Instance != nullptr)
    Show(BroadcastingPanel::Instance, false);
  platform::services::Analytics::NewDesignEvent("User Joined Table", 100);
  SetGameStats(guest);
  SetVerticalTab(true);
  // The layout comes before the labels, the special bets and the restored bets, because it chooses
  // the boxes, the history panel and the index that those steps use.
  if (crapless)
    SetTableCrapless(true);
  else
    SetTableTraditional(true, R.bar_twelve);
  SetConferenceApp(true, true, false);
  SetRebuys(R.rebuys_max, WholeRebuys(answer));
  SetGameSettings(guest, true, true, false);
  SetTableRollType(true, true, guest);
  SetOnlineButtons(guest, true, R.name, crapless, R.payout_whole, false, true);
  // A practice table's bankroll is in the record before the header draws it.
  SetTableUserData(guest);
  SetTableDetailsValue();
  SetTableDetailsOdds();
  SetTableSpecialBets(crapless);
  SetTablePayoutMatrix();
  SetTableLowerPanel(crapless, true, true, false);
  SetTableFinalLoading(guest, false);
  if (answer != nullptr)
    SetTableBetsAfterLoading(*answer);
  // The roll option was stored by SetTableRollType further up, so the footer can now show the
  // matching button.
  SetRollButton();
  if (guest)
    SetOfflineData();
  else
    SetOnlineData(answer);

  // With no answer the net stays 0. Otherwise it goes both into the current round result, if one
  // with data exists, and to the Rank tab, so the two start from the same figure.
  float net = 0;
  if (answer != nullptr) {
    net = NetAtSitDown(answer->bankroll, R, WholeRebuys(answer));
    GameManager *game = GameManager::ins;
    if (game != nullptr && game->CurrentRoundResult && game->CurrentRoundResult->payload.d)
      game->CurrentRoundResult->payload.d->bankroll_change = net;
  }
  if (UIManager *hub = Hub(); hub != nullptr && hub->RankTab_Core_ != nullptr)
    hub->RankTab_Core_->Started({}, net);
  SetFooterToggles();
  EnterRoundPlay(guest, true, false, true);
}

// Follows the private chain's order for the shared steps, then turns the answer's player list into
// plain names for the Rank tab and the chat. It stops before touching anything when there is no
// table record.
void GameTable_SetUI::Table_Group_SetUI(bool isAdmin, bool crapless,
                                        const Velmora::Type::TableJoinAck &answer, int /*connectedPlayers*/) {
  if (Record() == nullptr)
    return;
  // The admin's name and presence are later written to the shared record, not to this copy, so
  // read those through Record() once the player list has been walked.
  const Tables R = *Record();
  platform::services::Analytics::NewDesignEvent("User Joined Table", 100);
  SetGameStats(false);
  SetVerticalTab(false);
  if (crapless)
    SetTableCrapless(false);
  else
    SetTableTraditional(false, R.bar_twelve);
  SetConferenceApp(false, isAdmin, R.published);
  SetRebuys(R.rebuys_max, WholeRebuys(&answer));
  SetGameSettings(false, false, isAdmin, R.published);
  SetTableRollType(false, isAdmin, false);
  SetOnlineButtons(false, false, R.name, crapless, R.payout_whole, R.published, R.isTableAdmin);
  SetTableDetailsValue();
  SetTableDetailsOdds();
  SetTableSpecialBets(crapless);
  SetTablePayoutMatrix();
  SetTableLowerPanel(crapless, false, isAdmin, R.published);
  SetTableFinalLoading(false, true);
  SetTableBetsAfterLoading(answer);
  if (UIManager *hub = Hub(); hub != nullptr && hub->InviteGroupTxtCopyTxt != nullptr)
    hub->InviteGroupTxtCopyTxt->text = R.join_code;

  std::vector<std::string> players;
  bool adminFound = false;
  // The admin's own client only strips the marker: "admin#dealer" becomes "dealer". It does not
  // write the admin's name or presence to the record.
  if (isAdmin) {
    SetRollButton();
    for (const std::string &entry : answer.connected_players)
      players.push_back(IsAdminEntry(entry) ? entry.substr(kAdminMarker.size()) : entry);
  } else {
    // The hub needs no null check here, because the record found at the top can only come from an
    // existing hub.
    Hub()->FirstJoinNonAdmin = true;
    for (const std::string &entry : answer.connected_players) {
      if (!IsAdminEntry(entry)) {
        players.push_back(entry);
        continue;
      }
      const std::string name = entry.substr(kAdminMarker.size());
      // The record learns the admin's name and presence before the roll button is set, so code
      // reached from the button finds them already in place.
      if (Tables *record = Record()) {
        record->adminJoined = true;
        record->AdminName = name;
      }
      SetRollButton();
      adminFound = true;
      players.push_back(name);
    }
    // Without an admin entry the loop never set the button, so it is set here. The non-admin path
    // therefore sets it at least once, whether or not the admin is at the table.
    if (!adminFound)
      SetRollButton();
  }
  SetOnlineData(&answer);
  // The answer's list may leave out the player who is joining. The name is added only when absent,
  // after the markers are gone, so an admin listed as "admin#dealer" is not entered a second time
  // as "dealer".
  const std::string own = OwnScreenName();
  if (std::find(players.begin(), players.end(), own) == players.end())
    players.push_back(own);
  if (UIManager *hub = Hub(); hub != nullptr && hub->RankTab_Core_ != nullptr)
    hub->RankTab_Core_->Started(players, 0);
  if (GameManager::ins != nullptr)
    GameManager::ins->IsAdminOnline = adminFound;
  SetFooterToggles();
  // Has to follow SetOnlineData, which fills the Rolls tab. Ten rows or fewer set the last flag
  // for round play even when the answer does not; with no Rolls tab the answer alone decides.
  const bool fewRolls = Hub()->RollsTab_Core_ != nullptr && Hub()->RollsTab_Core_->Get_TotalRows() <= 10;
  EnterRoundPlay(false, isAdmin, true, answer.lbw || fewRolls);
  // The count passed to the chat is taken after the player's own name was added, so it includes
  // this player.
  if (UIManager *hub = Hub(); hub != nullptr && hub->GameChat != nullptr)
    hub->GameChat->JoinServer(static_cast<int>(players.size()));
  if (TSocketManager::ins != nullptr)
    TSocketManager::ins->SetTurboMode = false;
}

// Runs ahead of the layout step and needs only the hub and the record. Turbo mode is switched off
// here for both kinds of table.
void GameTable_SetUI::SetGameStats(bool guest) {
  UIManager *hub = Hub();
  const Tables *R = Record();
  if (hub == nullptr || R == nullptr)
    return;
  if (hub->GameBonusBet != nullptr)
    hub->GameBonusBet->SetIt(guest, R->town_bets_allowed);
  // The hub's own reference is preferred and the global instance is the fallback, so the
  // distribution is set up even when the hub was not wired to it.
  if (InGame_RollDistribution *distribution =
          hub->RollDistribution != nullptr ? hub->RollDistribution : InGame_RollDistribution::ins)
    distribution->SetRollDistribution();
  Show(hub->ComboBtns, true);
  Show(hub->GameComboBets, true);
  Show(hub->GameTableStats, true);
  if (TSocketManager::ins != nullptr)
    TSocketManager::ins->SetTurboMode = false;
}

// Acts on the Rank tab's lower panel, not on the tab bar itself; the bar's buttons are set in
// SetTableFinalLoading.
void GameTable_SetUI::SetVerticalTab(bool isPrivate) {
  if (UIManager *hub = Hub(); hub != nullptr && hub->RankTab_Core_ != nullptr)
    hub->RankTab_Core_->SetLowerPanel(isPrivate);
}

// Swaps the shared board references to the crapless set, so later steps can go on using
// TradPointObjs and the bar fields without asking which layout is in use.
void GameTable_SetUI::SetTableCrapless(bool isPrivate) {
  UIManager *hub = Hub();
  const Tables *R = Record();
  if (hub == nullptr || R == nullptr)
    return;
  DiceManager *dice = DiceManager::ins;
  if (dice != nullptr && dice->mainBets != nullptr)
    dice->mainBets->CurrentType = &dice->mainBets->CraplessTable;
  Show(hub->CraplessBoard, true);
  Show(hub->TraditionalBoard, false);
  // Must come before the box labels and the buy spots below, which go through this list, and
  // before SetTableSpecialBets, which walks it again.
  hub->TradPointObjs = hub->CrapsObjs;
  if (CraplessRules *crapless = CraplessRules::ins) {
    // The place list and puck toggle are taken over only when both rule objects exist. The toggle
    // is dereferenced, hence its own check.
    if (BettingRules::ins != nullptr) {
      BettingRules::ins->betAcrossListForPlace = crapless->betAcrossListForPlace;
      if (crapless->puckToggle != nullptr)
        BettingRules::ins->puckToggle = *crapless->puckToggle;
    }
    hub->FieldBar = crapless->FieldBar;
    hub->ComeBar = crapless->ComeBar;
    hub->PassLineBar = crapless->PassLineBar;
    hub->PassLineOdds = crapless->PassLineOdds;
  }
  // Both entries are overwritten by index, so the list has to hold at least two before it is
  // touched.
  if (spriteEdit *palette = spriteEdit::ins; palette != nullptr && palette->boardSprite.size() >= 2) {
    palette->boardSprite[0] = palette->Crapless0;
    palette->boardSprite[1] = palette->Crapless1;
  }
  // Also read when the history is restored: it decides whether a come-out total such as 3 or 11
  // becomes the point.
  betsCalculation::isCrapless = true;
  UseHistoryLabels(true, isPrivate);

  // The labels come from the schedule the payout rules pay by, so a box never promises another payout.
  const std::string twelve = Place_calculations::PayoutText(2, *R);
  // Totals 2 and 12 share one text, and 3 and 11 the other, because each pair can be rolled in
  // equally many ways.
  const std::string eleven = Place_calculations::PayoutText(3, *R);
  if (DisplayHistoryData::ins != nullptr && DisplayHistoryData::ins->CraplessInfo != nullptr) {
    InGame_DisplayHistory_CraplessTableInfo *info = DisplayHistoryData::ins->CraplessInfo;
    Write(info->payout2, twelve);
    Write(info->payout12, twelve);
    Write(info->payout3, eleven);
    Write(info->payout11, eleven);
  }
  // Positions count along the crapless row: 0 and 9 are the outer boxes for 2 and 12, 1 and 8
  // those for 3 and 11. A shorter list or an empty slot is passed over.
  const auto writeBox = [hub](std::size_t position, const std::string &text) {
    if (position < hub->TradPointObjs.size() && hub->TradPointObjs[position] != nullptr)
      Write(hub->TradPointObjs[position]->PayoutTxt, text);
  };
  writeBox(0, twelve);
  writeBox(9, twelve);
  writeBox(1, eleven);
  writeBox(8, eleven);
  ShowBuyFiveAndNine(R->buy5and9);
  if (hub->ComboBtns != nullptr)
    hub->ComboBtns->Activate(true);
  FinishLayout();
}

// Unlike the crapless step it needs no table record, since the one rule it depends on, which
// double is barred, arrives as an argument.
void GameTable_SetUI::SetTableTraditional(bool isPrivate, bool barTwelve) {
  UIManager *hub = Hub();
  if (hub == nullptr)
    return;
  DiceManager *dice = DiceManager::ins;
  if (dice != nullptr && dice->mainBets != nullptr)
    dice->mainBets->CurrentType = &dice->mainBets->TraditionalTable;
  Show(hub->CraplessBoard, false);
  Show(hub->TraditionalBoard, true);
  betsCalculation::isCrapless = false;
  UseHistoryLabels(false, isPrivate);
  if (hub->ComboBtns != nullptr)
    hub->ComboBtns->Activate(false);
  // One sprite goes to the board's two bars and to the two dice images in the history rules. The
  // rules are fetched after UseHistoryLabels, so they belong to the traditional holder; null
  // images are skipped.
  if (const spriteEdit *palette = spriteEdit::ins) {
    const std::string &bar = barTwelve ? palette->bar_12 : palette->bar_2;
    InGame_DisplayHistory_TableRules *rules = HistoryRules();
    for (platform::ui::Image *image :
         {hub->Bar_ComeTraditional, hub->Bar_DCTraditional, rules != nullptr ? rules->ComeBarDice : nullptr,
          rules != nullptr ? rules->DcBarDice : nullptr})
      if (image != nullptr)
        image->sprite = bar;
  }
  FinishLayout();
}

void GameTable_SetUI::SetConferenceApp(bool isPrivate, bool admin, bool live) {
  UIManager *hub = Hub();
  ConferenceApp *conference =
      hub != nullptr && hub->ConferanceController != nullptr ? hub->ConferanceController : ConferenceApp::ins;
  // A private table only initialises the conference object, always as admin and never as
  // publisher. It leaves before the names, the toggles, the room and the broadcasting panel are
  // dealt with.
  if (isPrivate) {
    if (conference != nullptr)
      conference->Init_ConferenceObj(true, true, live, false);
    return;
  }
  if (conference != nullptr) {
    const Tables *R = Record();
    conference->AdminUserName = R != nullptr ? R->AdminName : "";
    conference->PlayerUserName = OwnScreenName();
    // Missing player details or an unset publisher flag both count as not a publisher.
    const bool publisher = TSocketManager::ins != nullptr && TSocketManager::ins->PlayerDetailObj &&
                           TSocketManager::ins->PlayerDetailObj->is_publisher.value_or(false);
    conference->Init_ConferenceObj(false, admin, live, publisher);
    // The toggle's new value is ignored and the same join handler runs on each change. The
    // listeners hold the plain conference pointer, so that object must outlive them.
    if (conference->audioToggle != nullptr)
      conference->audioToggle->onValueChanged.AddListener(
          [conference](bool) { conference->JoinAudioButtonPressed(); });
    if (conference->videoToggle != nullptr)
      conference->videoToggle->onValueChanged.AddListener(
          [conference](bool) { conference->JoinVideoButtonPressed(); });
    conference->RoomName = R != nullptr ? R->id : "";
  }
  if (BroadcastingPanel::Instance != nullptr)
    BroadcastingPanel::Instance->InitializePanel();
}

void GameTable_SetUI::SetRebuys(int max, int done) {
  if (ReBuyNW::ins != nullptr)
    ReBuyNW::ins->SetUpRebuys(max, done);
}

// Tipping is turned on only for a viewer at a live group table who is not its admin; other
// combinations pass false explicitly, which also covers moving on from a live table.
void GameTable_SetUI::SetGameSettings(bool guest, bool isPrivate, bool admin, bool live) {
  UIManager *hub = Hub();
  if (hub == nullptr)
    return;
  if (hub->gameSettings != nullptr)
    hub->gameSettings->LoadData(guest, admin, false);
  if (hub->IAP != nullptr)
    hub->IAP->Instantiate_Tipping(live && !admin && !isPrivate);
}

// Only stores the option; the footer does not change until SetRollButton reads it later in the
// chain.
void GameTable_SetUI::SetTableRollType(bool isPrivate, bool admin, bool guest) {
  const Tables *R = Record();
  if (DiceManager::ins != nullptr && R != nullptr)
    DiceManager::ins->roll_options = RollOption(isPrivate, admin, guest, R->roll_type);
}

void GameTable_SetUI::SetOnlineButtons(bool guest, bool isPrivate, const std::string &name, bool crapless,
                                       bool payoutWhole, bool live, bool admin) {
  UIManager *hub = Hub();
  if (hub == nullptr)
    return;
  if (hub->HeaderButtons != nullptr) {
    // BeforeSet comes first, so the header is prepared before the new table's values go in.
    hub->HeaderButtons->BeforeSet();
    hub->HeaderButtons->Set(!isPrivate, guest, name, crapless, payoutWhole, live, admin);
  }
  if (hub->GameUserNet != nullptr)
    hub->GameUserNet->Reset(payoutWhole);
}

void GameTable_SetUI::SetTableDetailsValue() {
  UIManager *hub = Hub();
  const Tables *R = Record();
  if (hub == nullptr || R == nullptr)
    return;
  // The statistics are reset before the bankroll is written, so the new figure is not lost to the
  // reset. For a guest, SetTableUserData must already have filled current_bankroll.
  if (hub->GameStatistic != nullptr) {
    hub->GameStatistic->Reset(R->payout_whole);
    hub->GameStatistic->SetBankroll(R->current_bankroll);
  }
  BettingRules::SetPayOutOptions(*R);
}

void GameTable_SetUI::SetTableDetailsOdds() {
  UIManager *hub = Hub();
  const Tables *R = Record();
  if (hub != nullptr && R != nullptr && hub->GameTableRules != nullptr)
    hub->GameTableRules->Set(*R);
}

// Goes over the boxes the layout step left in TradPointObjs, so it cannot run before that step.
void GameTable_SetUI::SetTableSpecialBets(bool crapless) {
  UIManager *hub = Hub();
  const Tables *R = Record();
  if (hub == nullptr || R == nullptr)
    return;
  if (R->town_bets_allowed) {
    Show(hub->AtsScreenObj, true);
    Show(hub->ATSlogo, false);
    Show(hub->NoAtsTxt, false);
    if (townBets::ins != nullptr) {
      // The town bets are loaded only when the record has some, but the win check runs either way.
      // A join answer with its own town bets replaces this state later in the chain.
      if (R->town_bets)
        townBets::ins->TownBetsSetIt(R->town_bets);
      townBets::ins->checkEveryWin(R->town_bets);
    }
  } else {
    Show(hub->AtsScreenObj, false);
    Show(hub->ATSlogo, true);
    Show(hub->NoAtsTxt, true);
  }
  ShowBuyFiveAndNine(R->buy5and9);
  for (BoardData *box : hub->TradPointObjs) {
    if (box == nullptr)
      continue;
    // Only the traditional layout darkens the don't-come spots here; a crapless table leaves their
    // status alone.
    if (!crapless && box->mineAllObj_Scripts[BoardData::DontCome] != nullptr)
      box->mineAllObj_Scripts[BoardData::DontCome]->Status_Controller.Set_BetStatus(Bet_Status::Dark);
    ObjectDetails *come = box->mineAllObj_Scripts[BoardData::Come];
    // Put bets let a player bet a number directly, so the come spots are switched on, given a
    // visible caption and marked. Without put bets they keep their status.
    if (R->put_bets && come != nullptr) {
      come->Status_Controller.Set_BetStatus(Bet_Status::ON);
      Show(come->for_to_text, true);
      come->IsPutBets = true;
    }
  }
}

// "TO" counts the winnings beside the returned stake and "FOR" counts the stake in, so 7 TO 1 and
// 8 FOR 1 pay the same. The fixed labels switch between such pairs. The easy and hard amounts are
// printed as the record holds them, with only the suffix changed.
void GameTable_SetUI::SetTablePayoutMatrix() {
  UIManager *hub = Hub();
  const Tables *R = Record();
  if (hub == nullptr || R == nullptr)
    return;
  const bool to = R->payout_matrix_TO;
  const char *suffix = to ? " TO 1" : " FOR 1";
  InGame_DisplayHistory_TableRules *rules = HistoryRules();
  // Takes a pointer to a member, so one null check on the rules panel covers all the history
  // labels below.
  const auto rule = [rules](platform::ui::Text *InGame_DisplayHistory_TableRules::*field,
                            const std::string &v) {
    if (rules != nullptr)
      Write(rules->*field, v);
  };
  using Rules = InGame_DisplayHistory_TableRules;

  const std::string easy = Pays(R->easy_way, suffix), hard = Pays(R->hard_way, suffix);
  Write(hub->HopBetSoftTxt1, easy);
  Write(hub->HopBetSoftTxt2, easy);
  WriteCaption(hub->OneRollbar3, easy);
  WriteCaption(hub->OneRollbar4, easy);
  rule(&Rules::txtCraps3, easy);
  rule(&Rules::txtCraps11, easy);
  Write(hub->HopBetHardTxt3, hard);
  Write(hub->HopBetHardTxt4, hard);
  WriteCaption(hub->OneRollbar1, hard);
  WriteCaption(hub->OneRollbar2, hard);
  rule(&Rules::txtCraps2, hard);
  rule(&Rules::txtCraps12, hard);

  const std::string hardFourTen = to ? "7 TO 1" : "8 FOR 1", hardSixEight = to ? "9 TO 1" : "10 FOR 1";
  for (ObjectDetails *spot : hub->TableHardWays2) {
    if (spot == nullptr)
      continue;
    // The harder pair, 4 and 10, can be made hard in one way like 6 and 8 but has fewer easy ways
    // to lose, hence the lower odds. Spots with other values keep their caption.
    if (spot->myHopeValue == 4 || spot->myHopeValue == 10)
      WriteCaption(spot, hardFourTen);
    else if (spot->myHopeValue == 6 || spot->myHopeValue == 8)
      WriteCaption(spot, hardSixEight);
  }
  rule(&Rules::txtHardWays4, hardFourTen);
  rule(&Rules::txtHardWays10, hardFourTen);
  rule(&Rules::txtHardWays6, hardSixEight);
  rule(&Rules::txtHardWays8, hardSixEight);

  const std::string anyCraps = to ? "7 TO 1" : "8 FOR 1", anySeven = to ? "4 TO 1" : "5 FOR 1";
  Write(hub->label_AnyCrapsLeft, anyCraps);
  Write(hub->label_AnyCrapsRight, anyCraps);
  rule(&Rules::txtAnyCraps1, anyCraps);
  rule(&Rules::txtAnyCraps2, anyCraps);
  Write(hub->label_AnySevenLeft, anySeven);
  Write(hub->label_AnySevenRight, anySeven);
  rule(&Rules::txtSeven1, anySeven);
  rule(&Rules::txtSeven2, anySeven);

  // The low schedule gives 30 TO 1 or 31 FOR 1 for a half and 150 TO 1 or 151 FOR 1 for all. When
  // town bets are not allowed these captions are not rewritten, and SetTableSpecialBets has hidden
  // their screen.
  if (R->town_bets_allowed) {
    const bool low = R->town_bets_payout_low;
    const std::string town = low ? (to ? "30 TO 1" : "31 FOR 1") : (to ? "34 TO 1" : "35 FOR 1");
    const std::string all = low ? (to ? "150 TO 1" : "151 FOR 1") : (to ? "174 TO 1" : "175 FOR 1");
    WriteCaption(hub->upTown, town);
    WriteCaption(hub->downTown, town);
    WriteCaption(hub->townAll, all);
    rule(&Rules::txtUpTown, town);
    rule(&Rules::txtDownTown, town);
    rule(&Rules::txtAllTown, all);
  }
}

// Only a guest's record is changed; other players keep the current bankroll already in it. Without
// this the statistics would not start from the table's starting bankroll.
void GameTable_SetUI::SetTableUserData(bool guest) {
  if (Tables *R = Record(); guest && R != nullptr)
    R->current_bankroll = R->starting_bankroll;
}

void GameTable_SetUI::SetTableLowerPanel(bool crapless, bool isPrivate, bool /*admin*/, bool published) {
  UIManager *hub = Hub();
  const Tables *R = Record();
  if (hub == nullptr || R == nullptr)
    return;
  // Only a value of exactly 2 reads as double; any other amount is shown as triple. The same two
  // flags feed the history rules and the board outline, so they cannot disagree.
  const bool twoDouble = R->field_amount_two == 2, twelveDouble = R->field_amount_twelve == 2;
  if (InGame_DisplayHistory_TableRules *rules = HistoryRules()) {
    Write(rules->txtFieldTwo, twoDouble ? "PAYS DOUBLE" : "PAYS TRIPLE");
    Write(rules->txtFieldTwelve, twelveDouble ? "PAYS DOUBLE" : "PAYS TRIPLE");
  }
  if (hub->TableOutline != nullptr)
    hub->TableOutline->ChangeTableField(crapless, twoDouble, twelveDouble);
  if (hub->PublisherLogo != nullptr)
    hub->PublisherLogo->SetPublisherLogo(!isPrivate && published, R->AdminName);
}

void GameTable_SetUI::SetTableFinalLoading(bool guest, bool group) {
  UIManager *hub = Hub();
  if (hub == nullptr)
    return;
  GameMenu_VerticalBar *bar = hub->VerticalBar;
  // Guests have the loading and menu screens hidden here; for a joined table the menu panel is
  // hidden when its online data is restored.
  if (guest) {
    Show(hub->LoadingScreen, false);
    Show(hub->MenuScreenPanel, false);
    if (AllMangerOn::ins != nullptr)
      AllMangerOn::ins->SetSpawn();
  }
  if (bar == nullptr)
    return;
  // Chat and Rank belong to group tables, so a private or guest table loses both buttons. Rolls is
  // then opened without a sound, as no one clicked.
  if (group && !guest) {
    bar->EnableChat();
    bar->ActivateRank();
  } else {
    bar->DisableChat();
    bar->DisableRank();
  }
  bar->ChangeSubTab(GameMenu_VerticalBar::ROLLINDEX, false);
}

void GameTable_SetUI::SetFooterToggles() {
  UIManager *hub = Hub();
  if (InGame_Footer_Manager *footer = Footer())
    footer->ChangeChipPanel();
  if (hub == nullptr || hub->FooterToggles == nullptr)
    return;
  InGame_Footer_Toggles *toggles = hub->FooterToggles;
  Show(toggles, true);
  toggles->Set_UI();
  toggles->SetEvents();
  // Runs after the restore, which zeroes PuckNumber when there is no roll history. With the puck
  // off, or no dice manager, both toggles are turned on; with a point set they keep what Set_UI
  // and SetEvents left. The locks are released in either case.
  if (DiceManager::ins == nullptr || DiceManager::ins->PuckNumber == 0) {
    toggles->SetHardwaysToggleTo(true);
    toggles->SetPlaceBetsToggleTo(true);
  }
  toggles->SetLockedPlaceBets(false);
  toggles->SetLockedHardWaysTo(false);
}
