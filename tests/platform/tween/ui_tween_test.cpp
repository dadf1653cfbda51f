/*
 * Runs the UI tween shortcuts on real UI objects and checks the values they write. A test builds a
 * Fixture, starts tweens on its components, advances game time with RunFor and reads the
 * components back. Midway readings use a linear ease, so half the duration means half the
 * distance. Later tests cover killing a tween, joining two in a sequence, and losing or lacking
 * the object written to.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "support/TestWorld.h"

namespace {

namespace tw = platform::tween;
using platform::ui::Color;
using platform::ui::RectTransform;
using platform::ui::Vector2;
using platform::ui::Vector3;

// Members initialise in declaration order, so the world comes first and the root exists before its
// child. The text sits on a child of go, so destroying go takes it too.
struct Fixture {
  TestWorld world;
  platform::GameObject *root = platform::ui::CreateUIObject("root");
  platform::GameObject *go = platform::ui::CreateUIObject("item", root);
  RectTransform *rect = platform::ui::RectOf(go);
  platform::ui::CanvasGroup *group = go->AddComponent<platform::ui::CanvasGroup>();
  platform::ui::Image *image = go->AddComponent<platform::ui::Image>();
  platform::ui::Text *text = platform::ui::CreateUIObject("label", go)->AddComponent<platform::ui::Text>();
};

void ExpectVec(Vector3 got, Vector3 want, const std::string &what) {
  EXPECT_NEAR(got.x, want.x, 1e-4) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4) << what;
}

TEST(UiTween, ShortcutsReachTheirEndValuesAndPassHalfwayOnALinearEase) {
  // The functions take the fixture as an argument because the table is built before any fixture
  // exists; every case then gets a fresh one.
  struct Case {
    const char *name;
    std::function<tw::Tween(Fixture &)> make;
    std::function<Vector3(Fixture &)> read; // the value as up to three numbers
    Vector3 half, end;
  };
  const auto v2 = [](Vector2 v) { return Vector3(v.x, v.y, 0); };
  // Halves follow from a fresh fixture's values: the size starts at 100 by 100, so a width going
  // to 300 passes 200; anchors start at 0.5 and pass 0.25 or 0.75. The image fade also reads red,
  // which must stay 1 while alpha falls.
  const Case cases[] = {
      {"anchorPos",
       [](Fixture &f) {
         return tw::DOAnchorPos(f.rect, {100, -50}, 0.2);
       },
       [v2](Fixture &f) { return v2(f.rect->anchoredPosition()); },
       {50, -25, 0},
       {100, -50, 0}},
      {"sizeDelta",
       [](Fixture &f) {
         return tw::DOSizeDelta(f.rect, {300, 100}, 0.2);
       },
       [v2](Fixture &f) { return v2(f.rect->sizeDelta()); },
       {200, 100, 0},
       {300, 100, 0}},
      {"anchorMin",
       [](Fixture &f) {
         return tw::DOAnchorMin(f.rect, {0, 0}, 0.2);
       },
       [v2](Fixture &f) { return v2(f.rect->anchorMin()); },
       {0.25f, 0.25f, 0},
       {0, 0, 0}},
      {"anchorMax",
       [](Fixture &f) {
         return tw::DOAnchorMax(f.rect, {1, 1}, 0.2);
       },
       [v2](Fixture &f) { return v2(f.rect->anchorMax()); },
       {0.75f, 0.75f, 0},
       {1, 1, 0}},
      {"scale",
       [](Fixture &f) { return tw::DOScale(f.rect, 0.4f, 0.2); },
       [](Fixture &f) { return f.rect->localScale(); },
       {0.7f, 0.7f, 0.7f},
       {0.4f, 0.4f, 0.4f}},
      {"localMove",
       [](Fixture &f) {
         return tw::DOLocalMove(f.rect, {20, 40, 0}, 0.2);
       },
       [](Fixture &f) { return f.rect->localPosition(); },
       {10, 20, 0},
       {20, 40, 0}},
      {"localMoveX",
       [](Fixture &f) { return tw::DOLocalMoveX(f.rect, 20, 0.2); },
       [](Fixture &f) { return f.rect->localPosition(); },
       {10, 0, 0},
       {20, 0, 0}},
      {"groupFade",
       [](Fixture &f) { return tw::DOFade(f.group, 0, 0.2); },
       [](Fixture &f) { return Vector3(f.group->alpha, 0, 0); },
       {0.5f, 0, 0},
       {0, 0, 0}},
      {"imageFade",
       [](Fixture &f) { return tw::DOFade(f.image, 0.5f, 0.2); },
       [](Fixture &f) { return Vector3(f.image->color.a, f.image->color.r, 0); },
       {0.75f, 1, 0},
       {0.5f, 1, 0}},
      {"textFade",
       [](Fixture &f) { return tw::DOFade(f.text, 0, 0.2); },
       [](Fixture &f) { return Vector3(f.text->color.a, 0, 0); },
       {0.5f, 0, 0},
       {0, 0, 0}},
      {"color",
       [](Fixture &f) { return tw::DOColor(f.image, Color(0, 1, 0, 0), 0.2); },
       [](Fixture &f) { return Vector3(f.image->color.r, f.image->color.g, f.image->color.a); },
       {0.5f, 1, 0.5f},
       {0, 1, 0}},
  };
  for (const auto &c : cases) {
    Fixture f;
    c.make(f).SetEase(tw::Ease::Linear);
    f.world.RunFor(0.1);
    ExpectVec(c.read(f), c.half, std::string(c.name) + " half");
    f.world.RunFor(0.1);
    const Vector3 end = c.read(f);
    EXPECT_EQ(end, c.end) << c.name; // exact, not close
    EXPECT_FALSE(tw::IsTweening(f.rect)) << c.name;
  }
}

TEST(UiTween, WorldMovesLandInCanvasSpaceUnderAMovedAndScaledParent) {
  Fixture f;
  // The parent's offset and doubled scale set local and canvas coordinates apart, so writing the
  // target as a local position would miss. The later moveX must also keep the y of 100 reached by
  // the first move.
  platform::ui::RectOf(f.root)->set_anchoredPosition({500, 300});
  platform::ui::RectOf(f.root)->set_localScale({2, 2, 1});
  tw::DOMove(f.rect, {100, 100, 0}, 0.3f);
  f.world.RunFor(0.3);
  ExpectVec(f.rect->position(), {100, 100, 0}, "move");
  tw::DOMoveX(f.rect, 40, 0.1);
  f.world.RunFor(0.1);
  ExpectVec(f.rect->position(), {40, 100, 0}, "moveX");
}

TEST(UiTween, PunchScaleSwingsAndComesBackToWhereItStood) {
  Fixture f;
  f.rect->set_localScale({1.1f, 1.1f, 1});
  // The peak is start plus punch, 1.1 + 0.2 = 1.3; the zero leaves z at 1. The end must be the
  // starting 1.1, not 1.
  tw::DOPunchScale(f.rect, {0.2f, 0.2f, 0}, 0.2, 1, 1).SetEase(tw::Ease::Linear);
  f.world.RunFor(0.1);
  ExpectVec(f.rect->localScale(), {1.3f, 1.3f, 1}, "peak");
  f.world.RunFor(0.1);
  EXPECT_EQ(f.rect->localScale(), Vector3(1.1f, 1.1f, 1));
}

TEST(UiTween, JumpHopsAboveTheStraightLineAndLandsOnTheEnd) {
  Fixture f;
  f.rect->set_position({0, 0, 0});
  // Halfway along the straight line is (480, 570), and the jump height of 60 on top gives y = 630.
  tw::DOJump(f.rect, {960, 1140, 0}, 60, 1, 0.4).SetEase(tw::Ease::Linear);
  f.world.RunFor(0.2);
  ExpectVec(f.rect->position(), {480, 630, 0}, "top of the hop");
  f.world.RunFor(0.2);
  ExpectVec(f.rect->position(), {960, 1140, 0}, "landed");
}

TEST(UiTween, StoppingARunningScaleBeforeAPunchLeavesOnlyThePunch) {
  Fixture f;
  tw::DOScale(f.rect, 2, 1.0);
  f.world.RunFor(0.1);
  f.rect->set_localScale({1.1f, 1.1f, 1});
  EXPECT_EQ(tw::Kill(f.rect), 1);
  tw::DOPunchScale(f.rect, {0.1f, 0.1f, 0}, 0.2, 10, 1);
  f.world.RunFor(0.2);
  EXPECT_EQ(f.rect->localScale(), Vector3(1.1f, 1.1f, 1));
  // This second runs past the end of the killed tween's 1.0 duration, so had it survived, it would
  // have pulled the scale towards 2 by now.
  f.world.RunFor(1.0);
  EXPECT_EQ(f.rect->localScale(), Vector3(1.1f, 1.1f, 1));
}

TEST(UiTween, FadeAndPunchPlayTogetherAndCompleteAsOne) {
  Fixture f;
  f.group->alpha = 0;
  std::vector<double> opened;
  auto seq = tw::NewSequence();
  seq.Append(tw::DOFade(f.group, 1, 0.2).SetEase(tw::Ease::OutQuad))
      .Join(tw::DOPunchScale(f.rect, {0.025f, 0.025f, 0}, 0.2, 1, 1));
  seq.OnComplete([&] { opened.push_back(f.world.GameTime()); });
  // At 0.18 of 0.2 seconds OutQuad gives 1 - 0.1 * 0.1 = 0.99, while the sequence is still
  // running.
  f.world.RunFor(0.18);
  EXPECT_TRUE(opened.empty());
  EXPECT_GT(f.group->alpha, 0.9f);
  f.world.RunFor(0.02);
  // Join runs the punch alongside the fade, so both end at 0.2; appended, it would end at 0.4. The
  // vector also exposes a second completion.
  EXPECT_EQ(opened, (std::vector<double>{0.2}));
  EXPECT_EQ(f.group->alpha, 1.0f);
  EXPECT_EQ(f.rect->localScale(), Vector3::one());
}

TEST(UiTween, AnObjectDestroyedMidTweenIsNeverWrittenAgain) {
  Fixture f;
  bool completed = false;
  tw::DOFade(f.text, 0, 1.0).OnComplete([&] { completed = true; });
  tw::DOAnchorPos(f.rect, {100, 0}, 1.0);
  f.world.RunFor(0.5);
  platform::Destroy(f.go); // the text is a child: it goes too
  f.world.RunFor(1.0);     // a write now would touch freed memory (caught under sanitizers)
  EXPECT_FALSE(completed);
  EXPECT_TRUE(f.world.Errors().empty());
}

TEST(UiTween, AShortcutRetargetedToItsObjectStillDiesWithTheComponentItWrites) {
  Fixture f;
  bool completed = false;
  // SetTarget changes which object IsTweening finds the tween by; the fade still writes the image.
  tw::DOFade(f.image, 0, 1.0).SetTarget(f.go).OnComplete([&] { completed = true; });
  f.world.RunFor(0.5);
  EXPECT_TRUE(tw::IsTweening(f.go));
  platform::Destroy(f.image); // the object lives on
  f.world.RunFor(1.0);
  // After 1.5 seconds the fade's time is over anyway, so this flag tells a stopped tween from a
  // finished one.
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tw::IsTweening(f.go));
}

TEST(UiTween, AShortcutWithoutATargetIsRefused) {
  TestWorld world;
  EXPECT_FALSE(tw::DOScale(nullptr, 1, 0.2));
  // DOFade is overloaded by component type, so the null pointer needs a cast to pick one. Each
  // refused call yields a tween that tests false and logs one error.
  EXPECT_FALSE(tw::DOFade(static_cast<platform::ui::CanvasGroup *>(nullptr), 1, 0.2));
  EXPECT_EQ(world.Errors().size(), 2u);
}

} // namespace
