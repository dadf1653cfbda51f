#pragma once
// The table world with the header and side bar the app builds (not the set-up's recorders), so tests
// drive the real buttons, counters and tabs. The other neighbours stay recorders.

#include <string>

#include "TableWorld.h"
#include "platform/scene/Instance.h"
#include "social/BroadcastingPanel.h"
#include "social/InGame_Chat_Controller.h"
#include "table/GameMenu_VerticalBar.h"
#include "table/InGame_HeaderButtons.h"
#include "table/InGame_PlayerStatistics.h"
#include "table/InGame_TableBonusBet.h"
#include "table/InGame_UserNet.h"
#include "table/SafeZone.h"

namespace header_world {

using table_world::TableWorld;

template <class T> T *Built(TableWorld &w, const std::string &object) {
  platform::GameObject *holder = w.world.scene().Find(object);
  return holder != nullptr ? holder->GetComponent<T>() : nullptr;
}

// Points the hub back at the scene's own header, counters, side bar and chat.
inline void UseBuiltHeader(TableWorld &w) {
  UIManager *hub = w.hub();
  hub->HeaderButtons = Built<InGame_HeaderButtons>(w, "Table");
  hub->GameStatistic = Built<InGame_PlayerStatistics>(w, "Table");
  hub->GameUserNet = Built<InGame_UserNet>(w, "Table");
  hub->GameBonusBet = Built<InGame_TableBonusBet>(w, "Table");
  platform::GameObject *screen = hub->HeaderButtons->ownPanel->parent();
  hub->VerticalBar = screen->FindChild("SidePanel")->GetComponent<GameMenu_VerticalBar>();
  hub->GameChat = Built<InGame_Chat_Controller>(w, "Table");
}

// The scene's own live-video panel, claimed as the instance in place of the table world's recording one.
inline BroadcastingPanel *ScenePanel(TableWorld &w) {
  platform::GameObject *canvas = w.world.scene().Find("Canvas");
  platform::GameObject *table = canvas != nullptr ? canvas->FindChild("TableScreen") : nullptr;
  auto *safe = table != nullptr ? table->GetComponent<SafeZone>() : nullptr;
  BroadcastingPanel *panel = safe != nullptr ? safe->BroadcastingPanel_ : nullptr;
  if (panel != nullptr)
    platform::ClaimInstance(BroadcastingPanel::Instance, panel, platform::InstancePolicy::LastWins);
  return panel;
}

inline platform::GameObject *Band(TableWorld &w, const std::string &name) {
  return w.hub()->HeaderButtons->ownPanel->parent()->FindChild(name);
}

// A group table's record: shared, with a join code and, when live, its published link.
inline Tables GroupRecord(bool live) {
  Tables record = TableWorld::TableRecord();
  record.type = "group";
  record.name = "Friday Night Dice";
  record.published = live;
  if (live)
    record.published_url = "https://live.example/friday";
  return record;
}

inline void SitGroup(TableWorld &w, const Tables &record) {
  w.SitGroup(record, table_world::Answer({{"success", true}, {"connected_players", {"carl", "dee"}}}), true);
}

} // namespace header_world
