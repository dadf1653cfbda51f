/*
 * Sends synthetic SDL mouse events through a real window and checks that a button's listener hears
 * them. A render hook draws the scene, presents it and polls the window, passing what it finds to
 * the event system for the next frame. Screen, window, canvas and frame buffer share one size, 320
 * by 200, so a canvas unit is one pixel.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/render/FrameBuffer.h"
#include "platform/render/UIRenderer.h"
#include "platform/render/Window.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIObject.h"
#include "support/TestWorld.h"

using namespace platform::ui;

namespace {

// Coordinates are window pixels with y running down, and the pressed state is derived from the
// event type so the two cannot disagree.
SDL_Event Mouse(Uint32 type, Uint32 window_id, int x, int y, Uint8 button) {
  SDL_Event e{};
  e.type = type;
  e.button.windowID = window_id;
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  return e;
}

} // namespace

TEST(ButtonDisplay, AClickThroughTheWindowRunsTheListener) {
  if (!std::getenv("DISPLAY"))
    GTEST_SKIP() << "no X display (run under xvfb-run)";
  TestWorld world;
  Screen::SetSize(320, 200);
  platform::render::Window window;
  std::string error;
  ASSERT_TRUE(window.Open("velmora ui test", 320, 200, &error)) << error;

  auto *canvas_object = CreateUIObject(world.scene(), "Canvas");
  canvas_object->AddComponent<Canvas>()->referenceResolution = {320, 200};
  // A button in the canvas's upper-left quarter: window pixels (0..160, 0..100).
  auto *object = CreateUIObject(world.scene(), "Button", canvas_object);
  auto *rt = RectOf(object);
  // Anchors count y upwards, so 0.5 to 1 is the upper half; with a zero size delta the rect fills
  // exactly the anchored area.
  rt->set_anchorMin({0, 0.5f});
  rt->set_anchorMax({0.5f, 1});
  rt->set_sizeDelta({0, 0});
  object->AddComponent<Image>()->color = Color::red();
  auto *button = object->AddComponent<Button>();
  std::vector<PointerButton> clicks;
  button->onPointerClick.AddListener([&](const PointerEventData &d) { clicks.push_back(d.button); });

  EventSystem events(world.engine(), world.scene());
  platform::render::FrameBuffer frame(320, 200);
  platform::render::UIRenderer renderer;
  // The window hook goes after the event system's, so what it polls is handled next frame.
  world.engine().AddHook(platform::FramePhase::Render, &window, [&] {
    frame.Clear(0xFF000000);
    renderer.Draw(world.scene(), frame);
    window.Present(frame);
    std::vector<platform::render::InputEvent> polled;
    window.PollEvents(polled);
    for (auto &e : polled)
      events.Queue(e);
  });
  world.Frames(2);
  // Red, perhaps tinted a little where the desktop's pointer hovers it.
  EXPECT_GT((frame.PixelAt(80, 50) >> 16) & 0xFF, 200u);
  EXPECT_EQ(frame.PixelAt(80, 50) & 0xFFFF, 0u);

  const Uint32 id = SDL_GetWindowID(window.native());
  // The last point lies outside the button's 160 by 100 pixels, so only the first two clicks are
  // expected.
  for (auto [x, y, b] :
       {std::tuple{80, 50, SDL_BUTTON_LEFT}, {80, 50, SDL_BUTTON_RIGHT}, {240, 150, SDL_BUTTON_LEFT}}) {
    SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, id, x, y, b);
    SDL_Event up = Mouse(SDL_MOUSEBUTTONUP, id, x, y, b);
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    // The first frame's render hook polls the pair, and the second frame's input phase delivers
    // it.
    world.Frames(2);
  }
  EXPECT_EQ(clicks, (std::vector{PointerButton::Left, PointerButton::Right}));
  // The hook captures locals by reference, so it is removed while they still exist.
  world.engine().RemoveHooks(&window);
  Screen::SetSize(1920, 1080);
}
