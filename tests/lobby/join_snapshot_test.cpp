// What the player sees of joining, drawn offscreen as the app draws it over the lobby: the join
// loading screen, a live table's publisher screen, the join-by-code dialog with a code typed, and the
// "Oops!" warning of a join that gave up. Each goes to a PNG in the test's folder; the checks are that
// the screens' texts fit and that the screens cover the lobby.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lobby/InMenu_TableJoin_Manager.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/UIRenderer.h"
#include "platform/ui/CanvasUpdate.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "support/StartUpWorld.h"
#include "ui/ModalBehaviourJOINTABLE.h"
#include "ui/ModalContainerBehaviour.h"
#include "ui/ModalQueueBehaviour.h"

namespace {

using start_up::StartUpWorld;

void Snapshot(StartUpWorld &w, const std::string &file) {
  platform::render::FrameBuffer frame(1920, 1080);
  frame.Clear(0xFF000000u);
  platform::render::UIRenderer().Draw(w.world->scene(), frame);
  ASSERT_TRUE(frame.WritePng(file)) << file;
}

void ExpectTextsFit(platform::GameObject *screen) {
  platform::ui::UpdateCanvases(screen->scene());
  std::vector<platform::ui::Text *> texts;
  screen->GetComponentsInChildren<platform::ui::Text>(texts);
  for (auto *text : texts) {
    const auto rect = platform::ui::RectOf(text->gameObject())->rect();
    EXPECT_LE(text->preferredHeight(), rect.height) << text->text;
    EXPECT_LE(text->preferredWidth(), rect.width) << text->text;
  }
}

TEST(JoinSnapshots, TheLoadingScreensCoverTheLobby) {
  StartUpWorld w;
  w.SignedIn("ann_the_shooter");
  InMenu_TableJoin_Manager *join = w.join();
  join->JoinOnlineTable("T7", false, false, "");
  w.Frames(2);
  ASSERT_TRUE(join->LoadingScreen->activeInHierarchy());
  Snapshot(w, "join_loading.png");
  ExpectTextsFit(join->LoadingScreen);
  // Drawn over the menu and the table, beneath the dialogs.
  const int dialogs = w.world->scene().Find("Canvas")->FindChild("ModalQueue")->GetSiblingIndex();
  EXPECT_LT(join->LoadingScreen->GetSiblingIndex(), dialogs);
  EXPECT_GT(join->LoadingScreen->GetSiblingIndex(), w.menu()->gameObject()->GetSiblingIndex());
  join->ResetAll();

  join->JoinOnlineTable("L1", false, true, "bob");
  w.Frames(2);
  ASSERT_TRUE(join->LoadingScreen_Publisher->activeInHierarchy());
  Snapshot(w, "join_loading_live.png");
  ExpectTextsFit(join->LoadingScreen_Publisher);
  join->ResetAll();
  EXPECT_FALSE(join->LoadingScreen->activeSelf());
  EXPECT_FALSE(join->LoadingScreen_Publisher->activeSelf());
}

TEST(JoinSnapshots, TheJoinByCodeDialogAndTheGiveUpWarning) {
  StartUpWorld w;
  w.SignedIn("ann_the_shooter");
  ModalContainerBehaviour::ins->modal_JoinTable.Show();
  auto *window = dynamic_cast<ModalBehaviourJOINTABLE *>(
      ModalQueueBehaviour::modalBehaviours.at(UIModal::Type::JOINTABLE));
  ASSERT_NE(window, nullptr);
  w.world->RunFor(1);
  ASSERT_TRUE(window->_isOpen);
  window->CodeInput->set_text("CODE42");
  w.Frames(2);
  Snapshot(w, "join_by_code.png");
  ExpectTextsFit(window->ModalContainer.get());
  ModalQueueBehaviour::ModalQueue->Hide();
  w.world->RunFor(1);

  w.join()->JoinOnlineTable("T7", false, false, "");
  w.world->RunFor(80);
  ASSERT_EQ(w.OpenDialog().second, InMenu_TableJoin_Manager::NotSuccesfulText);
  w.world->RunFor(1);
  Snapshot(w, "join_warning.png");
}

} // namespace
