/*
 * Builds the lobby inside an existing menu object: the main tab bar with its four pages, the Play
 * page with its sub-tabs, table list, practice cards and coin panel, and the drop-down in the
 * upper bar. BuildMenuScreen drives it: it registers the vector icons, finds the shared managers
 * in the scene, then calls the builders and hands the finished widgets to the controllers. The
 * builders only create objects and fill in controller fields, so widget and controller must agree
 * on order and index. Row builders and column headers repeat the same column widths and have to
 * change together. Creation order matters, since later siblings draw on top.
 */
#include "app/MenuScene.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/CoinsScreen.h"
#include "app/TableScreenParts.h"
#include "history/LeaderboardData.h"
#include "lobby/Apifunctions.h"
#include "lobby/GameMenu_Content_Controller.h"
#include "lobby/GameMenu_Controller.h"
#include "lobby/GameMenu_Header.h"
#include "lobby/InMenu_Server_Manager.h"
#include "lobby/TableList_Core.h"
#include "lobby/TableList_UI.h"
#include "lobby/TableSettings.h"
#include "app/TableSettingsScreen.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "session/ApiManager.h"
#include "session/SocketCallsManager.h"
#include "table/InGame_Footer_PublisherLogo.h"
#include "table/UIManager.h"
#include "ui/Btn_Simple_Button.h"
#include "ui/RecyclableScrollRect.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace velmora::app {
namespace {

using platform::GameObject;
using namespace platform::ui;
using table_screen::Lettering;
using table_screen::Picture;
using table_screen::Place;

constexpr Color kBar{0.05f, 0.07f, 0.10f, 0.94f};
constexpr Color kTabBar{0.08f, 0.10f, 0.14f, 0.96f};
// kOrange, kCaption, kPanel, kGreen and kSlate repeat the values of the same names in lobby_parts.
// Change both places together, or this screen's colours drift from those of the dialogs built with
// the shared parts.
constexpr Color kOrange{0.996f, 0.592f, 0, 1};
constexpr Color kCaption{0.74f, 0.78f, 0.85f, 1};
constexpr Color kHeaderBack{0.06f, 0.08f, 0.11f, 0.97f};
constexpr Color kPanel{0.09f, 0.11f, 0.16f, 0.97f};
constexpr Color kGreen{0.12f, 0.55f, 0.30f, 1};
constexpr Color kSlate{0.20f, 0.26f, 0.36f, 1};
constexpr Color kRed{0.86f, 0.16f, 0.16f, 1};

// The list's width and where it starts on the canvas; the rows are as wide.
constexpr float kLeft = 40, kWidth = 1840, kListTop = 352, kRowHeight = 92;

// ---- icons --------------------------------------------------------------------------------------

void Source(cairo_t *cr, double r, double g, double b, Color tint) {
  // The tint multiplies each channel and supplies the alpha alone, so a white tint leaves the
  // icon's own colours unchanged and a tint alpha of 0.5 makes the whole icon half transparent.
  cairo_set_source_rgba(cr, r * tint.r, g * tint.g, b * tint.b, tint.a);
}

// The fill keeps the path so that the same circle can then be stroked as a rim at half the
// brightness. The stroke clears the path, and the icon painters rely on that when they start to
// draw afterwards. The rim is 8% of the radius but at least 1 wide, so it still shows on small
// icons.
void Disc(cairo_t *cr, double cx, double cy, double r, double red, double green, double blue, Color tint) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  Source(cr, red, green, blue, tint);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, std::max(1.0, r * 0.08));
  Source(cr, red * 0.5, green * 0.5, blue * 0.5, tint);
  cairo_stroke(cr);
}

using Paint = void (*)(cairo_t *, double cx, double cy, double r, Color tint);

// The tip reaches 0.46 r to the right and the base only 0.28 r to the left, which puts the
// triangle's centre of mass almost on the disc's centre, so it looks centred.
void PlayIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  cairo_move_to(cr, cx - r * 0.28, cy - r * 0.42);
  cairo_line_to(cr, cx + r * 0.46, cy);
  cairo_line_to(cr, cx - r * 0.28, cy + r * 0.42);
  cairo_close_path(cr);
  Source(cr, 1, 1, 1, tint);
  cairo_fill(cr);
}

// Eight teeth and a hub go into one path and are filled together. The teeth start inside the hub
// (0.36 r against its radius of 0.4 r), so no seam shows between them.
void Gear(cairo_t *cr, double cx, double cy, double r, Color tint) {
  const int teeth = 8;
  for (int i = 0; i < teeth; ++i) {
    const double a = i * 2 * M_PI / teeth;
    // Cairo stores path points already transformed, so restoring the matrix after each tooth
    // leaves that tooth where it was put and lets the next rotation start afresh.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    cairo_rectangle(cr, -r * 0.1, -r * 0.56, r * 0.2, r * 0.2);
    cairo_restore(cr);
  }
  // Without a new sub-path cairo_arc would draw a line from the last tooth to the start of the
  // circle, and that line would become part of the filled shape.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r * 0.4, 0, 2 * M_PI);
  Source(cr, 1, 1, 1, tint);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * 0.16, 0, 2 * M_PI);
  // Same colour as the disc registered for lobby_settings_open, so the centre reads as a hole. The
  // two must change together.
  Source(cr, 0.16, 0.42, 0.28, tint);
  cairo_fill(cr);
}

void LockIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  cairo_set_line_width(cr, r * 0.12);
  // Angles from pi to 2 pi give the upper half circle, because y grows downwards. Its ends lie at
  // cy - 0.12 r, just where the top of the lock's body begins.
  cairo_arc(cr, cx, cy - r * 0.12, r * 0.24, M_PI, 2 * M_PI);
  Source(cr, 1, 1, 1, tint);
  cairo_stroke(cr);
  cairo_rectangle(cr, cx - r * 0.36, cy - r * 0.12, r * 0.72, r * 0.56);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy + r * 0.12, r * 0.08, 0, 2 * M_PI);
  // The keyhole takes the disc colour of lobby_settings_locked and so looks cut through. Change
  // both together.
  Source(cr, 0.35, 0.38, 0.44, tint);
  cairo_fill(cr);
}

// Both bars are stroked as one path, so with a translucent tint the crossing is painted once and
// does not come out denser than the arms.
void CrossIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  cairo_set_line_width(cr, r * 0.16);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx - r * 0.32, cy - r * 0.32);
  cairo_line_to(cr, cx + r * 0.32, cy + r * 0.32);
  cairo_move_to(cr, cx + r * 0.32, cy - r * 0.32);
  cairo_line_to(cr, cx - r * 0.32, cy + r * 0.32);
  Source(cr, 1, 1, 1, tint);
  cairo_stroke(cr);
}

void LeaveIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  cairo_set_line_width(cr, r * 0.12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A door and an arrow leaving it.
  cairo_move_to(cr, cx + r * 0.05, cy - r * 0.45);
  cairo_line_to(cr, cx - r * 0.45, cy - r * 0.45);
  cairo_line_to(cr, cx - r * 0.45, cy + r * 0.45);
  cairo_line_to(cr, cx + r * 0.05, cy + r * 0.45);
  cairo_move_to(cr, cx - r * 0.15, cy);
  cairo_line_to(cr, cx + r * 0.5, cy);
  cairo_move_to(cr, cx + r * 0.28, cy - r * 0.22);
  cairo_line_to(cr, cx + r * 0.5, cy);
  cairo_line_to(cr, cx + r * 0.28, cy + r * 0.22);
  Source(cr, 1, 1, 1, tint);
  cairo_stroke(cr);
}

// The body ends at 0.16 r and the lens begins at 0.2 r, and that narrow gap keeps the two shapes
// apart although they are filled in one go.
void CameraIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  cairo_rectangle(cr, cx - r * 0.5, cy - r * 0.28, r * 0.66, r * 0.56);
  cairo_move_to(cr, cx + r * 0.2, cy - r * 0.06);
  cairo_line_to(cr, cx + r * 0.52, cy - r * 0.28);
  cairo_line_to(cr, cx + r * 0.52, cy + r * 0.28);
  cairo_line_to(cr, cx + r * 0.2, cy + r * 0.06);
  cairo_close_path(cr);
  Source(cr, 1, 1, 1, tint);
  cairo_fill(cr);
}

// The three bars differ in height but all end at cy + 0.4 r, for example -0.1 + 0.5 on the left
// and 0.05 + 0.35 on the right, so they stand on one base line.
void PodiumIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  cairo_rectangle(cr, cx - r * 0.15, cy - r * 0.4, r * 0.3, r * 0.8);
  cairo_rectangle(cr, cx - r * 0.5, cy - r * 0.1, r * 0.3, r * 0.5);
  cairo_rectangle(cr, cx + r * 0.2, cy + r * 0.05, r * 0.3, r * 0.35);
  Source(cr, 1, 1, 1, tint);
  cairo_fill(cr);
}

// The ring runs from 0.3 to 2 pi - 0.5 radians, which leaves a gap of 0.8 radians on the right.
// The arrow head is placed at the ring's end angle, about (0.33 r, -0.18 r) from the centre; if
// the arc's end changes, `a` must change with it.
void RefreshIcon(cairo_t *cr, double cx, double cy, double r, Color tint) {
  cairo_set_line_width(cr, r * 0.13);
  cairo_arc(cr, cx, cy, r * 0.38, 0.3, 2 * M_PI - 0.5);
  Source(cr, 1, 1, 1, tint);
  cairo_stroke(cr);
  const double a = 2 * M_PI - 0.5;
  const double tx = cx + r * 0.38 * std::cos(a), ty = cy + r * 0.38 * std::sin(a);
  cairo_move_to(cr, tx + r * 0.2, ty - r * 0.05);
  cairo_line_to(cr, tx - r * 0.05, ty - r * 0.25);
  cairo_line_to(cr, tx - r * 0.02, ty + r * 0.12);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void Arrow(cairo_t *cr, double cx, double cy, double r, Color tint) {
  cairo_move_to(cr, cx - r * 0.5, cy - r * 0.25);
  cairo_line_to(cr, cx + r * 0.5, cy - r * 0.25);
  cairo_line_to(cr, cx, cy + r * 0.35);
  cairo_close_path(cr);
  Source(cr, 1, 1, 1, tint);
  cairo_fill(cr);
}

// A name already in the shared registry keeps its first painter, so building the screen again is
// harmless, but new artwork under an old name is ignored.
void RegisterIcon(const std::string &name, Paint paint, Color disc) {
  auto &sprites = platform::render::SpriteRegistry::Default();
  if (sprites.Has(name))
    return;
  // The painter runs long after this call, so it holds copies of the function pointer and the
  // colour. The radius comes from the shorter side less 1: a 64 x 64 button gives 31, and a wide
  // box still gets a round icon in its middle.
  sprites.Register(name, [paint, disc](cairo_t *cr, double x, double y, double w, double h, Color tint) {
    const double r = std::min(w, h) / 2 - 1, cx = x + w / 2, cy = y + h / 2;
    // A disc colour with alpha 0 asks for the bare glyph, as the drop-down's arrow does.
    if (disc.a > 0)
      Disc(cr, cx, cy, r, disc.r, disc.g, disc.b, tint);
    paint(cr, cx, cy, r, tint);
  });
}

// Widgets refer to these icons by name only, so a name changed here must also change in the row
// builders, the Refresh button and the drop-down. This has to run before the lobby is drawn.
void RegisterSprites() {
  RegisterIcon("lobby_play", PlayIcon, {0.16f, 0.55f, 0.30f, 1});
  RegisterIcon("lobby_settings_open", Gear, {0.16f, 0.42f, 0.28f, 1});
  RegisterIcon("lobby_settings_locked", LockIcon, {0.35f, 0.38f, 0.44f, 1});
  RegisterIcon("lobby_delete", CrossIcon, {0.78f, 0.20f, 0.18f, 1});
  RegisterIcon("lobby_leave", LeaveIcon, {0.78f, 0.42f, 0.10f, 1});
  RegisterIcon("lobby_live", CameraIcon, {0.80f, 0.12f, 0.12f, 1});
  RegisterIcon("lobby_leaderboard", PodiumIcon, {0.55f, 0.44f, 0.12f, 1});
  RegisterIcon("lobby_refresh", RefreshIcon, {0.16f, 0.42f, 0.28f, 1});
  RegisterIcon("lobby_arrow", Arrow, {0, 0, 0, 0});
}

// ---- parts --------------------------------------------------------------------------------------

Image *Panel(GameObject *parent, const std::string &name, float x, float y, float w, float h, Color colour,
             const std::string &sprite = "") {
  auto *image = Place(parent, name, x, y, w, h)->AddComponent<Image>();
  image->sprite = sprite;
  image->color = colour;
  return image;
}

// A Btn_Simple_Button with a centred caption.
Btn_Simple_Button *SimpleButton(GameObject *parent, const std::string &name, float x, float y, float w, float h,
                                const std::string &caption, Color colour, float size = 30) {
  // Button and Btn_Simple_Button share one object. BuildPlayContent depends on that when it
  // fetches the plain Button from a sub-tab to turn off its transition.
  auto *image = Panel(parent, name, x, y, w, h, colour, "button_rounded");
  auto *button = image->gameObject()->AddComponent<Button>();
  auto *simple = image->gameObject()->AddComponent<Btn_Simple_Button>();
  // Set now: a button under a hidden panel wakes only when first shown, after its owner binds it.
  simple->btn = button;
  simple->PlaySound = true;
  simple->txt_Label = Lettering(image->gameObject(), "Text", caption, 0, 0, w, h, size, true, Color::white());
  return simple;
}

// For controllers that hold a plain Button. The caption's Text is not returned, so this suits
// buttons whose words stay the same.
Button *CaptionButton(GameObject *parent, const std::string &name, float x, float y, float w, float h,
                      const std::string &caption, Color colour, float size = 30) {
  auto *image = Panel(parent, name, x, y, w, h, colour, "button_rounded");
  Lettering(image->gameObject(), "Text", caption, 0, 0, w, h, size, true, Color::white());
  return image->gameObject()->AddComponent<Button>();
}

// `image` receives the icon's Image for rows that keep a pointer to it, such as img_Setting and
// img_Delete. Inside an actions cell the layout group decides the final place, so x and y there
// only state the spot the button takes when none is hidden.
Shiny_ButtonWithEvent *RowButton(GameObject *parent, const std::string &name, const std::string &sprite, float x,
                                 float y, Image **image = nullptr) {
  auto *picture = Panel(parent, name, x, y, 64, 64, Color::white(), sprite);
  auto *button = picture->gameObject()->AddComponent<Shiny_ButtonWithEvent>();
  button->NormalColor = Color::white();
  button->HoveredColor = Color(0.85f, 0.92f, 1, 1);
  if (image != nullptr)
    *image = picture;
  return button;
}

// ---- rows ---------------------------------------------------------------------------------------

struct Column {
  // Becomes part of object names: "Background_Row_" plus the name for a row's cell, and the name
  // plus "Top" or "Bottom" for header captions.
  const char *name;
  // The full step to the next column. The visible cell is 4 narrower, 2 on each side, so
  // neighbouring cells stand 4 apart.
  float width;
  const char *top;    // header caption, upper line
  const char *bottom; // lower line, may be empty
};

// One background cell of a row with its upper and lower texts.
struct Cell {
  // Cell owns nothing; its pointers only let a row builder pass the new texts to the row's fields.
  GameObject *object;
  Text *top;
  Text *bottom;
};

// Makes one cell at x and adds its background to row->Backgrounds, so the order of calls is the
// order of that list, left to right. Both texts start empty; the builder stores them in the row's
// fields. The caller moves x on by the column's full width.
Cell MakeCell(TableList_UI_Row *row, GameObject *parent, const Column &column, float x, bool boldTop = true) {
  auto *back = Panel(parent, std::string("Background_Row_") + column.name, x + 2, 2, column.width - 4,
                     kRowHeight - 4, Color::white());
  // The background takes no pointer hits, so it does not catch input meant for the list around it.
  back->raycastTarget = false;
  row->Backgrounds.push_back(back);
  const float w = column.width - 16;
  Text *top = Lettering(back->gameObject(), "Top", "", 8, 10, w, 38, 27, boldTop, Color::white());
  Text *bottom = Lettering(back->gameObject(), "Bottom", "", 8, 48, w, 34, 23, false, kCaption);
  return {back->gameObject(), top, bottom};
}

// The common columns after the kind's own: bankrolls, limits, odds, town bets.
void CommonColumns(TableList_UI_Row *row, GameObject *object, float &x) {
  // Only name and width are used here; the header captions live in kTail. Order and widths must
  // match kTail, or the values no longer stand under their captions. The four columns move x on by
  // 210 + 170 + 170 + 180 = 730, and the caller starts the actions cell there.
  const Column bankroll{"Bankroll", 210, "", ""}, limits{"Minimums", 170, "", ""}, odds{"Odds", 170, "", ""},
      bonus{"Bonus", 180, "", ""};
  Cell c = MakeCell(row, object, bankroll, x);
  row->txt_TableStartBankroll = c.top;
  row->txt_TableUserBankroll = c.bottom;
  c.bottom->fontStyle = FontStyle::Bold;
  x += bankroll.width;
  c = MakeCell(row, object, limits, x);
  row->txt_TableMin = c.top;
  row->txt_TableMax = c.bottom;
  x += limits.width;
  c = MakeCell(row, object, odds, x);
  row->txt_TablexOddx = c.top;
  row->txt_TableMaxOdds = c.bottom;
  x += odds.width;
  c = MakeCell(row, object, bonus, x);
  row->txt_TableBonusGame = c.top;
  row->txt_PayoutMetric = c.bottom;
  c.top->color = kOrange;
  x += bonus.width;
}

// All four row kinds get the same size here. The place is left at 0, 0 because these objects serve
// as prototypes and not as rows at a fixed spot.
GameObject *RowObject(GameObject *parent) {
  auto *object = Place(parent, "Row", 0, 0, kWidth, kRowHeight);
  return object;
}

// The actions cell: buttons from its left, 76 apart.
GameObject *ActionsCell(TableList_UI_Row *row, GameObject *object, float x) {
  // The cell takes whatever width the columns left over: a group row arrives with x = 740 + 730 =
  // 1470 and gets 1840 - 1470 - 4 = 366, a live row with x = 1430 gets 406.
  auto *back = Panel(object, "Background_Row_Actions", x + 2, 2, kWidth - x - 4, kRowHeight - 4, Color::white());
  back->raycastTarget = false;
  row->Backgrounds.push_back(back);
  // The buttons a row hides leave no gap.
  auto *layout = back->gameObject()->AddComponent<HorizontalLayoutGroup>();
  // With 64-wide buttons, padding 14 and spacing 12 give left edges of 14, 90, 166 and so on, the
  // same values the row builders pass. Centring a 64-high button in the 88-high cell likewise
  // gives their y of 12.
  layout->spacing = 12;
  layout->padding.left = 14;
  layout->childAlignment = TextAnchor::MiddleLeft;
  // The group must neither resize nor spread its children, or the square icon buttons would be
  // stretched to fill the cell.
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  return back->gameObject();
}

// The widths 350, 240 and 150 must equal those given for HeaderGroup in BuildPlayContent.
GameObject *BuildGroupRow(GameObject *parent) {
  GameObject *object = RowObject(parent);
  auto *row = object->AddComponent<TableList_UI_Group>();
  float x = 0;
  Cell c = MakeCell(row, object, {"Info", 350, "", ""}, x);
  row->txt_TableName = c.top;
  row->txt_TableType = c.bottom;
  x += 350;
  c = MakeCell(row, object, {"Admin", 240, "", ""}, x);
  row->txt_AdminName = c.top;
  row->txt_TableCode = c.bottom;
  x += 240;
  c = MakeCell(row, object, {"Players", 150, "", ""}, x);
  row->total_Players = c.top;
  // A fixed word under the count. No row field points to this text, unlike the other lower texts
  // of the row.
  c.bottom->text = "players";
  x += 150;
  CommonColumns(row, object, x);
  GameObject *actions = ActionsCell(row, object, x);
  // The layout group places buttons in the order they are created, so the order of these calls is
  // the order on screen.
  row->btn_Play = RowButton(actions, "Play", "lobby_play", 14, 12);
  row->btn_Setting = RowButton(actions, "Settings", "lobby_settings_open", 90, 12, &row->img_Setting);
  row->btn_Delete = RowButton(actions, "Delete", "lobby_delete", 166, 12, &row->img_Delete);
  row->btn_Leaderboard = RowButton(actions, "Leaderboard", "lobby_leaderboard", 242, 12);
  row->btn_Live = RowButton(actions, "Live", "lobby_live", 318, 12);
  return object;
}

// The widths 310, 200 and 190 must equal those given for HeaderLive in BuildPlayContent.
GameObject *BuildLiveRow(GameObject *parent) {
  GameObject *object = RowObject(parent);
  // Created before the cells so that it lies behind them. The cells start 2 inside their columns,
  // so the red shows as a thin frame round the row and between its cells. The row keeps the object
  // in liveOutline.
  auto *outline = Panel(object, "LiveOutline", 0, 0, kWidth, kRowHeight, kRed);
  outline->raycastTarget = false;
  auto *row = object->AddComponent<TableList_UI_Live>();
  row->liveOutline = outline->gameObject();
  float x = 0;
  Cell c = MakeCell(row, object, {"Info", 310, "", ""}, x);
  row->txt_TableName = c.top;
  c.top->fontSize = 25;
  // The badge sits where the cell's lower text would be; that text is not handed to the row and
  // stays empty.
  auto *live = Panel(c.object, "LiveIcon", 8, 50, 76, 30, kRed, "button_rounded");
  live->raycastTarget = false;
  Lettering(live->gameObject(), "Text", "LIVE", 0, 0, 76, 30, 20, true, Color::white());
  row->liveIcon = live->gameObject();
  x += 310;
  c = MakeCell(row, object, {"Admin", 200, "", ""}, x);
  row->txt_AdminName = c.top;
  // The player count is the lower line under the host's name here, while a group row gives it a
  // column of its own.
  row->total_Players = c.bottom;
  x += 200;
  c = MakeCell(row, object, {"Date", 190, "", ""}, x);
  row->txt_DataDMY = c.top;
  row->txt_Hour = c.bottom;
  x += 190;
  CommonColumns(row, object, x);
  GameObject *actions = ActionsCell(row, object, x);
  row->btn_Play = RowButton(actions, "Play", "lobby_play", 14, 12);
  row->btn_Setting = RowButton(actions, "Settings", "lobby_settings_open", 90, 12);
  row->btn_Delete = RowButton(actions, "Delete", "lobby_delete", 166, 12, &row->img_Delete);
  row->btn_Leaderboard = RowButton(actions, "Leaderboard", "lobby_leaderboard", 242, 12);
  row->btn_Live = RowButton(actions, "Live", "lobby_live", 318, 12);
  return object;
}

// A Guest or Private row up to its actions cell, which holds its Play button; returns the cell.
template <class Row> GameObject *BuildVigRow(GameObject *object, Row *&row) {
  // `row` is a reference, so the caller gets the new component back and can add the buttons that
  // only its kind has. The widths 480 and 260 must equal those given for HeaderPrivate in
  // BuildPlayContent.
  row = object->AddComponent<Row>();
  float x = 0;
  Cell c = MakeCell(row, object, {"Info", 480, "", ""}, x);
  row->txt_TableName = c.top;
  row->txt_TableType = c.bottom;
  x += 480;
  // Buy and lay vig are of equal rank, so the usual bold upper and grey lower line are evened out:
  // both are plain, white and size 24.
  c = MakeCell(row, object, {"PayVig", 260, "", ""}, x, false);
  row->txt_TableBuyVig = c.top;
  row->txt_TableLayVig = c.bottom;
  c.top->fontSize = 24;
  c.bottom->fontSize = 24;
  c.bottom->color = Color::white();
  x += 260;
  CommonColumns(row, object, x);
  GameObject *actions = ActionsCell(row, object, x);
  row->btn_Play = RowButton(actions, "Play", "lobby_play", 14, 12);
  return actions;
}

GameObject *BuildPrivateRow(GameObject *parent) {
  GameObject *object = RowObject(parent);
  // The pointer's type picks the row class BuildVigRow creates. It is filled in by that call and
  // must not be used before it.
  TableList_UI_Private *row = nullptr;
  GameObject *actions = BuildVigRow(object, row);
  row->btn_Setting = RowButton(actions, "Settings", "lobby_settings_open", 90, 12, &row->img_Setting);
  row->btn_Delete = RowButton(actions, "Delete", "lobby_delete", 166, 12);
  return object;
}

GameObject *BuildGuestRow(GameObject *parent) {
  GameObject *object = RowObject(parent);
  TableList_UI_Guest *row = nullptr;
  GameObject *actions = BuildVigRow(object, row);
  // A practice table's rules are only read: the rules sheet's icon.
  row->btn_Setting = RowButton(actions, "Settings", "icon_rules", 90, 12);
  return object;
}

// A column header: a strip of captions over the row's cells.
GameObject *ColumnHeader(GameObject *parent, const std::string &name, const std::vector<Column> &columns) {
  // The strip starts 62 above the list and is 58 high, so it ends 4 above the first row: 290 + 58
  // = 348 against 352.
  auto *strip = Panel(parent, name, kLeft, kListTop - 62, kWidth, 58, kHeaderBack)->gameObject();
  float x = 0;
  for (const Column &c : columns) {
    Lettering(strip, std::string(c.name) + "Top", c.top, x + 8, 4, c.width - 16, 26, 20, true, kOrange);
    Lettering(strip, std::string(c.name) + "Bottom", c.bottom, x + 8, 30, c.width - 16, 24, 18, false, kCaption);
    x += c.width;
  }
  // Each header starts hidden, since all of them occupy the same strip of the page and only one
  // can be read at a time.
  strip->SetActive(false);
  return strip;
}

// The header side of CommonColumns: the first four entries must keep its order and widths. The
// actions column has a caption but no lower line.
const std::vector<Column> kTail{{"Bankroll", 210, "START BANKROLL", "your bankroll"},
                                {"Minimums", 170, "MIN BET", "max bet"},
                                {"Odds", 170, "ODDS", "max odds"},
                                {"Bonus", 180, "BONUS GAME", "payouts"},
                                {"Actions", 400, "ACTIONS", ""}};

// Takes the kind's own columns by value because it appends the shared ones to that copy; kTail
// itself is never changed.
std::vector<Column> With(std::vector<Column> head) {
  head.insert(head.end(), kTail.begin(), kTail.end());
  return head;
}

// ---- the lobby's Play content --------------------------------------------------------------------

struct Built {
  GameMenu_Content_Controller *content = nullptr;
  TableList_Core *list = nullptr;
};

// Card i shows entry i of the hub's OfflineTableData2, so names, titles and that data must keep
// the same order. Without a hub, or with fewer than three entries, the card is still built but its
// limits, odds and bankroll stay empty.
void BuildPracticeCards(GameObject *parent, UIManager *hub) {
  const char *names[] = {"Bubble", "Money", "Strips"};
  const char *titles[] = {"Bubble Craps", "Money Craps", "Strip Craps"};
  for (int i = 0; i < 3; ++i) {
    // Cards are 580 wide and 620 apart, so they start at 40, 660 and 1280 with gaps of 40.
    auto *card = Panel(parent, names[i], 40 + i * 620.0f, 0, 580, 150, kPanel, "button_rounded")->gameObject();
    auto *outline = card->AddComponent<Outline>();
    outline->effectColor = kOrange;
    outline->effectDistance = {2, -2};
    auto *offline = card->AddComponent<OfflineTables>();
    offline->GameName = Lettering(card, "GameName", titles[i], 24, 14, 330, 44, 32, true, kOrange,
                                  TextAnchor::MiddleLeft);
    offline->tableType = Lettering(card, "Type", "Practice table", 24, 58, 330, 30, 22, false, kCaption,
                                   TextAnchor::MiddleLeft);
    std::string limits, odds, bankroll;
    if (hub != nullptr && i < static_cast<int>(hub->OfflineTableData2.size())) {
      const Tables &t = hub->OfflineTableData2[i];
      limits = "Bets " + std::to_string(t.bet_min) + " - " + std::to_string(t.bet_max);
      odds = TableList_UI_Row::OddsText(t) + " odds";
      // The cast drops any fraction, so a bankroll of 1000.75 is shown as 1000.
      bankroll = "Bankroll " + std::to_string(static_cast<int>(t.starting_bankroll));
    }
    offline->MinMaxTxt = Lettering(card, "MinMax", limits, 24, 92, 200, 26, 20, false, Color::white(),
                                   TextAnchor::MiddleLeft);
    offline->OddsTxt =
        Lettering(card, "Odds", odds, 224, 92, 130, 26, 20, false, Color::white(), TextAnchor::MiddleLeft);
    offline->BRTxt = Lettering(card, "Bankroll", bankroll, 24, 118, 330, 26, 20, false, Color::white(),
                               TextAnchor::MiddleLeft);
    offline->VigTxt = nullptr;
    offline->PlayNowBtn = CaptionButton(card, "PlayNow", 370, 40, 186, 70, "Play now", kGreen, 28);
  }
}

// Builds everything on the Play page and connects content, list and managers. The managers are
// passed on as they come, even when null; only the hub is tested before use. Returns the
// controllers that BuildMenuScreen still has to link to the rest of the lobby.
Built BuildPlayContent(GameObject *menu, UIManager *hub, InMenu_Server_Manager *server, ApiManager *api) {
  Built built;
  auto *object = table_screen::Fill(menu, "PlayContent");
  auto *content = object->AddComponent<GameMenu_Content_Controller>();
  built.content = content;
  content->ServerManager = server;
  content->TApi = api;

  // The sub-tab buttons under the main tabs, the create and join buttons at their right.
  const char *captions[] = {"Practice", "Private", "Group", "Live", "Coins"};
  for (int i = 0; i < 5; ++i) {
    auto *button =
        SimpleButton(object, std::string("SubTab") + captions[i], kLeft + i * 196.0f, 218, 184, 60, captions[i],
                     content->clrImgOff, 28);
    // The ID equals the button's index in subButtons and in captions: 0 for Practice up to 4 for
    // Coins. A sub-tab inserted in the middle shifts the IDs of those after it.
    button->ID = i;
    // The chosen sub-tab is locked; its colour says so, not the button's grey.
    button->GetComponent<Button>()->transition = Selectable::Transition::None;
    content->subButtons.push_back(button);
  }
  content->btn_JoinTable = SimpleButton(object, "JoinTable", 1180, 218, 300, 60, "Join by Code", kSlate, 26);
  content->btn_CreateTable = SimpleButton(object, "CreateTable", 1500, 218, 380, 60, "Open New Table", kGreen, 26);
  content->btn_JoinTable->gameObject()->SetActive(false);
  content->btn_CreateTable->gameObject()->SetActive(false);

  content->header_PrivateTable = ColumnHeader(
      object, "HeaderPrivate", With({{"Info", 480, "TABLE", "game"}, {"PayVig", 260, "VIG", "buy / lay"}}));
  content->header_GroupTable = ColumnHeader(object, "HeaderGroup",
                                            With({{"Info", 350, "TABLE", "game"},
                                                  {"Admin", 240, "ADMIN", "join code"},
                                                  {"Players", 150, "PLAYERS", ""}}));
  content->header_LiveTable = ColumnHeader(
      object, "HeaderLive",
      With({{"Info", 310, "TABLE", ""}, {"Admin", 200, "HOST", "players"}, {"Date", 190, "STARTS", "local time"}}));

  // The wallet fills it (app/CoinsScreen.cpp).
  auto *coins = Panel(object, "Coins", kLeft, kListTop - 62, kWidth, 766, kPanel, "panel")->gameObject();
  // The panel covers the header strip as well as the list area: it starts at 290 and, 766 high,
  // ends at 1056, the same 24 above the bottom as the list.
  coins->SetActive(false);
  content->panel_Coins = coins;

  // The list: a masked viewport with the rows, the practice cards above it on the Guest sub-tab.
  auto *listObject = Place(object, "TableList", kLeft, kListTop, kWidth, 1080 - kListTop - 24);
  auto *listRect = RectOf(listObject);
  // Anchored to the top and bottom of the page, so the list's height follows the canvas: the
  // page's height less 352 above and 24 below. At 1080 that is 704, room for seven full rows of
  // 92.
  listRect->set_anchorMin({0.5f, 0});
  listRect->set_anchorMax({0.5f, 1});
  listRect->set_pivot({0.5f, 1});
  listRect->set_sizeDelta({kWidth, -(kListTop + 24)});
  listRect->set_anchoredPosition({0, -kListTop});
  // Switched off before the scroll view and the list core are added, so that they wake only when
  // the list is first shown, with the fields set below already in place.
  listObject->SetActive(false);
  auto *viewportObject = table_screen::Fill(listObject, "Viewport");
  auto *viewportImage = viewportObject->AddComponent<Image>();
  viewportImage->color = Color(0.03f, 0.05f, 0.07f, 0.55f);
  // Clips the rows to the viewport, so a half-scrolled row does not run over the column header.
  viewportObject->AddComponent<RectMask2D>();
  auto *contentObject = CreateUIObject("Content", viewportObject);
  auto *contentRect = RectOf(contentObject);
  // Pinned to the viewport's top edge and stretched to its width; a size of 0, 0 means exactly as
  // wide as the viewport, with no height until rows are laid out.
  contentRect->set_anchorMin({0, 1});
  contentRect->set_anchorMax({1, 1});
  contentRect->set_pivot({0.5f, 1});
  contentRect->set_sizeDelta({0, 0});
  auto *view = viewportObject->AddComponent<RecyclableScrollRect>();
  view->content = contentRect;
  // The view must not start on its own, as it has no data yet; the list core reaches it through
  // LazyLoad.
  view->SelfInitialize = false;
  view->horizontal = false;
  view->movementType = ScrollRect::MovementType::Clamped;
  view->scrollSensitivity = 46;

  auto *list = listObject->AddComponent<TableList_Core>();
  built.list = list;
  list->TabController = content;
  list->ServerManager = server;
  list->TApi = api;
  list->Prefab_Group = CellPrototype(BuildGroupRow);
  list->Prefab_Live = CellPrototype(BuildLiveRow);
  list->Prefab_Private = CellPrototype(BuildPrivateRow);
  list->Prefab_Guest = CellPrototype(BuildGuestRow);
  // All kinds share RowObject's size, so the live row's measures hold for the other three as well.
  view->PrototypeCell = list->Prefab_Live;
  list->LazyLoad._recyclableScrollRect = view;
  list->LazyLoad.Maximum_Timer = 60;
  list->LazyLoad.LoadingScreen_Timer = 0.3f;

  // Cover, loading text and empty state are created after the viewport, in this order, so each is
  // drawn above the rows and above the one before it.
  auto *cover = table_screen::Fill(listObject, "Cover");
  cover->AddComponent<Image>()->color = Color(0, 0, 0, 0.25f);
  cover->SetActive(false);
  list->LazyLoad.CoverScreenLoading = cover;
  auto *loading = Place(listObject, "Loading", kWidth / 2 - 200, 60, 400, 70);
  Lettering(loading, "Text", "Loading tables...", 0, 0, 400, 70, 32, true, Color::white());
  loading->SetActive(false);
  list->LazyLoad.LoadingScreen = loading;

  auto *empty = Panel(listObject, "EmptyState", kWidth / 2 - 420, 80, 840, 260, kPanel, "button_rounded");
  auto *emptyOutline = empty->gameObject()->AddComponent<Outline>();
  emptyOutline->effectColor = kOrange;
  emptyOutline->effectDistance = {2, -2};
  list->_guestPanel = empty->gameObject();
  list->_guestText = Lettering(empty->gameObject(), "Text", "", 20, 30, 800, 90, 36, true, Color::white());
  // The leading spaces push the centred caption to the right, clear of the icon that fills the
  // button from 14 to 70.
  auto *refresh = SimpleButton(empty->gameObject(), "Refresh", 290, 150, 260, 76, "   Refresh", kGreen, 30);
  Picture(refresh->gameObject(), "Icon", "lobby_refresh", 14, 10, 56, 56);
  list->RefreshBtn = refresh;
  empty->gameObject()->SetActive(false);
  content->panel_TableList = listObject;
  if (hub != nullptr)
    hub->TableList_PrivateCore = listObject;
  return built;
}

// ---- main tabs and their pages -------------------------------------------------------------------

GameMenu_Header_Buttons MainTab(GameObject *bar, const std::string &caption, int index, GameObject *page) {
  // Makes the tab's button and ties it to its page, which is hidden. BuildMenuScreen later shows
  // the page of the starting tab. `index` sets only the button's place, so it has to match the
  // position at which the caller stores the result.
  GameMenu_Header_Buttons tab;
  auto *image = Panel(bar, caption + "Tab", kLeft + index * 250.0f, 8, 236, 64, Color(0, 0, 0, 0), "button_rounded");
  tab.btn = image->gameObject()->AddComponent<Button>();
  tab.btn->transition = Selectable::Transition::None;
  tab.text = Lettering(image->gameObject(), "Text", caption, 0, 0, 236, 64, 30, true, Color::white());
  tab.txtOnColor = kOrange;
  tab.menu = page;
  page->SetActive(false);
  return tab;
}

// The child names matter: BuildVideos looks up "Panel" and BuildMenuScreen looks up "Panel/Text"
// on pages made here.
GameObject *TextPage(GameObject *menu, const std::string &name, const std::string &words) {
  auto *page = table_screen::Fill(menu, name);
  auto *panel = Panel(page, "Panel", kLeft, 230, kWidth, 300, kPanel, "button_rounded")->gameObject();
  auto *text = Lettering(panel, "Text", words, 40, 20, kWidth - 80, 260, 32, false, Color::white());
  text->wrap = true;
  return page;
}

// Adds its buttons below the text panel, which ends at 530, and expects a page made by TextPage,
// whose "Panel" becomes the default panel.
GameMenu_SubTab_VideoList *BuildVideos(GameObject *page) {
  auto *videos = page->AddComponent<GameMenu_SubTab_VideoList>();
  const char *captions[] = {"Learn to play", "Strategies", "Dealer screen", "Velmora site"};
  for (int i = 0; i < 4; ++i) {
    GameMenu_SubHeader_Buttons tab;
    auto *image = Panel(page, std::string("Video") + std::to_string(i), kLeft + i * 300.0f, 560, 280, 70, kSlate,
                        "button_rounded");
    tab.btn = image->gameObject()->AddComponent<Button>();
    tab.text = Lettering(image->gameObject(), "Text", captions[i], 0, 0, 280, 70, 28, true, Color::white());
    tab.buttonImage = nullptr;
    tab.menu = nullptr;
    videos->subButtons.push_back(tab);
  }
  // The four named fields are taken by index, so the captions array must stay in this order.
  videos->learnToPlay = videos->subButtons[0].btn;
  videos->strategies = videos->subButtons[1].btn;
  videos->dealerScreen = videos->subButtons[2].btn;
  videos->secondSite = videos->subButtons[3].btn;
  videos->defaultPanel = page->FindChild("Panel");
  return videos;
}

void BuildUpperBar(GameMenu_Controller *menu, GameObject *content, GameObject *dialogsRoot) {
  // The bar is expected to exist already. Without it nothing is added, and menu->UpperTab keeps
  // the value it had.
  GameObject *bar = content->FindChild("UpperBar");
  if (bar == nullptr)
    return;
  auto *upper = content->AddComponent<GameMenu_UpperTab_Controller>();
  upper->_username = menu->ScreenNameText;
  upper->_version = menu->VersionText;
  menu->UpperTab = upper;

  // The drop-down: the profile buttons and the game settings, opened by the arrow button.
  auto *toggle = SimpleButton(bar, "SettingsMenu", 1920 - 300, 26, 264, 72, "Menu      ", kSlate, 30);
  auto *toggleRect = RectOf(toggle->gameObject());
  // The position given at creation is replaced: the button now hangs from the bar's top right
  // corner, its right edge 816 to the left of it, and so follows the right side on wider canvases.
  toggleRect->set_anchorMin({1, 1});
  toggleRect->set_anchorMax({1, 1});
  toggleRect->set_pivot({1, 1});
  toggleRect->set_anchoredPosition({-816, -26});
  upper->_SettingsMenu = toggle;
  // The trailing spaces in the caption shift the word left and make room for this arrow at 190 to
  // 222.
  upper->_img = Picture(toggle->gameObject(), "Arrow", "lobby_arrow", 190, 20, 32, 32);

  // A child of the lobby content and not of the bar, and created after the pages, so the open
  // panel is drawn over them.
  auto *panel = CreateUIObject("SettingsPanel", content);
  auto *panelRect = RectOf(panel);
  panelRect->set_anchorMin({1, 1});
  panelRect->set_anchorMax({1, 1});
  panelRect->set_pivot({1, 1});
  panelRect->set_sizeDelta({300, 112});
  // Right edges line up with the button. The button ends at 26 + 72 = 98, so 110 leaves a gap of
  // 12 below it.
  panelRect->set_anchoredPosition({-816, -110});
  auto *panelImage = panel->AddComponent<Image>();
  panelImage->sprite = "panel";
  panelImage->color = kPanel;
  auto *outline = panel->AddComponent<Outline>();
  outline->effectColor = kOrange;
  outline->effectDistance = {2, -2};
  upper->_settingsPanel = panel;
  upper->_setting = CaptionButton(panel, "GameSettings", 30, 20, 240, 72, "Game settings", kSlate, 28);
  panel->SetActive(false);
  (void)dialogsRoot;
}

// Gives null both when the scene has no such object and when the object lacks the component, so
// callers need a single test.
template <class T> T *ComponentOf(platform::Scene &scene, const char *object) {
  GameObject *found = scene.Find(object);
  return found != nullptr ? found->GetComponent<T>() : nullptr;
}

} // namespace

// Needs a "Menu" child of the canvas with a GameMenu_Controller whose LobbyContent is set. If any
// of these is absent, it returns with only the icons registered and the scene untouched. The other
// managers may be missing, and their pointers are then null.
void BuildMenuScreen(platform::Scene &scene, GameObject *canvas) {
  RegisterSprites();
  GameObject *root = canvas->FindChild("Menu");
  auto *menu = root != nullptr ? root->GetComponent<GameMenu_Controller>() : nullptr;
  if (menu == nullptr || menu->LobbyContent == nullptr)
    return;
  GameObject *content = menu->LobbyContent;
  auto *hub = ComponentOf<UIManager>(scene, "Table");
  auto *api = ComponentOf<ApiManager>(scene, "ApiManager");
  auto *serverObject = scene.Find("MenuServer");
  auto *server = serverObject != nullptr ? serverObject->GetComponent<InMenu_Server_Manager>() : nullptr;

  auto *actions = scene.CreateObject("LobbyActions");
  auto *apifunctions = actions->AddComponent<Apifunctions>();
  apifunctions->TApi = api;
  apifunctions->Tocket = ComponentOf<SocketCallsManager>(scene, "SocketCallsManager");
  if (hub != nullptr)
    apifunctions->SpecialLogos = hub->PublisherLogo;
  // The table creation and settings screen.
  auto *tableSettings = actions->AddComponent<TableSettings>();
  WireTableSettingsScreen(tableSettings, api, nullptr, canvas);

  // The main tab bar under the upper bar.
  auto *tabBar = Panel(content, "MainTabs", 0, 124, 1920, 80, kTabBar);
  auto *tabRect = RectOf(tabBar->gameObject());
  // The right anchor moves to the parent's right edge and the width offset becomes 0, so the bar
  // spans the full canvas and not a fixed 1920.
  tabRect->set_anchorMax({1, 1});
  tabRect->set_sizeDelta({0, 80});

  auto *play = table_screen::Fill(content, "PlayPage");
  Built built = BuildPlayContent(play, hub, server, api);
  auto *videosPage = TextPage(content, "VideosPage",
                              "Videos: how to play craps, betting strategies and the dealer's screen, on the "
                              "Velmora site. Choose one below.");
  auto *coachesPage = TextPage(content, "CoachesPage",
                               "Coaches: book a session with a Velmora dealer coach to learn the game at your "
                               "own pace.");
  auto *coaches = coachesPage->AddComponent<GameMenu_SubTab_Coaches>();
  coaches->coach1 = CaptionButton(coachesPage, "Coach1", kLeft, 560, 360, 70, "Dealer training", kSlate, 28);
  coaches->coach2 = CaptionButton(coachesPage, "Coach2", kLeft + 380, 560, 360, 70, "Book a coach", kSlate, 28);
  auto *versionPage = TextPage(content, "VersionPage", "");
  // The Version page tells the player to look in the upper bar, so the version text there has to
  // be switched on.
  if (menu->VersionText != nullptr)
    menu->VersionText->gameObject()->SetActive(true);

  auto *header = content->AddComponent<GameMenu_Header>();
  // The order of these calls must match the indexes passed to MainTab, because the header finds a
  // tab by its place in mainButtons.
  header->mainButtons.push_back(MainTab(tabBar->gameObject(), "Play", 0, play));
  header->mainButtons.push_back(MainTab(tabBar->gameObject(), "Videos", 1, videosPage));
  header->mainButtons.push_back(MainTab(tabBar->gameObject(), "Coaches", 2, coachesPage));
  header->mainButtons.push_back(MainTab(tabBar->gameObject(), "Version", 3, versionPage));
  header->videoTab = BuildVideos(videosPage);
  if (auto *versionText = versionPage->FindChild("Panel/Text"))
    versionText->GetComponent<Text>()->text = "Velmora craps. The version you run shows in the upper bar.";

  // The practice cards sit below the Guest sub-tab's three rows.
  auto *cards = Place(play, "PracticeCards", 0, 1080 - 190, 1920, 160);
  // On a 1080-high canvas the cards start at 890, well below three rows, which end at 352 + 3 * 92
  // = 628. They share that lower band with the list's viewport and show above it because they are
  // created later.
  BuildPracticeCards(cards, hub);
  cards->SetActive(false);
  built.content->panel_PracticeCards = cards;
  built.content->panel_Coins->SetActive(false);
  // Runs only now because it fills the panel that BuildPlayContent created.
  BuildCoinWallet(scene, canvas, built.content->panel_Coins, hub, api);

  menu->Content = built.content;
  // The lobby the screen refreshes after a create or save exists only now.
  tableSettings->TableList = built.content;
  // Called after all pages exist, which is what puts the drop-down in front of them.
  BuildUpperBar(menu, content, canvas);
  // MainTab left all pages hidden, so the starting state is set by hand. The page shown,
  // currentTab, the index and the highlighted button must all name the same tab.
  header->mainButtons[0].menu->SetActive(true);
  // Taken after the last push_back; adding a tab after this line could move the elements and leave
  // currentTab pointing at freed memory.
  header->currentTab = &header->mainButtons[0];
  header->currentTabIndex = 0;
  header->mainButtons[0].SetON(Color::black(), true, false);
  (void)built.list;
}

} // namespace velmora::app
