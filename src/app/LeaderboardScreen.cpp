#include "app/LeaderboardScreen.h"

#include <string>

#include "app/TableScreenParts.h"
#include "app/TableScreenWins.h"
#include "history/LeaderboardData.h"
#include "history/Leaderboard_Core.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIObject.h"
#include "table/UIManager.h"
#include "ui/Btn_Simple_Button.h"
#include "ui/ModalBehaviour.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/RecyclableScrollRect.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace velmora::app {

namespace ui = platform::ui;
using namespace table_screen;

namespace {

constexpr float kW = 1640, kH = 920;
// The board: the column captions over the list, inside the window.
constexpr float kBoardX = 40, kBoardY = 170, kBoardW = kW - 80, kBoardH = 600;
constexpr float kCaptionH = 46, kRowH = 56;

const ui::Color kHeading{0.996f, 0.592f, 0, 1};
const ui::Color kText{0.96f, 0.96f, 0.93f, 1};
const ui::Color kMuted{0.72f, 0.76f, 0.82f, 1};
const ui::Color kCaptionBack{1, 1, 1, 0.10f};
const ui::Color kRebuyBack{0.30f, 0.42f, 0.70f, 0.16f};
const ui::Color kInset{0.14f, 0.17f, 0.24f, 1};
const ui::Color kBackdrop{0, 0, 0, 0.72f};
const ui::Color kDialog{0.09f, 0.11f, 0.16f, 1};

// The columns from left to right; their widths fill the board.
struct Column {
  const char *name, *caption;
  float width;
};
const Column kColumns[] = {{"Rank", "RANK", 110},
                           {"Player", "PLAYER", 430},
                           {"TotalBuyIn", "TOTAL BUY-IN", 210},
                           {"Rebuys", "REBUYS", 130},
                           {"Bankroll", "BANKROLL", 210},
                           {"WinLoss", "WIN/LOSS", 210},
                           {"Status", "STATUS", 110},
                           {"Admin", "", 150}};

float ColumnX(int index) {
  float x = 0;
  for (int i = 0; i < index; ++i)
    x += kColumns[i].width;
  return x;
}

// Tells the panel when its board shows or hides with the dialog.
using LeaderboardPanelWatch =
    PanelWatch<Leaderboard_Core, &Leaderboard_Core::PanelShown, &Leaderboard_Core::PanelHidden>;

ui::Image *CellBack(platform::GameObject *row, int column, ui::Color colour) {
  return Picture(row, std::string(kColumns[column].name) + "Back", "", ColumnX(column) + 1, 1,
                 kColumns[column].width - 2, kRowH - 2, colour);
}

ui::Text *CellText(platform::GameObject *row, int column, float size, ui::TextAnchor align, bool bold = true,
                   float inset = 0) {
  ui::Text *text = Lettering(row, kColumns[column].name, "", ColumnX(column) + inset, 0,
                             kColumns[column].width - inset - 12, kRowH, size, bold, kText, align);
  return text;
}

Shiny_ButtonWithEvent *RowButton(platform::GameObject *row, const std::string &name,
                                 const std::string &sprite, float x) {
  ui::Image *image = Picture(row, name, sprite, x, (kRowH - 44) / 2, 44, 44);
  image->raycastTarget = true;
  auto *button = image->gameObject()->AddComponent<Shiny_ButtonWithEvent>();
  button->NormalColor = ui::Color::white();
  button->HoveredColor = ui::Color(0.85f, 0.92f, 1, 1);
  image->gameObject()->SetActive(false);
  return button;
}

platform::GameObject *PlayerRow(platform::GameObject *parent) {
  platform::GameObject *object = Place(parent, "LeaderboardRow", 0, 0, kBoardW, kRowH);
  auto *row = object->AddComponent<Leaderboard_UI_PrefabSet>();
  const ui::Color even = row->Background_Color_2;
  row->Background_Row_Rank = CellBack(object, 0, even);
  row->Background_Row_Player = CellBack(object, 1, even);
  row->Background_Row_TotalBuyIn = CellBack(object, 2, even);
  row->Background_Row_Rebuy = CellBack(object, 3, kRebuyBack);
  row->Background_Row_BankRoll = CellBack(object, 4, even);
  row->Background_Row_WinLoss = CellBack(object, 5, even);
  row->Background_Row_Status = CellBack(object, 6, even);
  row->Background_Row_Admin = CellBack(object, 7, even);

  row->txt_UserRank = CellText(object, 0, 24, ui::TextAnchor::MiddleCenter, true, 12);
  row->img_UserAdminCrown = Picture(object, "Crown", "lb_crown", ColumnX(1) + 14, (kRowH - 28) / 2, 34, 28);
  row->img_UserAdminCrown->gameObject()->SetActive(false);
  row->txt_UserPlayerName = CellText(object, 1, 22, ui::TextAnchor::MiddleLeft, true, 58);
  row->txt_UserTotalBuyIn = CellText(object, 2, 22, ui::TextAnchor::MiddleRight, false, 12);
  row->txt_UserRebuys = CellText(object, 3, 22, ui::TextAnchor::MiddleCenter, false, 12);
  row->txt_UserBankroll = CellText(object, 4, 22, ui::TextAnchor::MiddleRight, false, 12);
  row->txt_UserWinLoss = CellText(object, 5, 22, ui::TextAnchor::MiddleRight, true, 12);
  row->img_UserStatus = Picture(object, "StatusDot", "lb_status", ColumnX(6) + 28, (kRowH - 22) / 2, 22, 22);
  row->img_UserDot = Picture(object, "ViewerDot", "lb_viewer", ColumnX(6) + 62, (kRowH - 22) / 2, 30, 22);
  row->img_UserDot->gameObject()->SetActive(false);
  row->kickUser = RowButton(object, "Remove", "lb_remove", ColumnX(7) + 16);
  row->ModifyUserBroadcast = RowButton(object, "Broadcast", "lb_broadcast_invite", ColumnX(7) + 91);
  return object;
}

void BuildCaptions(platform::GameObject *board) {
  platform::GameObject *captions = Place(board, "Captions", 0, 0, kBoardW, kCaptionH);
  for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i) {
    Picture(captions, std::string(kColumns[i].name) + "Back", "", ColumnX(i) + 1, 0, kColumns[i].width - 2,
            kCaptionH, kCaptionBack);
    Lettering(captions, kColumns[i].name, kColumns[i].caption, ColumnX(i), 0, kColumns[i].width, kCaptionH,
              17, true, kHeading);
  }
  // The admin's two buttons share a column, each under its own caption.
  const float admin = ColumnX(7);
  Lettering(captions, "Remove", "REMOVE", admin, 0, 76, kCaptionH, 15, true, kHeading);
  Lettering(captions, "Video", "VIDEO", admin + 76, 0, 74, kCaptionH, 15, true, kHeading);
}

void BuildList(Leaderboard_Core *core, platform::GameObject *board) {
  constexpr float listY = kCaptionH + 4, listH = kBoardH - kCaptionH - 4;
  core->RowTemplate = CellPrototype([](platform::GameObject *parent) { return PlayerRow(parent); });
  RecyclableScrollRect *view =
      VerticalList(board, 0, listY, kBoardW, listH, core->RowTemplate, ui::Color(0, 0, 0, 0.18f));

  platform::GameObject *cover = Place(board, "Cover", 0, listY, kBoardW, listH);
  cover->AddComponent<ui::Image>()->color = ui::Color(0, 0, 0, 0.45f);
  cover->SetActive(false);
  platform::GameObject *loading = Place(board, "Loading", 0, listY + listH / 2 - 24, kBoardW, 48);
  Lettering(loading, "Caption", "LOADING...", 0, 0, kBoardW, 48, 24, true, kMuted);
  loading->SetActive(false);

  core->LazyLoad._recyclableScrollRect = view;
  core->LazyLoad.CoverScreenLoading = cover;
  core->LazyLoad.LoadingScreen = loading;
  core->LazyLoad.MainController = core;
  core->LazyLoad.Maximum_Timer = 55;
  core->coverThem = cover;

  // The warning over the list: its line and, after a failed answer, the refresh.
  platform::GameObject *warning = Place(board, "Warning", (kBoardW - 700) / 2, listY + 120, 700, 230);
  Picture(warning, "Back", "button_rounded", 0, 0, 700, 230, kInset);
  core->_guestText = Lettering(warning, "Text", "", 20, 24, 660, 70, 30, true, kText);
  core->_guestPanel = warning;
  warning->SetActive(false);
  ui::Image *refreshImage = Picture(warning, "Refresh", "button_rounded", 220, 124, 260, 76, kHeading);
  refreshImage->raycastTarget = true;
  auto *refreshButton = refreshImage->gameObject()->AddComponent<ui::Button>();
  auto *refresh = refreshImage->gameObject()->AddComponent<Btn_Simple_Button>();
  // Bound before the button first shows (and wakes).
  refresh->btn = refreshButton;
  refresh->txt_Label = Lettering(refreshImage->gameObject(), "Label", "Refresh", 0, 0, 260, 76, 28, true,
                                 ui::Color(0.10f, 0.08f, 0.04f, 1));
  core->RefreshBtn = refresh;
  refreshImage->gameObject()->SetActive(false);
}

// The confirmation over the whole window: a title, the message, the action and a close button.
void BuildConfirmation(Leaderboard_Core *core, platform::GameObject *panel) {
  platform::GameObject *modal = Fill(panel, "ModifyUser");
  modal->AddComponent<ui::Image>()->color = kBackdrop;
  constexpr float w = 860, h = 460;
  platform::GameObject *box = Place(modal, "Box", (kW - w) / 2, (kH - h) / 2, w, h);
  Picture(box, "Back", "panel", 0, 0, w, h, kDialog);
  core->txtModalTitle = Lettering(box, "Title", "", 40, 30, w - 80, 60, 38, true, kHeading);
  ui::Text *message = Lettering(box, "Message", "", 50, 100, w - 100, 200, 27, false, kText);
  message->wrap = true;
  core->txtModal = message;
  ui::Image *confirm = Picture(box, "Confirm", "button_rounded", (w - 360) / 2, h - 130, 360, 90);
  confirm->raycastTarget = true;
  core->KickUserBtn = confirm->gameObject()->AddComponent<ui::Button>();
  core->KickUserBtnImg = confirm;
  core->txtModalButtonDescription =
      Lettering(confirm->gameObject(), "Label", "", 0, 0, 360, 90, 30, true, ui::Color::white());
  ui::Image *exit =
      Picture(box, "Exit", "button_rounded", w - 86, 20, 66, 66, ui::Color(0.75f, 0.18f, 0.18f, 1));
  exit->raycastTarget = true;
  auto *exitButton = exit->gameObject()->AddComponent<Shiny_ButtonWithEvent>();
  exitButton->NormalColor = ui::Color(0.75f, 0.18f, 0.18f, 1);
  exitButton->HoveredColor = ui::Color(0.9f, 0.3f, 0.3f, 1);
  Lettering(exit->gameObject(), "Label", "X", 0, 0, 66, 66, 32, true, ui::Color::white());
  core->ExitModifyUserModal = exitButton;
  core->ModifyUserModal = modal;
  modal->SetActive(false);
}

} // namespace

void BuildLeaderboard(TableScreen &screen, const ModalScene &dialogs) {
  Leaderboard_Core *core = screen.hub->Leaderboard_Core;
  ModalBehaviour *window = GrowDialog(dialogs, "ModalLEADERBOARD", kW, kH);
  platform::GameObject *panel = window != nullptr ? window->ModalContainer.get() : nullptr;
  if (core == nullptr || panel == nullptr)
    return;
  if (dialogs.holder != nullptr) {
    dialogs.holder->modal_Leaderboard.Title = "LEADERBOARD";
    dialogs.holder->modal_Leaderboard.OKMessage = "Close";
  }

  // The admin's viewer count, left of the title.
  platform::GameObject *watching = Place(panel, "PlayersWatching", 40, 34, 440, 60);
  Picture(watching, "Back", "button_rounded", 0, 0, 440, 60, kInset);
  Picture(watching, "Eye", "lb_viewer", 16, 15, 40, 30);
  core->_playersWatching =
      Lettering(watching, "Text", "", 66, 0, 360, 60, 22, true, kText, ui::TextAnchor::MiddleLeft);
  core->panelPlayerWatching = watching;
  watching->SetActive(false);

  core->_StartingAmt = Lettering(panel, "StartingBankroll", "", 50, 118, 760, 44, 26, true, kMuted,
                                 ui::TextAnchor::MiddleLeft);
  core->_TotalPlayers = Lettering(panel, "ActivePlayers", "", kW - 810, 118, 760, 44, 26, true, kMuted,
                                  ui::TextAnchor::MiddleRight);

  platform::GameObject *board = Place(panel, "Board", kBoardX, kBoardY, kBoardW, kBoardH);
  // The table and the lobby place the board alike inside the window; each has its own placement.
  platform::GameObject *partial = Place(panel, "BoardAtTable", kBoardX, kBoardY, kBoardW, kBoardH);
  platform::GameObject *full = Place(panel, "BoardInLobby", kBoardX, kBoardY, kBoardW, kBoardH);
  core->thisBackground = ui::RectOf(board);
  core->backgroundPartial = ui::RectOf(partial);
  core->backgroundFull = ui::RectOf(full);
  if (LeaderboardData *data =
          screen.header != nullptr ? screen.header->GetComponent<LeaderboardData>() : nullptr) {
    data->thisBackground = core->thisBackground;
    data->backgroundPartial = core->backgroundPartial;
    data->backgroundFull = core->backgroundFull;
  }
  BuildCaptions(board);
  BuildList(core, board);
  board->AddComponent<LeaderboardPanelWatch>()->owner = core;
  BuildConfirmation(core, panel);
}

} // namespace velmora::app
