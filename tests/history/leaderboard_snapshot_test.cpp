// The leaderboard as a group table's host admin sees it (crown, remove buttons, an offline player, the
// viewer count while broadcasting) and the removal's confirmation, written into the build's tests folder.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "LeaderboardWorld.h"
#include "platform/render/FrameBuffer.h"
#include "social/BroadcastingPanel.h"
#include "support/FakeHttpClient.h"

namespace {

using leaderboard_world::Entry;
using leaderboard_world::LeaderboardWorld;
using leaderboard_world::PageBody;
using Velmora::Type::Player;

// Takes the first row whose Username matches exactly and gives nullptr when none does, so callers
// assert on the result before using it.
Leaderboard_UI_PrefabSet *RowOf(LeaderboardWorld &s, const std::string &name) {
  for (Leaderboard_UI_PrefabSet *row : s.Rows())
    if (row->Username == name)
      return row;
  return nullptr;
}

// ASSERT_TRUE returns only from this helper: if the first size can't be written the second is
// skipped, but the calling test carries on, already marked as failed.
void Write(LeaderboardWorld &s, const std::string &name) {
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
    auto frame = s.w.Draw(width, height);
    const std::string path = name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    ASSERT_TRUE(frame->WritePng(path)) << path;
  }
}

TEST(LeaderboardSnapshots, TheHostAdminsBoardAndTheRemoveConfirmation) {
  LeaderboardWorld s;
  FakeHttpClient http;
  s.AtTable(LeaderboardWorld::Group(), {"ann", "Marco", "Lucia", "Dave", "Iron Cross Bot"});
  BroadcastingPanel *video = BroadcastingPanel::Instance;
  ASSERT_NE(video, nullptr);
  // The broadcast state is in place before the board opens; Lucia is both a watcher and a
  // broadcaster.
  video->isBroadcasting = true;
  video->PlayerWatching = {"Marco", "Lucia"};
  video->BroadcastingPlayers = {"Lucia"};
  s.OpenFromHeader();
  ASSERT_EQ(http.requests().size(), 1u);
  // Entry takes no bot flag here, so it is set afterwards. The bot holds rank 3 but is sent sixth,
  // after rank 6, so the page doesn't arrive in rank order.
  Player bot = Entry("Iron Cross Bot", 15, 1015, true, 3);
  bot.is_bot = true;
  http.Answer(http.requests()[0].id,
              FakeHttpClient::Ok(PageBody(
                  {Entry("Marco", 640, 1640, true, 1), Entry("ann", 120, 1120, true, 2),
                   Entry("Lucia", 0, 1500, true, 4), Entry("Dave", -200, 1300, true, 5),
                   Entry("Rosa", -350, 650, false, 6), bot, Entry("Tom", std::nullopt, 1000, true, 0)},
                  7, 5)));
  s.Settle();
  ASSERT_EQ(s.Rows().size(), 7u);
  Write(s, "leaderboard_admin");

  Leaderboard_UI_PrefabSet *dave = RowOf(s, "Dave");
  ASSERT_NE(dave, nullptr);
  // Raises the row's own remove button event, then gives the dialog two frames to appear. The test
  // ends with the question open and never confirms it.
  dave->kickUser->btnClicked.Raise(false);
  s.w.world.Frames(2);
  ASSERT_TRUE(s.core->ModifyUserModal->activeInHierarchy());
  Write(s, "leaderboard_remove_confirm");
}

} // namespace
