#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <limits>

#include "UiTestSupport.h"

using namespace platform::ui;

namespace {

void ExpectNear(Vector3 got, Vector2 want, const char *what) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

} // namespace

TEST(RectTransform, CanvasCoversTheScreenInReferenceUnits) {
  // Matching height: a 1280 x 720 screen is 1920 x 1080 canvas units, a wider one shows more width.
  for (auto [w, h, cw] : {std::tuple{1280, 720, 1920.0f}, {2560, 1080, 2560.0f}, {1920, 1080, 1920.0f}}) {
    UiWorld ui(w, h);
    EXPECT_NEAR(ui.canvas->size().x, cw, 1e-2) << w << "x" << h;
    EXPECT_NEAR(ui.canvas->size().y, 1080.0f, 1e-2) << w << "x" << h;
    const Rect r = RectOf(ui.canvas_object)->WorldRect();
    EXPECT_NEAR(r.x, 0, 1e-3);
    EXPECT_NEAR(r.width, cw, 1e-2);
    // Screen top-left is the canvas's upper-left corner.
    const Vector2 p = ui.canvas->ScreenToCanvas({0, 0});
    EXPECT_NEAR(p.y, 1080.0f, 1e-2);
  }
  // Settings that are not numbers fall back: an unscaled screen, or matching height.
  UiWorld ui(1280, 720);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  ui.canvas->referenceResolution = {nan, 1080};
  EXPECT_EQ(ui.canvas->scaleFactor(), 1.0f);
  ui.canvas->referenceResolution = {1920, std::numeric_limits<float>::infinity()};
  EXPECT_EQ(ui.canvas->scaleFactor(), 1.0f);
  ui.canvas->referenceResolution = {1920, 1080};
  ui.canvas->matchWidthOrHeight = nan;
  EXPECT_NEAR(ui.canvas->size().y, 1080.0f, 1e-2);
}

TEST(RectTransform, NestedStretchedRectsFollowTheirParents) {
  UiWorld ui;
  // A panel stretched over the canvas with 100-unit margins.
  auto *panel = CreateUIObject("Panel", ui.canvas_object);
  auto *prt = RectOf(panel);
  prt->set_anchorMin({0, 0});
  prt->set_anchorMax({1, 1});
  prt->set_offsetMin({100, 100});
  prt->set_offsetMax({-100, -100});
  EXPECT_EQ(prt->rect().size(), Vector2(1720, 880));
  ExpectNear(prt->position(), {960, 540}, "panel centre");

  // The right half of the panel, pivot at its top-right corner, moved 10 left.
  auto *half = CreateUIObject("Half", panel);
  auto *hrt = RectOf(half);
  hrt->set_anchorMin({0.5f, 0});
  hrt->set_anchorMax({1, 1});
  hrt->set_pivot({1, 1});
  hrt->set_sizeDelta({0, 0});
  hrt->set_anchoredPosition({-10, 0});
  EXPECT_EQ(hrt->rect(), Rect(-860, -880, 860, 880));
  ExpectNear(hrt->position(), {1810, 980}, "half pivot");
  const auto corners = hrt->GetWorldCorners();
  ExpectNear(corners[0], {950, 100}, "lower-left");
  ExpectNear(corners[2], {1810, 980}, "upper-right");

  // A fixed child centred in the half, scaled by 2 and turned a quarter.
  auto *icon = CreateUIObject("Icon", half);
  auto *irt = RectOf(icon);
  irt->set_sizeDelta({40, 20});
  irt->set_localScale({2, 2, 1});
  irt->set_localEulerAngles({0, 0, 90});
  ExpectNear(irt->position(), {1380, 540}, "icon centre");
  const Rect ir = irt->WorldRect();
  EXPECT_NEAR(ir.width, 40, 1e-3);
  EXPECT_NEAR(ir.height, 80, 1e-3);
  EXPECT_TRUE(irt->ContainsWorldPoint({1380, 575}));
  EXPECT_FALSE(irt->ContainsWorldPoint({1410, 540}));

  // Shrinking the panel moves and resizes everything under it.
  prt->set_offsetMax({-500, -100});
  EXPECT_EQ(hrt->rect().width, 660);
  ExpectNear(hrt->position(), {1410, 980}, "half after resize");
  ExpectNear(irt->position(), {1080, 540}, "icon after resize");
}

TEST(RectTransform, WorldAndLocalPositionsRoundTrip) {
  UiWorld ui;
  auto *parent = UiWorld::Box("Parent", ui.canvas_object, 200, 100, 400, 300);
  RectOf(parent)->set_localScale({0.5f, 0.5f, 1});
  auto *child = UiWorld::Box("Child", parent, 0, 0, 50, 50);
  auto *rt = RectOf(child);
  ExpectNear(rt->position(), {200, 100}, "child at parent's corner");

  rt->set_position({300, 200, 0});
  ExpectNear(rt->position(), {300, 200}, "moved in world");
  EXPECT_EQ(rt->anchoredPosition(), Vector2(200, 200)); // the parent's half scale doubles local offsets
  ExpectNear(rt->localPosition(), {200, 200}, "local");

  // A collapsed parent leaves the child where it was instead of producing NaNs.
  RectOf(parent)->set_localScale({0, 0, 1});
  rt->set_position({10, 10, 0});
  EXPECT_EQ(rt->anchoredPosition(), Vector2(200, 200));
  EXPECT_FALSE(rt->ContainsWorldPoint({200, 100}));
}

TEST(RectTransform, SizeWithCurrentAnchorsAndOffsets) {
  UiWorld ui;
  auto *object = CreateUIObject("Bar", ui.canvas_object);
  auto *rt = RectOf(object);
  rt->set_anchorMin({0, 0.5f});
  rt->set_anchorMax({0.5f, 0.5f});
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 1000);
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 30);
  EXPECT_EQ(rt->rect().size(), Vector2(1000, 30));
  EXPECT_EQ(rt->sizeDelta(), Vector2(40, 30));
  EXPECT_EQ(rt->offsetMin(), Vector2(-20, -15));
  EXPECT_EQ(rt->offsetMax(), Vector2(20, 15));
}

TEST(RectTransform, ACanvasOnAPlainObjectGetsItsRect) {
  TestWorld world;
  auto *object = world.scene().CreateObject("Canvas");
  object->AddComponent<Canvas>();
  world.Frame();
  ASSERT_NE(RectOf(object), nullptr);
  EXPECT_EQ(RectOf(object)->rect().size(), Vector2(1920, 1080));
}
