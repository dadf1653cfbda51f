#include "platform/render/UIRenderer.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "platform/render/SpriteRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "support/TestWorld.h"
#include "support/UiBox.h"

using namespace platform::ui;
using platform::GameObject;
using platform::render::FrameBuffer;
using platform::render::SpriteRegistry;
using platform::render::UIRenderer;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;

int Channel(uint32_t px, int shift) { return (px >> shift) & 0xFF; }

// A 200 x 100 screen with a canvas of the same size, so one canvas unit is one pixel; canvas y
// runs up, so the canvas rect (x, y, w, h) covers frame rows 100 - y - h to 100 - y.
class Snapshot : public ::testing::Test {
protected:
  Snapshot() : frame(200, 100) {
    Screen::SetSize(200, 100);
    canvas_object = CreateUIObject("Canvas");
    auto *canvas = canvas_object->AddComponent<Canvas>();
    canvas->referenceResolution = {200, 100};
    frame.Clear(kWhite);
  }
  ~Snapshot() override { Screen::SetSize(1920, 1080); }

  Image *ImageAt(GameObject *parent, float x, float y, float w, float h, Color color,
                 std::string sprite = "") {
    auto *object = ::UiBox(parent, x, y, w, h, "Image");
    auto *image = object->AddComponent<Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    return image;
  }
  GameObject *UiBox(GameObject *parent, float x, float y, float w, float h) {
    return ::UiBox(parent, x, y, w, h);
  }
  uint32_t At(int x, int y) const { return frame.PixelAt(x, y); }
  void Render() { renderer.Draw(world.scene(), frame); }
  int CountNot(uint32_t colour, int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        n += At(x, y) != colour;
    return n;
  }

  TestWorld world;
  FrameBuffer frame;
  GameObject *canvas_object;
  UIRenderer renderer;
};

} // namespace

TEST_F(Snapshot, ImagesHiddenObjectsAndHalfAlpha) {
  ImageAt(canvas_object, 10, 10, 40, 20, Color::red());
  Image *hidden = ImageAt(canvas_object, 60, 10, 40, 20, Color::blue());
  hidden->gameObject()->SetActive(false);
  Image *disabled = ImageAt(canvas_object, 110, 10, 40, 20, Color::blue());
  disabled->set_enabled(false);
  auto *half = UiBox(canvas_object, 0, 50, 200, 50);
  half->AddComponent<CanvasGroup>()->alpha = 0.5f;
  ImageAt(half, 10, 10, 40, 20, Color::red());
  auto *quarter = UiBox(half, 100, 0, 100, 50);
  quarter->AddComponent<CanvasGroup>()->alpha = 0.5f;
  ImageAt(quarter, 10, 10, 40, 20, Color::red());
  Render();

  // The red image covers frame x 10..49, y 70..89 exactly.
  EXPECT_EQ(At(10, 70), kRed);
  EXPECT_EQ(At(49, 89), kRed);
  EXPECT_EQ(At(30, 80), kRed);
  EXPECT_EQ(At(9, 80), kWhite);
  EXPECT_EQ(At(50, 80), kWhite);
  EXPECT_EQ(At(30, 69), kWhite);
  EXPECT_EQ(At(30, 90), kWhite);
  // Hidden and disabled ones draw nothing.
  EXPECT_EQ(CountNot(kWhite, 55, 65, 155, 95), 0);
  // Half alpha blends red over white; nested groups multiply.
  const uint32_t blended = At(30, 30);
  EXPECT_EQ(Channel(blended, 16), 255);
  EXPECT_NEAR(Channel(blended, 8), 128, 1);
  EXPECT_NEAR(Channel(blended, 0), 128, 1);
  EXPECT_NEAR(Channel(At(130, 30), 8), 191, 1);
}

TEST_F(Snapshot, ClippingFillsScaleAndRotation) {
  // A viewport clips its children to its rect.
  auto *viewport = UiBox(canvas_object, 0, 0, 50, 50);
  viewport->AddComponent<RectMask2D>();
  ImageAt(viewport, 25, 25, 100, 100, Color::red());
  // Half a horizontal fill from the right.
  Image *bar = ImageAt(canvas_object, 100, 0, 80, 10, Color::red());
  bar->type = Image::Type::Filled;
  bar->fillOrigin = 1;
  bar->fillAmount = 0.5f;
  // A 20 x 10 image turned a quarter and doubled about its centre at (150, 60).
  Image *turned = ImageAt(canvas_object, 140, 55, 20, 10, Color::red());
  auto *rt = turned->rectTransform();
  rt->set_pivot({0.5f, 0.5f});
  rt->set_anchoredPosition({150, 60});
  rt->set_localScale({2, 2, 1});
  rt->set_localEulerAngles({0, 0, 90});
  // A quarter of a radial fill: clockwise from the top, the upper-right quarter.
  Image *pie = ImageAt(canvas_object, 60, 60, 30, 30, Color::red());
  pie->type = Image::Type::Filled;
  pie->fillMethod = Image::FillMethod::Radial360;
  pie->fillAmount = 0.25f;
  Render();

  EXPECT_EQ(At(82, 18), kRed);
  EXPECT_EQ(At(68, 18), kWhite);
  EXPECT_EQ(At(82, 32), kWhite);
  EXPECT_EQ(At(40, 60), kRed);    // inside the viewport
  EXPECT_EQ(At(60, 60), kWhite);  // right of it
  EXPECT_EQ(At(40, 40), kWhite);  // above it
  EXPECT_EQ(At(110, 95), kWhite); // the bar's unfilled left half
  EXPECT_EQ(At(170, 95), kRed);
  // Now 20 wide and 40 tall around (150, 40) in frame rows.
  EXPECT_EQ(At(150, 22), kRed);
  EXPECT_EQ(At(150, 57), kRed);
  EXPECT_EQ(At(141, 40), kRed);
  EXPECT_EQ(At(138, 40), kWhite);
  EXPECT_EQ(At(150, 18), kWhite);
}

TEST_F(Snapshot, TextDrawsInItsRectWithOutline) {
  auto *object = UiBox(canvas_object, 10, 10, 180, 40);
  auto *text = object->AddComponent<Text>();
  text->text = "Hello <color=red>red</color>";
  text->fontSize = 20;
  text->color = Color::black();
  text->alignment = TextAnchor::MiddleLeft;
  Render();
  EXPECT_GT(CountNot(kWhite, 10, 50, 190, 90), 50);
  EXPECT_EQ(CountNot(kWhite, 0, 0, 200, 45), 0);
  // Some pixels of the red run are red-dominant.
  int reddish = 0;
  for (int y = 50; y < 90; ++y)
    for (int x = 10; x < 190; ++x)
      reddish += Channel(At(x, y), 16) > 200 && Channel(At(x, y), 8) < 60;
  EXPECT_GT(reddish, 5);

  frame.Clear(kWhite);
  Render();
  const int before = CountNot(kWhite, 0, 0, 200, 100);
  object->AddComponent<Outline>()->effectDistance = {2, -2};
  frame.Clear(kWhite);
  Render();
  EXPECT_GT(CountNot(kWhite, 0, 0, 200, 100), before);
}

TEST_F(Snapshot, LaterCanvasesDrawOnTopAndTextFadesWithItsGroup) {
  auto *front = CreateUIObject("Front");
  auto *front_canvas = front->AddComponent<Canvas>();
  front_canvas->referenceResolution = {200, 100};
  front_canvas->sortingOrder = 1;
  ImageAt(front, 0, 0, 50, 50, Color::blue());
  // Made later but sorted below the front canvas.
  canvas_object->GetComponent<Canvas>()->sortingOrder = 0;
  ImageAt(canvas_object, 0, 0, 50, 50, Color::red());
  auto *faded = UiBox(canvas_object, 100, 0, 100, 100);
  faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
  auto *text = UiBox(faded, 0, 0, 100, 100)->AddComponent<Text>();
  text->text = "<b>WWWW</b>";
  text->fontSize = 40;
  text->color = Color::black();
  Render();
  EXPECT_EQ(At(25, 75), 0xFF0000FF);
  int darkest = 255;
  for (int y = 0; y < 100; ++y)
    for (int x = 100; x < 200; ++x)
      darkest = std::min(darkest, Channel(At(x, y), 8));
  EXPECT_NEAR(darkest, 128, 2); // black at half alpha over white, at its darkest
}

TEST_F(Snapshot, ChangedTextIsLaidOutAgain) {
  auto *text = UiBox(canvas_object, 0, 0, 200, 100)->AddComponent<Text>();
  text->fontSize = 20;
  text->color = Color::black();
  text->text = "I";
  Render();
  const int one = CountNot(kWhite, 0, 0, 200, 100);
  for (auto change : {+[](Text *t) { t->text = "IIIIIIII"; }, +[](Text *t) { t->fontSize = 40; },
                      +[](Text *t) { t->alignment = TextAnchor::LowerRight; }}) {
    frame.Clear(kWhite);
    text->text = "I";
    text->fontSize = 20;
    text->alignment = TextAnchor::UpperLeft;
    change(text);
    Render();
    const bool wider = CountNot(kWhite, 0, 0, 200, 100) > one;
    const bool moved = CountNot(kWhite, 0, 0, 100, 50) == 0;
    EXPECT_TRUE(wider || moved);
  }
}

TEST_F(Snapshot, UnknownSpriteIsAPlainRectangleLoggedOnce) {
  ImageAt(canvas_object, 10, 10, 40, 20, Color::red(), "no_such_sprite");
  Render();
  Render();
  EXPECT_EQ(At(30, 80), kRed);
  int warnings = 0;
  for (const auto &line : world.Log())
    warnings += line.text.find("no_such_sprite") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST_F(Snapshot, NumbersOutOfRangeDrawNothingOrTheirLimitAndStopNoLaterDrawing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // A font size or wrap width past what Pango can hold must not reach it.
  const GLogLevelFlags fatal = g_log_set_always_fatal(static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL));
  Image *radial = ImageAt(canvas_object, 0, 0, 50, 50, Color::blue());
  radial->type = Image::Type::Filled;
  radial->fillMethod = Image::FillMethod::Radial360;
  radial->fillAmount = nan;
  Image *outlined = ImageAt(canvas_object, 50, 0, 50, 50, Color::blue());
  outlined->gameObject()->AddComponent<Outline>()->effectDistance = {nan, 1};
  auto *faded = UiBox(canvas_object, 100, 0, 50, 50);
  faded->AddComponent<CanvasGroup>()->alpha = nan;
  ImageAt(faded, 0, 0, 50, 50, Color::blue());
  auto *huge = UiBox(canvas_object, 150, 0, 50, 50)->AddComponent<Text>();
  huge->text = "W";
  huge->fontSize = inf;
  huge->lineSpacing = inf;
  auto *wide = UiBox(canvas_object, 0, 50, 1e8f, 50)->AddComponent<Text>();
  wide->text = "a b c";
  wide->color = Color::black();
  ImageAt(canvas_object, 10, 60, 20, 20, Color::red()); // drawn last, on top
  Render();
  frame.Clear(kWhite);
  Render();
  g_log_set_always_fatal(fatal);

  EXPECT_EQ(At(20, 30), kRed);
  EXPECT_EQ(At(25, 75), kWhite);                 // a fill of NaN is empty
  EXPECT_EQ(At(75, 75), 0xFF0000FFu);            // the outline with nowhere to go is left out, not its image
  EXPECT_EQ(At(125, 75), kWhite);                // a group alpha of NaN shows nothing
  EXPECT_GT(CountNot(kWhite, 0, 0, 100, 20), 0); // the wide text is laid out on one line
}

TEST(SpriteRegistry, EveryBuiltinSpriteDrawsAndChipsDiffer) {
  auto &registry = SpriteRegistry::Default();
  std::vector<std::string> expected{"button_rounded", "dot_green", "dot_red", "panel", "puck_off", "puck_on"};
  for (int v : {1, 5, 25, 100, 500, 1000})
    expected.push_back("chip_" + std::to_string(v));
  for (int n = 1; n <= 6; ++n) {
    expected.push_back("dice_red_" + std::to_string(n));
    expected.push_back("dice_white_" + std::to_string(n));
  }
  std::set<uint32_t> chip_bodies;
  std::set<std::vector<uint32_t>> dice_faces;
  for (const auto &name : expected) {
    ASSERT_TRUE(registry.Has(name)) << name;
    FrameBuffer fb(64, 64);
    fb.Clear(0xFF808080);
    registry.Draw(name, fb.context(), 0, 0, 64, 64, Color::white());
    int drawn = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        drawn += fb.PixelAt(x, y) != 0xFF808080;
    EXPECT_GT(drawn, 400) << name;
    if (name.rfind("chip_", 0) == 0)
      chip_bodies.insert(fb.PixelAt(32, 5)); // the rim between stripes
    if (name.rfind("dice_", 0) == 0) {
      std::vector<uint32_t> pips;
      for (int gy : {16, 32, 48})
        for (int gx : {16, 32, 48})
          pips.push_back(fb.PixelAt(gx, gy));
      dice_faces.insert(pips);
    }
  }
  EXPECT_EQ(chip_bodies.size(), 6u);
  EXPECT_EQ(dice_faces.size(), 12u);
}
