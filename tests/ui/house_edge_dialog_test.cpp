// The house-edge dialog end to end: the header button clicked through the event system, the panel
// summing the bets on the board into the HOUSEEDGE window's rows, the window opening 0.3 s later,
// and how the open dialog looks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "bets/BetSpotView.h"
#include "bets/BetsStatus_Scriptable_Basic_Puck.h"
#include "bets/BettingRules.h"
#include "bets/InGame_BetAnalysis.h"
#include "bets/MinMax.h"
#include "bets/ObjectDetails.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/PlaceholderScene.h"
#include "platform/render/UIRenderer.h"
#include "platform/ui/RectTransform.h"
#include "session/Tables.h"
#include "table/InGame_TableRules.h"
#include "table/spriteEdit.h"
#include "ui/ModalBehaviour.h"
#include "ui/ModalTestWorld.h"

namespace {

using platform::ui::Color;

// The header button's rect on the canvas (1920 x 1080, one unit a pixel); clicks land at its centre.
constexpr float kButtonX = 40, kButtonY = 980, kButtonW = 200, kButtonH = 70;

Tables WholeUnitTable() {
  Tables t;
  t.id = "t1";
  t.bet_min = 5;
  t.bet_max = 500;
  t.payout_whole = true;
  return t;
}

// A private table's screen beneath the dialog layer: the palette, the header button, a board of
// spots and the panel wired to the HOUSEEDGE window's texts.
struct HouseEdgeDialogWorld : ModalTestWorld {
  InGame_BetAnalysis *panel = nullptr;
  platform::GameObject *board = nullptr;

  HouseEdgeDialogWorld() {
    // What the limits and the payouts read: the table record, its rules and the player's bankroll.
    hub->CurrentTableDetail = WholeUnitTable();
    auto *rules = platform::ui::CreateUIObject("Rules", nullptr);
    rules->AddComponent<BettingRules>();
    hub->GameTableRules = rules->AddComponent<InGame_TableRules>();
    hub->GameTableRules->Set(*hub->CurrentTableDetail);
    stats->SetBankroll(1000);
    auto *screen = platform::ui::CreateUIObject("TableScreen", ui.canvas_object);
    screen->SetAsFirstSibling(); // the dialogs draw above the table
    auto *rect = platform::ui::RectOf(screen);
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_sizeDelta({0, 0});
    screen->AddComponent<spriteEdit>();
    board = UiWorld::Box("Board", screen, 0, 0, 1920, 900);
    auto *header = UiWorld::ImageBox("HouseEdgeButton", screen, kButtonX, kButtonY, kButtonW, kButtonH);
    panel = screen->AddComponent<InGame_BetAnalysis>();
    panel->HouseEdgeCal = header->AddComponent<Shiny_ButtonWithEvent>();
    panel->UsePanel(dialogs.houseEdgePanel);
    panel->EnterTable(0, true, false);
    world().Frame(); // the panel starts and takes the button's clicks
  }

  ObjectDetails *Stake(const std::string &betName, Board_ID id, int stake) {
    BetSpotSetup setup;
    setup.betName = betName;
    setup.boardId = id;
    setup.behaviour = std::make_shared<BetsStatus_Scriptable_Basic_Place>();
    auto *spot = MakeBetSpot(board, setup);
    DiceManager::ins->objs.push_back(spot);
    world().Frame();
    MinMax::DirectlySetChipToIt(spot, stake, Bet_Modifier_From::Server);
    return spot;
  }

  void ClickHeader() { ui.Click(kButtonX + kButtonW / 2, kButtonY + kButtonH / 2); }

  // Opens the dialog for what is on the board and lets its fade-in end.
  bool OpenDialog() {
    ClickHeader();
    const bool shown = RunUntilShown(panel->modal_HouseEdge, 1);
    world().RunFor(0.5);
    return shown;
  }

  const HouseEdgePanelTexts &Rows() const { return dialogs.houseEdgePanel; }
};

bool IsUnder(const platform::GameObject *object, const platform::GameObject *ancestor) {
  for (; object != nullptr; object = object->parent())
    if (object == ancestor)
      return true;
  return false;
}

TEST(HouseEdgeDialog, TheHeaderButtonOpensTheWindowWithTheBoardsFigures0_3sLater) {
  HouseEdgeDialogWorld w;
  // 6 on the 6 wins 7 on its 5 ways and loses 6 on the seven's 6: 35 - 36 = -1 over 36 rolls,
  // 1 / (6 x 36) = 0.46% per roll.
  w.Stake("PLACE 6", Board_ID::Six, 6);
  const auto &request = w.panel->modal_HouseEdge;

  w.ClickHeader(); // handled in this frame
  EXPECT_EQ(w.Rows().totalBets->text, "6") << "computed on the click";
  w.world().RunFor(0.28);
  EXPECT_FALSE(ModalQueueBehaviour::IsPending(&request));
  EXPECT_EQ(w.Showing(), nullptr);
  w.world().RunFor(0.02);
  EXPECT_TRUE(ModalQueueBehaviour::IsPending(&request) || w.Showing() == &request) << "requested at 0.3 s";
  ASSERT_TRUE(w.RunUntilShown(request, 0.1));
  w.world().RunFor(0.1); // its panel shows as the fade-in begins

  auto *window = w.Window(UIModal::Type::HOUSEEDGE);
  EXPECT_EQ(w.queue()->modalWindow(), window);
  const auto &rows = w.Rows();
  for (auto *text :
       {rows.totalBets, rows.houseEdge, rows.expectedLoss, rows.houseEdgeUp, rows.expectedLossUp}) {
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(IsUnder(text->gameObject(), window->ModalContainer.get())) << text->gameObject()->name();
    EXPECT_TRUE(text->gameObject()->activeInHierarchy()) << text->gameObject()->name();
  }
  EXPECT_EQ(rows.totalBets->text, "6");
  EXPECT_EQ(rows.houseEdgeUp->text, "HOUSE EDGE");
  EXPECT_EQ(rows.houseEdge->text, "0.46%");
  EXPECT_EQ(rows.houseEdge->color, spriteEdit::kRed);
  EXPECT_EQ(rows.expectedLossUp->text, "Expected Loss");
  EXPECT_EQ(rows.expectedLoss->text, "1");
  EXPECT_EQ(rows.expectedLoss->color, spriteEdit::kRed);
  EXPECT_TRUE(w.world().Errors().empty()) << w.world().Errors().front();
}

// The window closes on its button; a later click shows the board as it is then.
TEST(HouseEdgeDialog, ReopeningShowsTheBoardAsItIsThen) {
  HouseEdgeDialogWorld w;
  auto *six = w.Stake("PLACE 6", Board_ID::Six, 6);
  ASSERT_TRUE(w.OpenDialog());
  w.PressConfirm(UIModal::Type::HOUSEEDGE);
  ASSERT_TRUE(w.world().RunUntil([&] { return w.Showing() == nullptr; }, 2));
  w.world().RunFor(1);

  MinMax::DirectlySetChipToIt(six, 0, Bet_Modifier_From::Server);
  ASSERT_TRUE(w.OpenDialog());
  const auto &rows = w.Rows();
  EXPECT_EQ(rows.totalBets->text, "0");
  EXPECT_EQ(rows.houseEdge->text, "N/A");
  EXPECT_EQ(rows.houseEdge->color, Color::white());
  EXPECT_EQ(rows.expectedLoss->text, "N/A");
  EXPECT_EQ(rows.expectedLoss->color, Color::white());
}

int Red(std::uint32_t px) { return (px >> 16) & 0xFF; }
int Green(std::uint32_t px) { return (px >> 8) & 0xFF; }
int Blue(std::uint32_t px) { return px & 0xFF; }

struct FrameRect {
  int x0, y0, x1, y1;
};

// A text's rect in frame pixels (y down); the canvas is the screen, so a unit is a pixel.
FrameRect RectOnFrame(const platform::ui::Text *text) {
  const auto corners = platform::ui::RectOf(text->gameObject())->GetWorldCorners();
  return {static_cast<int>(corners[0].x), 1080 - static_cast<int>(corners[1].y),
          static_cast<int>(corners[2].x), 1080 - static_cast<int>(corners[0].y)};
}

enum class Ink { Light, Red, Orange };

int PixelsOf(const platform::render::FrameBuffer &frame, FrameRect r, Ink ink) {
  int n = 0;
  for (int y = std::max(r.y0, 0); y < std::min(r.y1, 1080); ++y)
    for (int x = std::max(r.x0, 0); x < std::min(r.x1, 1920); ++x) {
      const auto px = frame.PixelAt(x, y);
      const int red = Red(px), green = Green(px), blue = Blue(px);
      switch (ink) {
      case Ink::Light:
        n += red > 190 && green > 190 && blue > 190;
        break;
      case Ink::Red:
        n += red > 190 && green < 90 && blue < 90;
        break;
      case Ink::Orange:
        n += red > 200 && green > 100 && green < 190 && blue < 80;
        break;
      }
    }
  return n;
}

TEST(HouseEdgeDialog, TheOpenDialogShowsItsThreeRowsLegibly) {
  HouseEdgeDialogWorld w;
  w.Stake("PLACE 6", Board_ID::Six, 6);
  ASSERT_TRUE(w.OpenDialog());

  platform::render::FrameBuffer frame(1920, 1080);
  frame.Clear(platform::render::kFeltColor | 0xFF000000u);
  platform::render::UIRenderer().Draw(w.world().scene(), frame);
  ASSERT_TRUE(frame.WritePng("house_edge_dialog.png"));

  auto *window = w.WindowAs<ModalBehaviour>(UIModal::Type::HOUSEEDGE);
  ASSERT_NE(window, nullptr);
  EXPECT_GT(PixelsOf(frame, RectOnFrame(window->TitleText.get()), Ink::Orange), 200);
  EXPECT_GT(PixelsOf(frame, RectOnFrame(window->MessageText.get()), Ink::Light), 300);

  // Each row inside the panel, its caption in light ink, its figure light or red; the rows do not
  // overlap each other, the message or the button.
  const auto &rows = w.Rows();
  const auto panel = window->ModalContainer.get();
  const auto panelCorners = platform::ui::RectOf(panel)->GetWorldCorners();
  const FrameRect message = RectOnFrame(window->MessageText.get());
  const FrameRect button = RectOnFrame(window->ButtonCaption.get());
  struct Row {
    const platform::ui::Text *caption;
    const platform::ui::Text *figure;
    Ink figureInk;
  };
  // The total's caption is the window's own; it sits on the total's row.
  const auto *totalCaption = rows.totalBets->gameObject()->parent()->FindChild("TotalBetsCaption");
  ASSERT_NE(totalCaption, nullptr);
  const Row table[] = {{totalCaption->GetComponent<platform::ui::Text>(), rows.totalBets, Ink::Light},
                       {rows.houseEdgeUp, rows.houseEdge, Ink::Red},
                       {rows.expectedLossUp, rows.expectedLoss, Ink::Red}};
  int lastBottom = message.y1;
  for (const Row &row : table) {
    const FrameRect caption = RectOnFrame(row.caption), figure = RectOnFrame(row.figure);
    const std::string name = row.caption->text;
    EXPECT_GE(caption.x0, static_cast<int>(panelCorners[0].x)) << name;
    EXPECT_LE(figure.x1, static_cast<int>(panelCorners[2].x)) << name;
    EXPECT_GE(caption.y0, lastBottom) << name;
    EXPECT_LE(caption.y1, button.y0) << name;
    EXPECT_EQ(caption.y0, figure.y0) << name;
    lastBottom = caption.y1;
    EXPECT_GT(PixelsOf(frame, caption, Ink::Light), 150) << name;
    EXPECT_EQ(PixelsOf(frame, caption, Ink::Red), 0) << name;
    EXPECT_GT(PixelsOf(frame, figure, row.figureInk), 60) << name;
  }
}

// The longest texts the panel writes stay on one line of their rows.
TEST(HouseEdgeDialog, TheLongestCaptionsAndFiguresFitTheirRows) {
  HouseEdgeDialogWorld w;
  const auto &rows = w.Rows();
  const std::pair<platform::ui::Text *, const char *> longest[] = {
      {rows.houseEdgeUp, "YOU HAVE THE EDGE!!"},
      {rows.expectedLossUp, "Expected Loss"},
      {rows.totalBets, "1000000"},
      {rows.houseEdge, "100.00%"},
      {rows.expectedLoss, "36,000,000"},
  };
  for (const auto &[text, value] : longest) {
    text->text = value;
    EXPECT_LE(text->preferredWidth(), platform::ui::RectOf(text->gameObject())->rect().width) << value;
  }
}

} // namespace
