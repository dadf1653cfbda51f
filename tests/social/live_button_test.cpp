// The live button as the app builds it, tried as a new player at a group table would: hidden until the
// admin's broadcast shows it, then "Watch Broadcast", which on this system ends in its notice and stays
// usable. Writes live_button_*.png.

#include <string>

#include <gtest/gtest.h>

#include "../table/HeaderWorld.h"
#include "platform/store/Settings.h"
#include "platform/ui/Text.h"
#include "session/TSocketManager.h"
#include "table/SafeZone.h"
#include "social/BroadcastingPanel.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/ModalQueueBehaviour.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace {

using namespace header_world;

TEST(LiveButton, WatchBroadcastSaysLiveVideoIsNotAvailableAndStaysUsable) {
  TableWorld w;
  UseBuiltHeader(w);
  BroadcastingPanel *panel = ScenePanel(w);
  ASSERT_NE(panel, nullptr);
  w.SitGroup(GroupRecord(false), table_world::Answer({{"success", true}, {"connected_players", {"carl"}}}), false);
  Shiny_ButtonWithEvent *button = panel->_btnBroadcast;
  EXPECT_FALSE(button->gameObject()->activeInHierarchy());

  // The admin's broadcast reaches this player (command 11).
  panel->ActiveBroadcastButton(true);
  w.world.Frames(2);
  ASSERT_TRUE(button->gameObject()->activeInHierarchy());
  EXPECT_EQ(panel->_txtLive->text, "Watch Broadcast");
  const auto at = platform::ui::RectOf(button->gameObject())->WorldRect().center();
  for (int attempt = 0; attempt < 2; ++attempt) {
    ModalContainerBehaviour::ins->modal_Warning4.Message.clear();
    w.Click(at);
    w.world.Frames(3);
    EXPECT_EQ(ModalContainerBehaviour::ins->modal_Warning4.Message, "Live video is not available on this system.")
        << attempt;
    EXPECT_TRUE(button->Interactive) << attempt;
    EXPECT_EQ(panel->_txtLive->text, "Watch Broadcast");
    EXPECT_FALSE(panel->IsWatching);
    // The player reads the notice and closes it, then tries once more.
    if (attempt == 0) {
      ModalQueueBehaviour::HideRequest(&ModalContainerBehaviour::ins->modal_Warning4);
      w.world.RunFor(1);
    }
  }
  w.world.RunFor(1); // the notice has faded in
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
    const std::string path =
        "live_button_notice_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    ASSERT_TRUE(w.Draw(width, height)->WritePng(path)) << path;
  }
}

TEST(LiveButton, ThePermittedAdminSeesStartBroadcast) {
  TableWorld w;
  UseBuiltHeader(w);
  BroadcastingPanel *panel = ScenePanel(w);
  ASSERT_NE(panel, nullptr);
  const platform::Settings saved = platform::Settings::Current();
  platform::Settings::SetCurrent(platform::Settings::FromLayers({nlohmann::json{{"video", {{"broadcaster", "bob"}}}}}));
  TSocketManager::ins->PlayerDetailObj->screen_name = "bob";
  TSocketManager::ins->PlayerDetailObj->is_publisher = true;
  Tables record = GroupRecord(false);
  record.isTableAdmin = true;
  SitGroup(w, record);
  w.world.Frames(2);
  EXPECT_TRUE(panel->_btnBroadcast->gameObject()->activeInHierarchy());
  EXPECT_EQ(panel->_txtLive->text, "Start Broadcast");
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
    const std::string path = "live_button_admin_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    EXPECT_TRUE(w.Draw(width, height)->WritePng(path)) << path;
  }
  platform::Settings::SetCurrent(saved);
}

} // namespace
