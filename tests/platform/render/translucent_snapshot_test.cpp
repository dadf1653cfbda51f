// Translucent panels and texts look as they always have, however the renderer gets there: the frame
// drawn in full, and the frame kept up to date by repainting what changed, both match a picture
// made before translucent drawing lost its frame-sized groups (within one level per channel).
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/FrameBuffer.h"
#include "platform/render/PlaceholderScene.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/UIRenderer.h"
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

namespace {

// Half the canvas in each direction, so one pixel is two canvas units. The stored picture must
// have exactly this size, so a change here needs a new picture too.
constexpr int kWidth = 960;
constexpr int kHeight = 540;
// Adjacent literals are joined at compile time, so the macro must be a string literal. The path
// does not depend on the working directory, unlike the names the tests write their own pictures
// to.
const std::string kGolden = VELMORA_SOURCE_DIR "/tests/platform/render/golden/translucent_panels.png";

// x and y place the lower left corner of the box within its parent, with y running up.
Image *AddImage(GameObject *parent, float x, float y, float w, float h, Color color,
                std::string sprite = "") {
  auto *image = UiBox(parent, x, y, w, h, "Image")->AddComponent<Image>();
  image->color = color;
  image->sprite = std::move(sprite);
  return image;
}

Text *AddText(GameObject *parent, float x, float y, float w, float h, std::string text, float size,
              Color color = Color::white()) {
  auto *label = UiBox(parent, x, y, w, h, "Text")->AddComponent<Text>();
  label->text = std::move(text);
  label->fontSize = size;
  label->color = color;
  return label;
}

// The alpha reaches whatever is added under the returned object, and nested groups multiply.
GameObject *Group(GameObject *parent, float x, float y, float w, float h, float alpha) {
  auto *object = UiBox(parent, x, y, w, h, "Group");
  object->AddComponent<CanvasGroup>()->alpha = alpha;
  return object;
}

// A table-like screen on the 1920 x 1080 canvas, drawn at half size: the felt, a faded panel of chips
// and labels, nested faded groups with outlines, translucent texts (by colour, by run and by group), a
// dimmed strip with a label over it, a turned label, and a clipped list of faded rows.
struct TranslucentScene {
  // These point at what the repaint steps change. They own nothing: destroying the canvas leaves
  // them dangling, so the struct has to be rebuilt along with it.
  Image *felt = nullptr;
  Image *chip = nullptr;
  Text *bankroll = nullptr;
  GameObject *panel = nullptr;

  explicit TranslucentScene(GameObject *canvas) {
    // The felt constant is laid out as alpha, red, green, blue, while FromRgba32 wants alpha last.
    // The shift pushes the old alpha out and the OR puts full alpha in: 0xFF123456 would become
    // 0x123456FF.
    felt = AddImage(canvas, 0, 0, 1920, 1080, Color::FromRgba32(platform::render::kFeltColor << 8 | 0xFF));
    felt->raycastTarget = false;

    // Second child of the canvas, directly above the felt; the last repaint step relies on this
    // index.
    panel = Group(canvas, 60, 560, 700, 460, 0.8f);
    AddImage(panel, 0, 0, 700, 460, Color(0.1f, 0.15f, 0.3f), "panel");
    AddText(panel, 30, 380, 640, 60, "<b>Practice Table</b> <color=yellow>$1,250</color>", 40);
    const char *chips[] = {"chip_1", "chip_5", "chip_25", "chip_100", "chip_500", "chip_1000"};
    for (int i = 0; i < 6; ++i) {
      // Chips are 96 wide and 110 apart, which leaves gaps of 14. The fourth is kept because it
      // has neighbours on both sides for a repaint to get wrong.
      auto *image = AddImage(panel, 30 + float(i) * 110, 230, 96, 96, Color::white(), chips[i]);
      if (i == 3)
        chip = image;
    }
    auto *button = AddImage(panel, 30, 40, 300, 110, Color(0.85f, 0.2f, 0.15f), "button_rounded");
    auto *caption = AddText(button->gameObject(), 0, 0, 300, 110, "ROLL", 44);
    caption->alignment = TextAnchor::MiddleCenter;
    caption->fontStyle = FontStyle::Bold;
    bankroll = AddText(panel, 360, 40, 320, 110, "Bankroll\n<size=30><b>1,000</b></size>", 34);
    bankroll->alignment = TextAnchor::MiddleRight;

    auto *outer = Group(canvas, 820, 560, 1040, 460, 0.5f);
    AddImage(outer, 0, 0, 1040, 460, Color(0.9f, 0.9f, 0.85f), "panel");
    // Everything in here shows at 0.5 * 0.6 = 0.3 of its own alpha, and the half-clear puck at
    // 0.15.
    auto *inner = Group(outer, 40, 40, 960, 380, 0.6f);
    auto *title = AddText(inner, 20, 260, 920, 100, "Outlined <i>and faded</i>", 64, Color::black());
    auto *outline = title->gameObject()->AddComponent<Outline>();
    outline->effectColor = Color(1, 0.8f, 0, 0.9f);
    outline->effectDistance = {3, -3};
    auto *dice = AddImage(inner, 40, 60, 150, 150, Color::white(), "dice_red_5");
    dice->gameObject()->AddComponent<Outline>()->effectDistance = {4, -4};
    AddImage(inner, 230, 60, 150, 150, Color::white(), "dice_white_6");
    AddImage(inner, 420, 60, 150, 150, Color(1, 1, 1, 0.5f), "puck_on");
    AddText(inner, 600, 60, 340, 150, "A wrapped label that runs over several lines of its box", 30,
            Color(0.2f, 0.1f, 0.4f));

    AddText(canvas, 60, 440, 900, 90, "Half-clear text by its colour", 56, Color(1, 1, 1, 0.5f));
    // The last two hex digits are the alpha of the run: 0x80 is about a half and 0xC0 about three
    // quarters.
    AddText(canvas, 60, 350, 900, 80, "Runs: <color=#FF000080>half red</color> <color=#00FFFFC0>cyan</color>",
            50);
    auto *overflow = AddText(canvas, 60, 280, 300, 60, "This text is far wider than its rect", 44,
                             Color(1, 0.95f, 0.6f, 0.7f));
    // Without wrapping the text stays on one line and runs out of its 300 unit rect, so drawing
    // and repainting must reach past the rect.
    overflow->wrap = false;

    // A strip that dims the felt, with a faded label over it.
    AddImage(canvas, 0, 120, 1920, 130, Color(0, 0, 0, 0.6f));
    // A sibling added after the strip, not its child, so it draws on top and its alpha leaves the
    // strip alone.
    auto *notice = Group(canvas, 1000, 130, 880, 110, 0.9f);
    auto *call = AddText(notice, 0, 0, 880, 110, "<b>SEVEN OUT</b> <color=red>line away</color>", 60);
    call->alignment = TextAnchor::MiddleCenter;

    auto *turned = AddText(canvas, 1100, 300, 700, 80, "Turned and faded", 54, Color(1, 1, 1, 0.75f));
    auto *rt = turned->rectTransform();
    // With the pivot in the middle, the anchored position names the centre: the 700 x 80 box
    // covers x 1100 to 1800 and y 360 to 440 before it turns about that point.
    rt->set_pivot({0.5f, 0.5f});
    rt->set_anchoredPosition({1450, 400});
    rt->set_localEulerAngles({0, 0, 12});

    // A viewport cutting faded rows in half.
    auto *viewport = UiBox(canvas, 60, 0, 700, 110, "Viewport");
    viewport->AddComponent<RectMask2D>();
    for (int i = 0; i < 3; ++i) {
      // The rows span -40 to 16, 20 to 76 and 80 to 136 in a viewport of 0 to 110: the first loses
      // its bottom, the second is whole and the third loses its top. Their alphas are 0.5, 0.7 and
      // 0.9.
      auto *row = Group(viewport, 0, -40 + float(i) * 60, 700, 56, 0.5f + 0.2f * float(i));
      AddImage(row, 0, 0, 700, 56, Color(0.3f, 0.3f, 0.35f), "panel");
      AddText(row, 10, 0, 680, 56,
              "Row " + std::to_string(i + 1) + "  <b>$" + std::to_string(25 * (i + 1)) + "</b>", 38);
    }
  }
};

class TranslucentSnapshot : public ::testing::Test {
protected:
  TranslucentSnapshot() : frame(kWidth, kHeight) {
    Screen::SetSize(kWidth, kHeight);
    canvas = CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    scene = std::make_unique<TranslucentScene>(canvas);
  }
  // The screen size is set through a static call and outlives the fixture, so it is put back for
  // tests that set none themselves, such as the large sprite one below.
  ~TranslucentSnapshot() override { Screen::SetSize(1920, 1080); }

  // The largest difference of any channel of any pixel from the picture; -1 when it cannot be read.
  int LargestDifferenceFromGolden(const std::string &written) {
    EXPECT_TRUE(frame.WritePng(written));
    cairo_surface_t *golden = cairo_image_surface_create_from_png(kGolden.c_str());
    int largest = -1;
    // Cairo reports a missing or broken file through the status of the surface, not a null
    // pointer. The size is checked as well because the comparison reads kWidth by kHeight pixels
    // without looking at the bounds of the picture.
    if (cairo_surface_status(golden) == CAIRO_STATUS_SUCCESS &&
        cairo_image_surface_get_width(golden) == kWidth &&
        cairo_image_surface_get_height(golden) == kHeight) {
      // Cairo asks for a flush before the pixels of a surface are read directly.
      cairo_surface_flush(golden);
      largest = LargestDifference(frame, cairo_image_surface_get_data(golden),
                                  cairo_image_surface_get_stride(golden));
    }
    cairo_surface_destroy(golden);
    return largest;
  }
  static int LargestDifference(const FrameBuffer &a, const unsigned char *data, int stride) {
    int largest = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        // The stride is in bytes and may exceed the width of a row, so the row offset is added
        // before the cast to whole pixels.
        const uint32_t want = reinterpret_cast<const uint32_t *>(data + y * stride)[x];
        const uint32_t got = a.PixelAt(x, y);
        // Each byte is compared by itself, as int so that a darker pixel gives a negative number
        // and not a huge unsigned one: 0x10 against 0x12 is -2, counted as 2.
        for (int shift : {0, 8, 16, 24})
          largest = std::max(largest, std::abs(int((want >> shift) & 0xFF) - int((got >> shift) & 0xFF)));
      }
    return largest;
  }
  // How far the frame kept up to date is from the scene drawn afresh.
  int LargestDifferenceFromFullDraw() {
    FrameBuffer full(kWidth, kHeight);
    full.Clear(0xFF000000);
    // A new renderer holds nothing from earlier frames, so its picture can judge the retained one.
    // The clear above uses the same colour the tests pass to Render.
    platform::render::UIRenderer().Draw(world.scene(), full);
    return LargestDifference(frame, full.data(), full.stride());
  }

  // Members are destroyed in reverse order, so the world outlives the renderer and the pointers
  // kept in the scene.
  TestWorld world;
  FrameBuffer frame;
  GameObject *canvas = nullptr;
  std::unique_ptr<TranslucentScene> scene;
  platform::render::UIRenderer renderer;
};

} // namespace

TEST_F(TranslucentSnapshot, DrawnInFullMatchesThePicture) {
  // Draw is given no background colour, so the frame is cleared first.
  frame.Clear(0xFF000000);
  renderer.Draw(world.scene(), frame);
  const int difference = LargestDifferenceFromGolden("translucent_panels.png");
  // Checked separately because -1, for an unreadable picture, would satisfy the upper limit.
  EXPECT_GE(difference, 0) << "cannot read " << kGolden;
  EXPECT_LE(difference, 1);
}

TEST_F(TranslucentSnapshot, RepaintingWhatChangedMatchesDrawingInFull) {
  GameObject *extra = nullptr;
  struct Step {
    const char *what;
    std::function<void()> change;
  };
  // The steps build on each other and their order matters: the new label sets the pointer that the
  // next step destroys. They capture by reference, so they act on whichever scene is current when
  // they run.
  const Step steps[] = {
      {"nothing", [] {}},
      {"a chip moves",
       [&] {
         // At half size this is 18.5 pixels right and 10.5 down, so the chip lands between pixels.
         // It also passes the gap of 14 and overlaps the next chip's box by 23 units, so the
         // repaint must keep their order.
         auto *rt = scene->chip->rectTransform();
         rt->set_anchoredPosition(rt->anchoredPosition() + Vector2(37, -21));
       }},
      {"a text changes", [&] { scene->bankroll->text = "Bankroll\n<size=30><b>975</b></size>"; }},
      {"a panel fades", [&] { scene->panel->GetComponent<CanvasGroup>()->alpha = 0.4f; }},
      {"a chip hides", [&] { scene->chip->gameObject()->SetActive(false); }},
      {"it shows again recoloured",
       [&] {
         scene->chip->gameObject()->SetActive(true);
         scene->chip->color = Color(1, 0.5f, 0.5f);
       }},
      {"the panel goes on top", [&] { scene->panel->SetAsLastSibling(); }},
      {"a new label",
       [&] { extra = AddText(scene->panel, 20, 170, 300, 50, "<b>New</b> label", 36)->gameObject(); }},
      {"it is destroyed", [&] { world.scene().DestroyImmediate(extra); }},
      {"the panel turns",
       [&] {
         RectOf(scene->panel)->set_localEulerAngles({0, 0, 4});
       }},
      {"the felt changes colour", [&] { scene->felt->color = Color(0.1f, 0.3f, 0.5f); }},
      {"the panel goes back under",
       [&] {
         // Index 0 is the felt, so this returns the panel to the place it was built in.
         scene->panel->SetSiblingIndex(1);
         RectOf(scene->panel)->set_localEulerAngles({0, 0, 0});
       }},
  };
  // The first pass makes the changes back to back; the second waits long enough before each one
  // for the background layer to be in use.
  for (int settle : {0, platform::render::UIRenderer::kSettleFrames + 1}) {
    // The steps leave the scene altered, so each pass starts from a new one, with a new renderer
    // that knows nothing of the old frame.
    world.scene().DestroyImmediate(canvas);
    canvas = CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    scene = std::make_unique<TranslucentScene>(canvas);
    frame.Clear(0xFF000000);
    platform::render::UIRenderer retained;
    retained.Render(world.scene(), frame, 0xFF000000);
    for (const auto &step : steps) {
      // Unchanged frames in between let the leading graphics settle into the background layer.
      for (int i = 0; i < settle; ++i)
        EXPECT_TRUE(retained.Render(world.scene(), frame, 0xFF000000).empty()) << step.what;
      step.change();
      const auto &repainted = retained.Render(world.scene(), frame, 0xFF000000);
      // A real change must report at least one rect, even when the pixels happen to be right.
      EXPECT_EQ(repainted.empty(), std::string(step.what) == "nothing") << step.what;
      EXPECT_LE(LargestDifferenceFromFullDraw(), 1) << step.what << " after " << settle << " settling frames";
    }
  }
}

TEST_F(TranslucentSnapshot, AnUnchangedFrameDrawsNothing) {
  frame.Clear(0xFF000000);
  platform::render::UIRenderer retained;
  // A renderer that has painted nothing yet must report the whole frame as one rect.
  EXPECT_EQ(retained.Render(world.scene(), frame, 0xFF000000),
            platform::render::PixelRects({{0, 0, kWidth, kHeight}}));
  // The frame is overwritten behind the renderer's back. If the next Render painted at all, even
  // the right picture, the marker colour could be lost.
  frame.Clear(0xFF123456);
  EXPECT_TRUE(retained.Render(world.scene(), frame, 0xFF000000).empty());
  EXPECT_EQ(frame.PixelAt(480, 270), 0xFF123456u) << "nothing was painted";
  // The scene is still unchanged, so only this call makes the next Render paint over the marker
  // colour.
  retained.Invalidate();
  EXPECT_EQ(retained.Render(world.scene(), frame, 0xFF000000).size(), 1u);
  EXPECT_LE(LargestDifferenceFromGolden("translucent_panels_retained.png"), 1);
}

// A sprite too large to keep as a picture is drawn straight onto the frame, and a die's edge line
// reaches past its box: it is all drawn, and all repainted when the die moves.
TEST(RetainedDrawing, DrawsAndRepaintsAllOfALargeSprite) {
  TestWorld world; // a 1920 x 1080 screen and canvas: one unit is one pixel
  auto *canvas = CreateUIObject("Canvas");
  canvas->AddComponent<Canvas>();
  const Color felt(0.1f, 0.4f, 0.2f);
  AddImage(canvas, 0, 0, 1920, 1080, felt);
  auto *die = AddImage(canvas, 300, 200, 600, 600, Color::white(), "dice_white_6");
  // The picture as the sprites draw it, nothing cut off: the die's box at (x, y) from the top left.
  auto expected = [&](double x, double y) {
    auto frame = std::make_unique<FrameBuffer>(1920, 1080);
    frame->Clear(0xFF000000);
    auto &sprites = platform::render::SpriteRegistry::Default();
    sprites.Draw("", frame->context(), 0, 0, 1920, 1080, felt);
    sprites.Draw("dice_white_6", frame->context(), x, y, 600, 600, Color::white());
    return frame;
  };
  // Works on bytes, four to a pixel, and steps each buffer by its own stride.
  auto largestDifference = [](const FrameBuffer &a, const FrameBuffer &b) {
    const unsigned char *pa = a.data(), *pb = b.data();
    int largest = 0;
    for (int y = 0; y < 1080; ++y)
      for (int x = 0; x < 1920 * 4; ++x)
        largest = std::max(largest, std::abs(int(pa[y * a.stride() + x]) - int(pb[y * b.stride() + x])));
    return largest;
  };

  FrameBuffer kept(1920, 1080);
  platform::render::UIRenderer retained;
  retained.Render(world.scene(), kept, 0xFF000000);
  // Canvas y runs up and frame rows run down, so the top of the die is at 1080 - 200 - 600 = 280.
  // After the move it is at 1080 - 230 - 600 = 250.
  EXPECT_LE(largestDifference(kept, *expected(300, 280)), 1);
  die->rectTransform()->set_anchoredPosition({360, 230});
  // The old and new boxes together span 660 x 630 = 415,800 pixels, well under the limit of
  // 1,036,800 even with the edge line added.
  EXPECT_LT(retained.Render(world.scene(), kept, 0xFF000000)[0].area(), 1920 * 1080 / 2)
      << "a part repainted";
  EXPECT_LE(largestDifference(kept, *expected(360, 250)), 1);
}
