/*
 * Builds the in-game table screen as a tree of scene objects on a 1920 by 1080 layout and returns
 * a TableScreen holding its main pieces. BuildTableScreen first puts the manager components on one
 * Table object, because later steps read and fill the hub and dice state made there. The board
 * comes next, then the round presentation, the header, footer and side bands, the hidden panels,
 * and the tabs and views. ConnectTableToMenu links a finished hub to the menu and sign-in objects,
 * which it finds by name. PracticeTables supplies the rule sets of the three offline tables.
 */
#include "app/TableScreen.h"
#include "app/TableScreenFooter.h"

#include "app/TableScreenBoard.h"
#include "app/TableScreenHeader.h"
#include "app/TableScreenCalls.h"
#include "app/TableScreenCoins.h"
#include "app/TableScreenParts.h"
#include "app/TableScreenShooters.h"
#include "app/TableScreenRank.h"
#include "app/TableScreenLive.h"
#include "app/TableScreenRolls.h"
#include "app/DefinitionsScreen.h"
#include "app/LeaderboardScreen.h"
#include "app/TableScreenChart.h"
#include "app/TableScreenRollDetail.h"
#include "app/TableScreenChat.h"
#include "app/TableScreenWins.h"
#include "app/VideoWindows.h"
#include "bets/BettingRules.h"
#include "bets/ChipType.h"
#include "bets/ComeOdds_Calculations.h"
#include "bets/CommonPayouts.h"
#include "bets/DragandDropManager.h"
#include "bets/InGame_BetAnalysis.h"
#include "bets/InGame_BetsNew_Travelling.h"
#include "bets/InGame_Footer_ChipsPanel.h"
#include "bets/InGame_Footer_ChipsSelector.h"
#include "bets/MainBetsRules.h"
#include "bets/TableRulesValue.h"
#include "bets/UIMFBet.h"
#include "bets/UndoLastMove.h"
#include "bets/townBets.h"
#include "history/AllMangerOn.h"
#include "history/InGame_DisplayHistory_RollData.h"
#include "history/InGame_DisplayHistory_TableRules.h"
#include "history/InGame_RollDistribution.h"
#include "history/Leaderboard_Core.h"
#include "history/RankTab_Core.h"
#include "history/RollsTab_Core.h"
#include "history/ShooterTab_Core.h"
#include "history/TabRollData.h"
#include "lobby/ReBuyNW.h"
#include "lobby/Tip_Dealer_Modal.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIObject.h"
#include "round/DiceManager.h"
#include "round/GameManager.h"
#include "social/ConferenceApp.h"
#include "social/ConferenceController.h"
#include "social/InGame_Chat_Controller.h"
#include "social/Toast_Manager.h"
#include "table/GameMenu_VerticalBar.h"
#include "table/Game_SoundsCalls.h"
#include "table/InGame_Footer_ComboBtn.h"
#include "table/InGame_Footer_Manager.h"
#include "table/InGame_Footer_PublisherLogo.h"
#include "table/InGame_Footer_RollBtn.h"
#include "table/InGame_Footer_Toggles.h"
#include "table/InGame_GameSettings.h"
#include "table/InGame_HeaderButtons.h"
#include "table/InGame_Message_Manager.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/InGame_TableBonusBet.h"
#include "table/InGame_TableOutline.h"
#include "table/InGame_TableRules.h"
#include "table/InGame_TableStats.h"
#include "table/InGame_UserNet.h"
#include "table/SafeZone.h"
#include "table/SoundManager.h"
#include "table/UIMFMenu.h"
#include "table/UIMFTable.h"
#include "table/UIMFToggle.h"
#include "table/UIManager.h"
#include "table/WinPanelController.h"
#include "table/spriteEdit.h"
#include "ui/SlideEffect.h"

namespace velmora::app {

namespace ui = platform::ui;
using namespace table_screen;

namespace {

// The bands share these sizes, so changing one moves its neighbours too. What is left for the
// board is 1920 - 240 = 1680 wide and 1080 - 84 - 120 = 876 high, and several positions on the
// board are plain numbers that assume this size.
constexpr float kWidth = 1920, kHeight = 1080, kHeader = 84, kFooter = 120, kSide = 240;

// A rect of the canvas given by its edges (top-left origin), anchored as fractions of the screen so
// that the board panel's anchors are the board's bounds for drops.
platform::GameObject *Band(platform::GameObject *parent, const std::string &name, float left, float top,
                           float right, float bottom) {
  auto *object = ui::CreateUIObject(name, parent);
  auto *rect = ui::RectOf(object);
  // Anchors count upwards from the bottom while the arguments count downwards from the top, so the
  // vertical values are flipped and the bottom edge gives the minimum. The footer, from 960 to
  // 1080, gets anchors 0 to about 0.111; the header, from 0 to 84, gets about 0.922 to 1.
  rect->set_anchorMin({left / kWidth, 1 - bottom / kHeight});
  rect->set_anchorMax({right / kWidth, 1 - top / kHeight});
  // With no extra size and no offset the rect is exactly its anchored fraction of the parent, so a
  // band scales with the screen. A nonzero value here would make the anchors differ from the real
  // bounds.
  rect->set_sizeDelta({0, 0});
  rect->set_anchoredPosition({0, 0});
  return object;
}

ui::Image *Backdrop(platform::GameObject *object, ui::Color color) {
  // The image goes on the object itself and not on a child, so it lies behind whatever is placed
  // inside. No sprite is set, only a colour.
  auto *image = object->AddComponent<ui::Image>();
  image->color = color;
  return image;
}

// Every manager the set-up, the bet board and the payout rules reach, wired to the hub.
void BuildTableManagers(TableScreen &screen, platform::Scene &scene, const ModalScene &dialogs) {
  // All the managers share this one object, so those not stored in a field can still be fetched
  // from it by type, as BuildTableScreen does for the conference controller.
  platform::GameObject *table = scene.CreateObject("Table");
  auto *hub = table->AddComponent<UIManager>();
  screen.hub = hub;
  table->AddComponent<spriteEdit>();
  table->AddComponent<SoundManager>();
  table->AddComponent<UIMFMenu>();
  table->AddComponent<UIMFTable>();

  auto *dice = table->AddComponent<DiceManager>();
  // The board step writes the layouts' roots into this component through the dice manager, so it
  // has to be set before BuildBoardPanel runs.
  dice->mainBets = table->AddComponent<MainBetsRules>();
  screen.dice = dice;
  screen.rules = table->AddComponent<BettingRules>();
  table->AddComponent<UndoLastMove>();
  table->AddComponent<UIMFBet>();
  table->AddComponent<UIMFToggle>();
  table->AddComponent<townBets>();
  table->AddComponent<WinPanelController>();
  table->AddComponent<CommonPayouts>();
  table->AddComponent<ComeOdds_Calculations>();
  hub->BetsTravelling = table->AddComponent<InGame_BetsNew_Travelling>();

  hub->GameStatistic = table->AddComponent<InGame_PlayerStatistics>();
  hub->GameTableRules = table->AddComponent<InGame_TableRules>();
  hub->GameTableStats = table->AddComponent<InGame_TableStats>();
  hub->GameBonusBet = table->AddComponent<InGame_TableBonusBet>();
  hub->GameUserNet = table->AddComponent<InGame_UserNet>();
  hub->HeaderButtons = table->AddComponent<InGame_HeaderButtons>();
  hub->gameSettings = table->AddComponent<InGame_GameSettings>();
  hub->TableRules = table->AddComponent<TableRulesValue>();
  hub->BetAnalysis = table->AddComponent<InGame_BetAnalysis>();
  // The analysis works on a panel owned by the dialogs, so the dialog layer must already be built
  // when the managers are made.
  hub->BetAnalysis->UsePanel(dialogs.houseEdgePanel);
  auto *outline = table->AddComponent<InGame_TableOutline>();
  // The left pair holds the two names for the 2 and the right pair the two for the 12. In both
  // pairs the Double field takes the double name and the Twelve field the triple one.
  outline->_leftDouble = "field_2_double";
  outline->_leftTwelve = "field_2_triple";
  outline->_rightDouble = "field_12_double";
  outline->_rightTwelve = "field_12_triple";
  hub->TableOutline = outline;

  // The history, chat, video, rebuy and tip parts the set-up calls.
  hub->RankTab_Core_ = table->AddComponent<RankTab_Core>();
  hub->RollsTab_Core_ = table->AddComponent<RollsTab_Core>();
  hub->ShootersTab_Core = table->AddComponent<ShooterTab_Core>();
  table->AddComponent<TabRollData>();
  hub->RollDistribution = table->AddComponent<InGame_RollDistribution>();
  hub->Leaderboard_Core = table->AddComponent<Leaderboard_Core>();
  table->AddComponent<AllMangerOn>();
  // The hub gets no pointer to this component. Its four parts are linked here directly and sit
  // beside it on the Table object.
  auto *history = table->AddComponent<DisplayHistoryData>();
  history->InRollData = table->AddComponent<InGame_DisplayHistory_RollData>();
  history->Leaderboard = table->AddComponent<InGame_DisplayHistory_Leaderboard>();
  history->TableBets = table->AddComponent<InGame_DisplayHistory_Bets>();
  history->CraplessInfo = table->AddComponent<InGame_DisplayHistory_CraplessTableInfo>();
  hub->GameChat = table->AddComponent<InGame_Chat_Controller>();
  hub->Toaster = table->AddComponent<Toast_Manager>();
  hub->ConferanceController = table->AddComponent<ConferenceApp>();
  table->AddComponent<ReBuyNW>();
  hub->IAP = table->AddComponent<Tip_Dealer_Modal>();
  hub->TipReceipt = table->AddComponent<Tip_CCReceip>();

  // A spot's accepted-bet glow: a soft ring round its chips.
  hub->OnWinGlow = [](platform::GameObject *parent) {
    // Each call makes a new glow under the given parent and returns it, so the caller holds the
    // only handle to it that this code gives out.
    platform::GameObject *glow = ui::CreateUIObject("ChipGlow", parent);
    auto *rect = ui::RectOf(glow);
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    // The anchors span the whole parent, so the size is extra: 22 more in width and height, which
    // lets the ring show round the chips' edge.
    rect->set_sizeDelta({22, 22});
    auto *image = glow->AddComponent<ui::Image>();
    image->sprite = "chip_glow";
    // The glow covers the spot and reaches beyond it, so it must not take pointer hits meant for
    // what lies below.
    image->raycastTarget = false;
    return glow;
  };
}

void BuildHeaderBand(TableScreen &screen, platform::GameObject *root) {
  screen.header = Band(root, "HeaderPanel", 0, 0, kWidth, kHeader);
  Backdrop(screen.header, kBand);
  // The line takes the last 3 units of the header, from 81 to 84. The footer has its line along
  // the top and the side band along the left, so the three together edge the board.
  Picture(screen.header, "Rule", "", 0, kHeader - 3, kWidth, 3, ui::Color(0.72f, 0.58f, 0.25f, 1));
  // The group invite's text and its "copied" notice, shown by the notice's parent.
  UIManager *hub = screen.hub;
  hub->InviteGroupTxtCopyTxt = Lettering(screen.header, "InviteCode", "", 0, 0, 10, 10, 10);
  hub->InviteGroupTxtCopyTxt->gameObject()->SetActive(false);
  platform::GameObject *copied = Place(screen.header, "CopiedNotice", kWidth / 2 - 150, 20, 300, 44);
  // The hub gets the inner label, while the object switched off is its parent. Code that shows the
  // notice has to activate the parent, since the label is already active in itself.
  hub->NotifyGroupTableIDCopied =
      Lettering(copied, "Copied", "Table code copied", 0, 0, 300, 44, 20)->gameObject();
  copied->SetActive(false);
}

void BuildFooterBand(TableScreen &screen, platform::GameObject *root) {
  // The band's floor stays while round play hides the footer, so the window shows no black gap then.
  Backdrop(Band(root, "FooterFloor", 0, kHeight - kFooter, kWidth, kHeight), kBand);
  // This is a sibling of the floor and not its child, made after it at the same bounds. The panel
  // therefore covers the floor while shown and can be hidden without taking the floor along.
  screen.footer = Band(root, "FooterPanel", 0, kHeight - kFooter, kWidth, kHeight);
  Backdrop(screen.footer, kBand);
  Picture(screen.footer, "Rule", "", 0, 0, kWidth, 3, ui::Color(0.72f, 0.58f, 0.25f, 1));
  auto *footer = screen.footer->AddComponent<InGame_Footer_Manager>();
  footer->_panel = screen.footer;

  // The rack: six chips in the middle of the footer, the chosen one raised and outlined.
  const float chip = 88, step = 104, left = kWidth / 2 - step * 3;
  platform::GameObject *rackObject = Place(screen.footer, "ChipRack", left, 8, step * 6, kFooter - 8);
  auto *rack = rackObject->AddComponent<InGame_Footer_ChipsPanel>();
  int i = 0;
  for (ChipType type :
       {ChipType::c1, ChipType::c5, ChipType::c25, ChipType::c100, ChipType::c500, ChipType::c1000}) {
    // Each slot centres an 88 wide chip in its 104 step, leaving 8 on either side: slot 0 starts
    // at 8, slot 1 at 112 and slot 5 at 528. The chip is a child of the slot, so it can be moved
    // without disturbing the spacing.
    platform::GameObject *slot =
        Place(rackObject, "Slot" + std::to_string(i), step * i + (step - chip) / 2, 14, chip, chip);
    platform::GameObject *object = Fill(slot, "Chip" + std::to_string(static_cast<int>(type)));
    auto *image = object->AddComponent<ui::Image>();
    // The number is the enum's own value and not the slot index, so renumbering ChipType changes
    // which sprite is asked for.
    image->sprite = "chip_" + std::to_string(static_cast<int>(type));
    auto *selector = object->AddComponent<InGame_Footer_ChipsSelector>();
    // The link runs both ways: each selector knows its rack, and the rack lists its selectors in
    // the order they stand from left to right.
    selector->Manager = rack;
    selector->OwnChip = type;
    selector->ChipAnimation = object->AddComponent<SlideEffect>();
    selector->GlowingOutline =
        Picture(object, "Outline", "chip_glow", -16, -16, chip + 32, chip + 32, ui::Color(1, 0.85f, 0.35f, 1))
            ->gameObject();
    selector->GlowingOutline->SetAsFirstSibling();
    selector->GlowingOutline->SetActive(false);
    rack->Chips.push_back(selector);
    ++i;
  }
  // All three fields name the same rack, so a change made through one of them shows in the others.
  footer->ChipsPanel = rack;
  footer->ChipsPanel_Normal = rack;
  footer->ChipsPanel_Guest = rack;
  // The screen can be built without a game manager; the footer then exists but no game points to
  // it.
  if (screen.game != nullptr)
    screen.game->Footer = footer;
}

void BuildSideBand(TableScreen &screen, platform::GameObject *root) {
  screen.side = Band(root, "SidePanel", kWidth - kSide, kHeader, kWidth, kHeight - kFooter);
  Backdrop(screen.side, kBand);
  Picture(screen.side, "Rule", "", 0, 0, 3, kHeight - kHeader - kFooter, ui::Color(0.72f, 0.58f, 0.25f, 1));
  screen.hub->VerticalBar = screen.side->AddComponent<GameMenu_VerticalBar>();
  // This fills the whole side band and is made after its backdrop and line, so its content lies
  // over them.
  screen.hub->RollsScrollPanel = Fill(screen.side, "RollsScrollPanel");
}

void BuildDealerBanner(TableScreen &screen) {
  screen.dealerBanner = Place(screen.boardPanel, "DealerBanner", 290, 300, 640, 110);
  Picture(screen.dealerBanner, "Frame", "print_panel", 0, 0, 640, 110);
  auto *message = screen.dealerBanner->AddComponent<InGame_Message_Manager>();
  // The message part sits on the very object it is given as its panel. The banner starts hidden,
  // and the game manager, if there is one, gets both the message part and the dealer's calls.
  message->_panel = screen.dealerBanner;
  auto *calls = screen.dealerBanner->AddComponent<Tovarin::GameManager::Sound::Game_SoundsCalls>();
  screen.dealerBanner->SetActive(false);
  if (screen.game != nullptr) {
    screen.game->Message = message;
    screen.game->CallManager = calls;
  }
}

// The board panel: both layouts, the centre, the town area, the board buttons and the hop board, then
// the dice area, the effect layer and the layer a dragged chip travels in.
void BuildBoardPanel(TableScreen &screen, platform::GameObject *root) {
  UIManager *hub = screen.hub;
  screen.boardPanel = Band(root, "GameBoardPanel", 0, kHeader, kWidth - kSide, kHeight - kFooter);
  hub->GameBoardPanel = screen.boardPanel;
  hub->MainPanel = screen.boardPanel;
  // The picture is made with no size and then stretched over the panel. It comes before the
  // layouts so that they lie on top of it.
  Stretch(Picture(screen.boardPanel, "Felt", "felt", 0, 0, 0, 0)->gameObject());
  // This bundle carries the hub, the rules and the panel to each board builder. The builders leave
  // their results on the hub, and the lines further down read the layouts, the hop screen and the
  // opener button from there, so those reads must stay after the builders.
  Board board;
  board.hub = hub;
  board.rules = screen.rules;
  board.panel = screen.boardPanel;
  BuildTraditionalLayout(board);
  BuildCraplessLayout(board);
  BuildPropositions(board);
  BuildTownArea(board);
  BuildBoardButtons(board);
  // A new round puts the hop-bets opener back in this colour: its own, like the other board buttons.
  if (screen.dice != nullptr)
    screen.dice->tmp = hub->OpenHopBetsHalf->GetComponent<ui::Image>()->color;
  hub->NoHistoryTxtObj =
      Lettering(screen.boardPanel, "NoHistory", "No bets to repeat", 616, 790, 300, 56, 18)->gameObject();
  hub->NoHistoryTxtObj->SetActive(false);
  BuildHopBoard(board);
  screen.traditional = hub->TraditionalBoard;
  screen.crapless = hub->CraplessBoard;
  screen.hopBoard = hub->HopBetScreen;

  screen.diceArea = Place(screen.boardPanel, "DiceArea", 300, 300, 700, 350);
  // The frame is inset by 4 on each side of the 1680 by 876 board, which gives 1672 by 868. It
  // stays hidden until it is needed.
  hub->DecreaseWithoutChipsGlow = Picture(screen.boardPanel, "NothingToTakeOff", "print_frame", 4, 4, 1672,
                                          868, ui::Color(0.95f, 0.2f, 0.2f, 0.9f))
                                      ->gameObject();
  hub->DecreaseWithoutChipsGlow->SetActive(false);
  BuildDealerBanner(screen);
  // This layer is added after the dice area and the banner, so effects are drawn over both.
  screen.effectLayer = Fill(screen.boardPanel, "EffectLayer");

  {
    // The bet index needs the finished roots of both layouts and three further places where bets
    // lie. The propositions panel is looked up by name, so renaming it in its builder would break
    // this lookup.
    MainBetsRules *index = screen.dice->mainBets;
    index->TraditionalTable.Parent = hub->TraditionalBoard;
    index->CraplessTable.Parent = hub->CraplessBoard;
    index->ToFindMyBets = {screen.boardPanel->FindChild("PropsPanel"), hub->AtsScreenObj, hub->HopBetScreen};
  }
}

// The round's presentation in the dice area and the effect layer, and the manual roll screen's picker
// feeding the dice state.
void PlaceRoundPresentation(TableScreen &screen, const ModalScene &dialogs) {
  // The dice area and the effect layer come from BuildBoardPanel, so this must run after it. The
  // game manager may be null here and is passed on as it is.
  screen.presentation = BuildRoundPresentation(screen.diceArea, screen.effectLayer, screen.game);
  screen.dice->UsePicker(dialogs.rollPicker);
}

// The other panels of the hub, empty or hidden until their parts are built.
void BuildPanels(TableScreen &screen, platform::GameObject *root) {
  UIManager *hub = screen.hub;
  hub->GameParentPanel = root;
  hub->CanvasSCALER = root->parent();
  hub->InteractionUI = Fill(root, "InteractionUI");
  hub->InteractionUI->SetActive(false);
  hub->GroupTableJoinedPopUp = Fill(root, "GroupTableJoinedPopUp");
  hub->GroupTableJoinedPopUp->SetActive(false);
  hub->GroupTableStartingBrTxt = Fill(root, "GroupTableStartingBrTxt");
  hub->GroupTableStartingBrTxt->SetActive(false);
  auto *exit = Fill(root, "GameExitPanel");
  // Unlike its neighbours this panel stays active and is hidden by zero alpha. It fills the
  // screen, so it must also stop blocking raycasts, or it would swallow clicks while invisible.
  // Showing it means setting both values back.
  hub->GameExitPanel = exit->AddComponent<ui::CanvasGroup>();
  hub->GameExitPanel->alpha = 0;
  hub->GameExitPanel->blocksRaycasts = false;

  hub->NotifyPanel = Place(root, "NotifyPanel", kWidth / 2 - 300, 360, 600, 300);
  Picture(hub->NotifyPanel, "Frame", "print_panel", 0, 0, 600, 300);
  platform::GameObject *close = Place(hub->NotifyPanel, "Close", 220, 220, 160, 56);
  close->AddComponent<ui::Image>()->sprite = "button_rounded";
  hub->CloseNotifyPanelBtn = close->AddComponent<ui::Button>();
  platform::GameObject *dontShow = Place(hub->NotifyPanel, "DontShow", 40, 160, 36, 36);
  // The toggle starts with the hub's own "off" sprite, so its first look matches the state the hub
  // draws later.
  dontShow->AddComponent<ui::Image>()->sprite = hub->NotifyToggleOff;
  hub->DontShowNotifyPanelToggle = dontShow->AddComponent<ui::Toggle>();
  hub->NotifyPanel->SetActive(false);

  hub->LoadingScreen = Fill(root, "LoadingScreen");
  Backdrop(hub->LoadingScreen, ui::Color(0.02f, 0.05f, 0.04f, 0.96f));
  Lettering(hub->LoadingScreen, "Loading", "Loading the table", 0, 0, kWidth, kHeight, 36);
  hub->LoadingScreen->SetActive(false);
}

Tables Traditional(const std::string &name, const std::string &id) {
  // The new-table defaults of a traditional table.
  Tables t;
  t.name = name;
  t.id = id;
  t.type = "private";
  t.no_of_players = "one";
  t.starting_bankroll = 1500;
  t.current_bankroll = -1;
  t.bet_min = 15;
  t.bet_max = 5000;
  t.max_hops = 250;
  // These are the familiar 3-4-5 times odds: a 15 bet can carry 45 on the 4 or 10, 60 on the 5 or
  // 9 and 75 on the 6 or 8.
  t.x_odds_410 = 3;
  t.x_odds_59 = 4;
  t.xOdds68 = 5;
  t.max_odds = 5000;
  t.easy_way = 15;
  t.hard_way = 30;
  t.payout_matrix_TO = true;
  t.payout_whole = true;
  t.vig_buy_before = false;
  t.vig_lay_before = true;
  // The field pays double on the 2 and triple on the 12, so a 15 bet wins 30 or 45.
  t.field_amount_two = 2;
  t.field_amount_twelve = 3;
  t.bar_twelve = true;
  t.town_bets_allowed = true;
  t.town_bets_payout_low = true;
  t.roll_type = "button";
  return t;
}

} // namespace

void ConnectTableToMenu(const TableScreen &screen, platform::GameObject *canvas) {
  UIManager *hub = screen.hub;
  // The menu is optional: without it no felt is added and the hub's menu panel is left as it was.
  // Call this once, after the menu and sign-in objects exist, since each call adds another felt.
  if (platform::GameObject *menu = canvas->FindChild("Menu")) {
    platform::GameObject *felt = Fill(menu, "MenuFelt");
    // The felt is added last but has to lie behind the menu's existing content, so it is moved to
    // the front of the child list.
    felt->SetAsFirstSibling();
    felt->AddComponent<ui::Image>()->sprite = "felt";
    hub->MenuScreenPanel = menu;
  }
  hub->LoginScreen = canvas->FindChild("SignIn");
}

std::vector<Tables> PracticeTables() {
  // Bubble plays exact payouts with its own defaults: small limits, commissions on wins, the field's 12
  // paying double and buy bets on 5 and 9.
  Tables bubble = Traditional("Bubble", "practice-bubble");
  // Only the fields set below differ from the traditional defaults; the rest, such as easy_way at
  // 15 and hard_way at 30, carry over.
  bubble.payout_whole = false;
  bubble.starting_bankroll = 500;
  bubble.bet_min = 1;
  bubble.bet_max = 100;
  // All points take double odds here, so the largest bet of 100 carries at most 200, well under
  // the limit of 500 set next.
  bubble.x_odds_410 = bubble.x_odds_59 = bubble.xOdds68 = 2;
  bubble.max_odds = 500;
  bubble.vig_lay_before = false;
  bubble.field_amount_twelve = 2;
  bubble.buy5and9 = true;
  std::vector<Tables> tables{bubble, Traditional("Money", "practice-money"), Traditional("Strips", "practice-strips")};
  // A practice table has neither put nor town bets.
  for (Tables &table : tables) {
    table.put_bets = false;
    table.town_bets_allowed = false;
  }
  return tables;
}

TableScreen BuildTableScreen(platform::Scene &scene, platform::GameObject *root, const ModalScene &dialogs,
                             GameManager *game) {
  TableScreen screen;
  screen.game = game;
  // This has to come first: it sets the hub, the dice manager and the rules, which the steps below
  // use.
  BuildTableManagers(screen, scene, dialogs);
  screen.hub->OfflineTableData2 = PracticeTables();
  BuildBoardPanel(screen, root);
  // Each round's fresh lists put the hop-board opener back in its resting colour: the one it is built in.
  if (screen.hub->OpenHopBetsHalf != nullptr)
    if (auto *opener = screen.hub->OpenHopBetsHalf->GetComponent<ui::Image>())
      screen.dice->tmp = opener->color;
  PlaceRoundPresentation(screen, dialogs);
  BuildHeaderBand(screen, root);
  BuildFooterBand(screen, root);
  BuildFooter(screen);
  BuildSideBand(screen, root);
  BuildPanels(screen, root);
  BuildTableHeader(screen);
  BuildSideBar(screen);
  BuildTableShooters(screen, dialogs);
  BuildRollsTab(screen);
  BuildRankTab(screen);
  BuildTableChat(screen);
  BuildTableWins(screen, dialogs);
  BuildTableCalls(screen, dialogs);
  BuildTableChart(screen, dialogs);
  BuildLeaderboard(screen, dialogs);
  BuildDefinitions(screen, dialogs);
  BuildTableCoins(screen, dialogs);
  BuildTableRollDetail(screen, dialogs);
  BuildLiveVideoViews(screen, root);

  // The layer is created after the bands and panels so that a dragged chip is drawn over them. The
  // manager spawns chips into the same object it lives on.
  auto *drag = Fill(root, "DragLayer");
  auto *manager = drag->AddComponent<DragandDropManager>();
  manager->WhereToSpawn = drag;
  screen.hub->ChipMoveSpeed = 400;

  auto *safe = root->AddComponent<SafeZone>();
  // A root without a parent is allowed and leaves the canvas null.
  safe->canvas = root->parent() != nullptr ? root->parent()->GetComponent<ui::Canvas>() : nullptr;
  safe->panelSafeArea = ui::RectOf(root);
  safe->RankCore = screen.hub->RankTab_Core_;
  safe->RollCore = screen.hub->RollsTab_Core_;
  safe->ShooterCore = screen.hub->ShootersTab_Core;
  safe->ChangeRezToObj = true;
  BuildTableLive(screen, root);
  // The rank tab renames the conference tiles whenever its list of players changes.
  if (auto *conference = screen.hub->gameObject()->GetComponent<ConferenceController>();
      conference != nullptr && screen.hub->RankTab_Core_ != nullptr)
    screen.hub->RankTab_Core_->ConferenceUpdateAll = [conference = platform::Ref<ConferenceController>(conference)] {
      if (conference)
        conference->UpdateAll();
    };
  return screen;
}

} // namespace velmora::app
