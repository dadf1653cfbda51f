// The lobby in a real window under the display, driven with the mouse through the window's own event
// queue: the Group sub-tab, a scroll of its list with the wheel, a row's Play, and the table screen.

#include <SDL.h>

#include <string>

#include <gtest/gtest.h>

#include "LobbyWorld.h"
#include "platform/render/Window.h"
#include "platform/ui/CanvasUpdate.h"
#include "platform/ui/Screen.h"

namespace {

using lobby_world::LobbyWorld;
using lobby_world::Row;
using nlohmann::json;

// Drives the lobby through a real SDL window. Synthetic mouse events go into SDL's queue, the
// window polls them, and they are handed to the world's event system before a frame is run, drawn
// and presented. Clicks and wheel turns aim at the middle of an object, worked out from its canvas
// corners. The test opens the Group sub-tab, scrolls, presses a row's Play and answers the join
// request by hand.
constexpr int kW = 1280, kH = 720;

class LobbyWindow {
public:
  // The screen takes the window's size first, so layout and mouse pixels agree. A failed open is
  // left in opened for the test to assert.
  explicit LobbyWindow(LobbyWorld &l) : l_(l) {
    platform::ui::Screen::SetSize(kW, kH);
    std::string error;
    opened = window.Open("Velmora lobby test", kW, kH, &error);
  }
  // Frames of the world, each drawn and shown, with what the window heard handed to the event system.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      std::vector<platform::render::InputEvent> events;
      window.PollEvents(events);
      // Queued before Frame, so input polled in this round is there for the frame drawn below.
      for (const auto &e : events)
        l_.w.events->Queue(e);
      l_.w.world->Frame();
      frame.Clear(0xFF000000u);
      platform::render::UIRenderer().Draw(l_.w.world->scene(), frame);
      window.Present(frame);
    }
  }
  // The window pixel at the middle of an object.
  static SDL_Point Middle(platform::GameObject *object) {
    platform::ui::UpdateCanvases(object->scene());
    const auto corners = platform::ui::RectOf(object)->GetWorldCorners();
    const float cx = (corners[0].x + corners[2].x) / 2, cy = (corners[0].y + corners[2].y) / 2;
    // The canvas is taken as 1080 units high, so the scale is 720 / 1080 = 2/3. Canvas y grows
    // upwards and window y downwards: canvas (960, 810) becomes pixel (640, 720 - 540 = 180).
    const float scale = static_cast<float>(kH) / 1080;
    return {static_cast<int>(cx * scale), static_cast<int>(kH - cy * scale)};
  }
  // Frames run between the move, the press and the release, so the event system meets them one
  // after another and not all in one frame.
  void Click(platform::GameObject *object) {
    const SDL_Point at = Middle(object);
    Push(SDL_MOUSEMOTION, at, 0);
    Run(2);
    Push(SDL_MOUSEBUTTONDOWN, at, SDL_BUTTON_LEFT);
    Run(2);
    Push(SDL_MOUSEBUTTONUP, at, SDL_BUTTON_LEFT);
    Run(3);
  }
  // Negative notches turn the wheel towards the user, which moves the list's content up. The
  // thirty frames afterwards give the scroll time to play out.
  void Wheel(platform::GameObject *over, int notches) {
    const SDL_Point at = Middle(over);
    Push(SDL_MOUSEMOTION, at, 0);
    Run(2);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    e.wheel.preciseY = static_cast<float>(notches);
    e.wheel.mouseX = at.x;
    e.wheel.mouseY = at.y;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
    Run(30);
  }

  platform::render::Window window;
  platform::render::FrameBuffer frame{kW, kH};
  bool opened = false;

private:
  // SDL_Event is a union, so the member that matches the type is the one filled in; the rest stays
  // zero.
  static void Push(Uint32 type, SDL_Point at, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = at.x;
      e.motion.y = at.y;
    } else {
      e.button.x = at.x;
      e.button.y = at.y;
      e.button.button = button;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
    }
    SDL_PushEvent(&e);
  }
  LobbyWorld &l_;
};

TEST(LobbyDisplay, TheGroupSubTabScrollsAndARowsPlayOpensTheTable) {
  if (!std::getenv("DISPLAY"))
    GTEST_SKIP() << "no display";
  json rows = json::array();
  // Row i is dated 28 - i May, so newest first keeps G0 on top and G9 at index 9. Days below ten
  // need the leading zero: i = 19 gives "09".
  for (int i = 0; i < 20; ++i)
    rows.push_back(Row("G" + std::to_string(i),
                       {{"last_active_date", "2026-05-" + std::string(28 - i < 10 ? "0" : "") +
                                                 std::to_string(28 - i) + "T10:00:00Z"}}));
  LobbyWorld l({{"published", "[]"}, {"group", rows.dump()}});
  LobbyWindow win(l);
  ASSERT_TRUE(win.opened);

  win.Click(l.content()->subButtons[2]->gameObject());
  win.Run(80);
  ASSERT_EQ(l.content()->currentTabIndex, 2);
  ASSERT_EQ(l.tables().size(), 20u);
  ASSERT_NE(l.RowAt<TableList_UI_Group>(0), nullptr);

  auto *viewport = l.list()->LazyLoad._recyclableScrollRect->gameObject();
  auto *content = l.list()->LazyLoad._recyclableScrollRect->content.get();
  const float before = content->anchoredPosition().y;
  win.Wheel(viewport, -6);
  EXPECT_GT(content->anchoredPosition().y - before, 200) << "the list moved up by the wheel";
  // Looked up after the scroll, since a recycling list need not hold a cell for a row that is out
  // of view.
  auto *row = l.RowAt<TableList_UI_Group>(9);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->table.id, "G9");

  win.Click(row->btn_Play->gameObject());
  const auto &emits = l.w.sockets->last().emits();
  ASSERT_FALSE(emits.empty());
  ASSERT_EQ(emits.back().event, "join-table");
  EXPECT_EQ(emits.back().args.at(0), "G9");
  json table = {{"id", "G9"}, {"type", "group"}, {"screen_name", "bob"}, {"bet_min", 5}, {"bet_max", 500},
                {"payout_whole", true}, {"starting_bankroll", 1000}};
  // The test plays the server here: the join goes on when its acknowledgement is answered, matched
  // by the id sent with the request.
  ASSERT_TRUE(l.w.sockets->last().AnswerAck(*emits.back().ack_id,
                                            json::array({{{"success", true},
                                                          {"table_id", "G9"},
                                                          {"table", table},
                                                          {"bankroll", 1000},
                                                          {"screen_name", "ann"},
                                                          {"connected_players", json::array({"ann"})}}})));
  win.Run(60);
  EXPECT_FALSE(UIManager::ins->MenuScreenPanel->activeSelf()) << "the table screen shows";
  ASSERT_TRUE(UIManager::ins->CurrentTableDetail.has_value());
  EXPECT_EQ(UIManager::ins->CurrentTableDetail->id, "G9");
  platform::ui::Screen::SetSize(1920, 1080);
}

} // namespace
