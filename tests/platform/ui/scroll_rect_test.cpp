#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/RectMask2D.h"

using namespace platform::ui;

namespace {

// A 400 x 300 viewport at (100, 100) with a 400 x 1000 list anchored at its top, scrolling
// vertically.
struct List {
  UiWorld ui;
  ScrollRect *scroll;
  RectTransform *content;
  std::vector<Vector2> changes;

  explicit List(ScrollRect::MovementType movement = ScrollRect::MovementType::Elastic) {
    auto *view = UiWorld::ImageBox("Scroll", ui.canvas_object, 100, 100, 400, 300);
    view->AddComponent<RectMask2D>();
    auto *c = CreateUIObject("Content", view);
    content = RectOf(c);
    content->set_anchorMin({0, 1});
    content->set_anchorMax({1, 1});
    content->set_pivot({0.5f, 1});
    content->set_sizeDelta({0, 1000});
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = movement;
    scroll->onValueChanged.AddListener([this](Vector2 v) { changes.push_back(v); });
    ui.world.Frame();
  }
  float Y() const { return content->anchoredPosition().y; }
};

} // namespace

TEST(ScrollRect, NormalisedPositionAndValueChanged) {
  List list;
  EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 1.0f); // at the top
  EXPECT_FLOAT_EQ(list.scroll->horizontalNormalizedPosition(), 0.0f);
  list.ui.world.Frames(3);
  EXPECT_TRUE(list.changes.empty()); // nothing moved

  list.scroll->set_verticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(list.Y(), 700);
  list.ui.world.Frame();
  ASSERT_EQ(list.changes.size(), 1u);
  EXPECT_FLOAT_EQ(list.changes[0].y, 0.0f);
  list.scroll->set_normalizedPosition({0, 0.25f});
  EXPECT_FLOAT_EQ(list.Y(), 525);
  list.ui.world.Frame();
  ASSERT_EQ(list.changes.size(), 2u);
  EXPECT_FLOAT_EQ(list.changes[1].y, 0.25f);

  // Growing content changes the position it reports as well.
  list.content->set_sizeDelta({0, 1700});
  list.ui.world.Frame();
  ASSERT_EQ(list.changes.size(), 3u);
  EXPECT_NEAR(list.changes[2].y, 1 - 525.0f / 1400.0f, 1e-4);

  // Content no taller than the view has nowhere to go.
  list.content->set_sizeDelta({0, 200});
  list.content->set_anchoredPosition({0, 0});
  EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 0.0f);
  list.scroll->set_verticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(list.Y(), 0);
}

TEST(ScrollRect, DragMovesTheContentFromTheDragStart) {
  List list;
  list.scroll->set_verticalNormalizedPosition(0.5f);
  const float start = list.Y();
  list.ui.Down(300, 200);
  list.ui.Move(300, 220); // crosses the threshold: the drag begins here
  list.ui.world.Frame();
  ASSERT_TRUE(list.scroll->dragging());
  EXPECT_FLOAT_EQ(list.scroll->contentStartPosition().y, start);
  list.ui.Move(300, 320);
  list.ui.world.Frame();
  EXPECT_FLOAT_EQ(list.Y(), start + 100);

  // A correction to the start position carries the drag with it.
  list.scroll->set_contentStartPosition(list.scroll->contentStartPosition() + Vector2(0, -50));
  list.ui.Move(300, 330);
  list.ui.world.Frame();
  EXPECT_FLOAT_EQ(list.Y(), start + 60);

  // Let go while moving: inertia carries on, slowing, in game time.
  list.ui.Move(300, 340);
  list.ui.Up(300, 340);
  list.ui.world.Frame();
  EXPECT_FALSE(list.scroll->dragging());
  const float released = list.Y();
  EXPECT_GT(list.scroll->velocity().y, 0);
  list.ui.world.Frames(5);
  EXPECT_GT(list.Y(), released);
  list.ui.world.RunFor(20);
  EXPECT_EQ(list.scroll->velocity(), Vector2());
  // Paused game time freezes it.
  list.scroll->set_velocity({0, 500});
  list.ui.world.SetTimeScale(0);
  const float paused = list.Y();
  list.ui.world.Frames(3);
  EXPECT_FLOAT_EQ(list.Y(), paused);
  list.ui.world.SetTimeScale(1);
  list.scroll->StopMovement();
  list.ui.world.Frames(3);
  EXPECT_FLOAT_EQ(list.Y(), paused);
}

TEST(ScrollRect, EdgesAreElasticOrClamped) {
  {
    List list;
    list.content->set_anchoredPosition({0, -200}); // pulled down past the top
    list.ui.world.RunFor(2);
    EXPECT_NEAR(list.Y(), 0, 0.5f);
    // Dragged past the bottom, it follows less than the pointer.
    list.scroll->set_verticalNormalizedPosition(0);
    list.ui.Down(300, 200);
    list.ui.Move(300, 220);
    list.ui.Move(300, 420);
    list.ui.world.Frame();
    EXPECT_GT(list.Y(), 700);
    EXPECT_LT(list.Y(), 800);
  }
  {
    List list(ScrollRect::MovementType::Clamped);
    list.ui.Down(300, 200);
    list.ui.Move(300, 180);
    list.ui.Move(300, 100); // pulls down from the top
    list.ui.world.Frame();
    EXPECT_FLOAT_EQ(list.Y(), 0);
  }
}

TEST(ScrollRect, WheelScrollsBySensitivity) {
  List list;
  platform::render::InputEvent wheel;
  wheel.kind = platform::render::InputEvent::Wheel;
  const auto screen = list.ui.canvas->CanvasToScreen({300, 250});
  wheel.x = screen.x;
  wheel.y = screen.y;
  wheel.dy = -2; // two notches towards the user: further down the list
  list.ui.events->Queue(wheel);
  list.ui.world.Frame();
  EXPECT_FLOAT_EQ(list.Y(), 40);
}
