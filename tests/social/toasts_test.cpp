// The toasts on the manual clock: the went-live toast over the menu and the table (and the live
// tab's outline in its place), the connection toast's cycles while the link is down, the inactivity
// toast, and the tip toast's hold, colour, sound and skip; with snapshots of each.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lobby/InMenu_Server_Manager.h"
#include "lobby/LobbyWorld.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "round/GameManager.h"
#include "round/GameManager_State_Controller.h"
#include "session/TSocketManager.h"
#include "social/ToastAdminGroup_Manager.h"
#include "social/ToastTipsGroup_Manager.h"
#include "social/Toast_Manager.h"
#include "support/FakeSocket.h"
#include "table/SoundManager.h"
#include "table/TableWorld.h"
#include "ui/Shiny_ButtonWithEvent.h"

namespace {

using table_world::TableWorld;

// Full alpha from the first frame to the last frame of each showing, in seconds of game time.
struct Span {
  // In a showing of a single full frame, from and to are equal, so its length reads as 0.
  double from, to;
  std::string text;
};

// Steps the world one frame at a time and looks at the toast after each frame, so edges are exact
// only to a frame. A showing still full when the time runs out is cut there, and two showings with
// no dimmer frame between them would count as one.
std::vector<Span> FullSpans(TestWorld &world, const platform::ui::CanvasGroup *group,
                            const platform::ui::Text *text, double seconds) {
  std::vector<Span> spans;
  bool full = false;
  const double end = platform::Time::time() + seconds;
  // The small margin keeps rounding in the summed frame times from adding one more frame at the
  // end.
  while (platform::Time::time() < end - 1e-9) {
    world.Frame();
    const bool now = group->alpha >= 1.0f && text->gameObject()->activeInHierarchy();
    // The text is copied as the showing begins, since the next toast writes its own into the same
    // label.
    if (now && !full)
      spans.push_back({platform::Time::time(), platform::Time::time(), text->text});
    if (now)
      spans.back().to = platform::Time::time();
    full = now;
  }
  return spans;
}

// A table on which "ann" sits, its link down unless opened.
class TableToasts : public ::testing::Test {
protected:
  // Seats "ann" as an ordinary player at the table of "boss". Tests rely on both names: "ann" is
  // the player's own name for the went-live filter and the tip sound, and "boss" is somebody else.
  void SetUp() override {
    TSocketManager::ins->PlayerDetailObj->screen_name = "ann";
    Tables record = TableWorld::TableRecord();
    record.type = "group";
    record.AdminName = "boss";
    w.SitGroup(record, table_world::Answer({{"success", true}, {"connected_players", {"boss"}}}), false);
    platform::GameObject *table = w.world.scene().Find("Table");
    live = w.hub()->Toaster;
    link = table->GetComponent<ToastAdminGroup_Manager>();
    tips = table->GetComponent<ToastTipsGroup_Manager>();
    w.world.Frame();
  }
  // A closed link is a null socket here. An open one has gone through Open and Accept before the
  // manager takes ownership, so no frame runs with a half-open socket.
  void OpenLink(bool open) {
    if (!open) {
      TSocketManager::ins->socket.reset();
      return;
    }
    auto socket = std::make_unique<FakeSocket>("ws://test/", platform::net::SocketOptions{});
    socket->Open();
    socket->Accept();
    TSocketManager::ins->socket = std::move(socket);
  }
  bool Up(const platform::GameObject *object) const { return object->activeInHierarchy(); }

  TableWorld w;
  // These three point into the scene held by w and own nothing.
  Toast_Manager *live = nullptr;
  ToastAdminGroup_Manager *link = nullptr;
  ToastTipsGroup_Manager *tips = nullptr;
};

TEST_F(TableToasts, TwoWentLiveEventsShowInTurnEachHeldTwoSecondsBetweenItsFades) {
  live->ShowToastWithID("carl", "L1");
  live->ShowToastWithID("<b>dee", "L2");
  // Two showings of 0.3 s fade-in, 2 s hold and 0.5 s fade-out take 5.6 s, so 7 s sees both to
  // their end.
  const auto spans = FullSpans(w.world, live->bg, live->txt, 7);
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].text, "carl just went LIVE!");
  // Wrapping just the opening bracket is enough: what remains, "b>dee", can no longer form a tag
  // and shows as typed.
  EXPECT_EQ(spans[1].text, "<noparse><</noparse>b>dee just went LIVE!");
  for (const Span &s : spans)
    EXPECT_NEAR(s.to - s.from, 2.0, 1e-6);
  // Between them the first fades out (0.5 s) and the second fades in (0.3 s).
  EXPECT_NEAR(spans[1].from - spans[0].to, 0.8, 0.021);
  EXPECT_FALSE(live->isShowingToast);
  EXPECT_FALSE(Up(live->txt->gameObject()));
}

TEST_F(TableToasts, TheWentLiveButtonLeavesTheTableForTheLobbysLiveTab) {
  InMenu_Server_Manager::ins->gameState = ServerGameState::InGame;
  live->ShowToastWithID("carl", "L1");
  w.world.RunFor(0.5);
  // Emptied so that the exact comparison below counts only the sounds of this press.
  w.sounds.clear();
  live->btnLeave->Clicked(false);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("fromWhat"), 3);
  EXPECT_EQ(w.sounds, std::vector<std::string>{"ButtonClick"}); // the header's leave
  EXPECT_FALSE(Up(live->txt->gameObject()));
  EXPECT_FALSE(live->isShowingToast);
}

// Each call meets a different filter: the table's own id, the player's name and the blocked list.
// The changed case in "ANN" and "eve" shows that names match regardless of case.
TEST_F(TableToasts, TheCurrentTableTheOwnNameAndABlockedAdminShowNothing) {
  live->UserBlockedOnLive = {"Eve"};
  live->ShowToastWithID("carl", w.hub()->CurrentTableDetail->id);
  live->ShowToastWithID("ANN", "L1");
  live->ShowToastWithID("eve", "L1");
  w.world.RunFor(1);
  EXPECT_FALSE(live->isShowingToast);
  EXPECT_FALSE(Up(live->txt->gameObject()));
}

TEST_F(TableToasts, TheOfflineToastComesBackEveryCycleWhileTheLinkIsDown) {
  OpenLink(false);
  link->ShowToastWithID(false);
  // Every drop asks again; one offline toast waits or shows at a time.
  link->ShowToastWithID(false);
  link->ShowToastWithID(false);
  // A cycle is 2.8 s, 2 s full and 0.8 s of fades. Counted from the first full frame, the third
  // showing ends at 7.6 s and a fourth begins at 8.4 s, so with the first fade-in before it, 8.45
  // s takes in just three.
  const auto spans = FullSpans(w.world, link->bg, link->txt, 8.45);
  ASSERT_EQ(spans.size(), 3u);
  for (const Span &s : spans) {
    EXPECT_EQ(s.text, "You are offline click to rejoin");
    EXPECT_NEAR(s.to - s.from, 2.0, 1e-6);
  }
  EXPECT_NEAR(spans[1].from - spans[0].from, 2.8, 0.021);
  EXPECT_EQ(link->btn_txt->text, "Recconect Now");
  EXPECT_LE(link->Queue.size(), 1u);

  // The link comes back during the hold: the toast stops and stays up until pressed.
  OpenLink(true);
  // Five seconds is longer than a whole cycle, so full alpha at the end means the cycling has
  // ended. The flag isShowingToast is false by then although the toast is still visible: it does
  // not tell whether the label is up.
  w.world.RunFor(5);
  EXPECT_FALSE(link->isShowingToast);
  EXPECT_TRUE(Up(link->txt->gameObject()));
  EXPECT_FLOAT_EQ(link->bg->alpha, 1.0f);
  EXPECT_TRUE(link->Queue.empty());
}

TEST_F(TableToasts, TheInactivityToastStaysAfterItsFadeInUntilThePlayerIsStillThere) {
  OpenLink(true);
  InMenu_Server_Manager::ins->gameState = ServerGameState::InGame;
  link->ShowToastWithID(true);
  // Far longer than the offline toast's 2.8 s cycle, so a toast that faded by itself would be
  // gone.
  w.world.RunFor(30);
  EXPECT_TRUE(Up(link->txt->gameObject()));
  EXPECT_EQ(link->txt->text, "You've been inactive for 10 minutes. Still there?");
  EXPECT_EQ(link->btn_txt->text, "[ I'm still here! ]");
  link->btnLeave->Clicked(false);
  EXPECT_FALSE(Up(link->txt->gameObject()));
  // With the link open the button only dismisses the toast; the same button asks for a rejoin when
  // the link is down.
  EXPECT_TRUE(TSocketManager::ins->SocketRejoinTableID.empty());
}

TEST_F(TableToasts, AQueuedInactivityToastOutlivesTheOfflineOnesWhenTheLinkOpens) {
  OpenLink(false);
  link->ShowToastWithID(false);
  link->ShowToastWithID(true);
  w.world.RunFor(1);
  OpenLink(true);
  // The checks fall 3 s after the first request, past the offline toast's 2.8 s cycle, so the
  // queued toast has had its turn.
  w.world.RunFor(2);
  EXPECT_EQ(link->txt->text, "You've been inactive for 10 minutes. Still there?");
  EXPECT_TRUE(Up(link->txt->gameObject()));
}

TEST_F(TableToasts, TheReconnectButtonRejoinsTheTableThroughTheMenu) {
  OpenLink(false);
  InMenu_Server_Manager::ins->gameState = ServerGameState::InGame;
  link->ShowToastWithID(false);
  w.world.RunFor(1);
  link->btnLeave->Clicked(false);
  EXPECT_EQ(TSocketManager::ins->SocketRejoinTableID, w.hub()->CurrentTableDetail->id);
}

// The amounts sit on the edges of the bands: 299 still takes the lowest colour, 300 the middle one
// and 600 the top one. Hold and colour change at different amounts, as 300 has a new colour but
// still holds 3 s, and 1500 holds longer than 600 in the same colour.
TEST_F(TableToasts, ATipHoldsLongerTheBiggerItIsAndTakesTheColourOfItsBand) {
  struct Case {
    int coins;
    double hold;
    // A pointer to member lets the table name a colour field before there is an object to read it
    // from; it is applied to tips in the check.
    platform::ui::Color ToastTipsGroup_Manager::*colour;
  };
  const Case cases[] = {{150, 3, &ToastTipsGroup_Manager::bg_Under300},
                        {299, 3, &ToastTipsGroup_Manager::bg_Under300},
                        {300, 3, &ToastTipsGroup_Manager::bg_Under600},
                        {600, 4, &ToastTipsGroup_Manager::bg_Over600},
                        {1500, 5, &ToastTipsGroup_Manager::bg_Over600}};
  for (const Case &c : cases) {
    tips->EnqueueToast("cy", c.coins, "for you", "boss");
    // The extra 1.5 s leaves room for the fades, so one tip is over before the next is queued. For
    // 600 coins that is 5.5 s in all.
    const auto spans = FullSpans(w.world, tips->bg, tips->txt_WhoTipped, c.hold + 1.5);
    ASSERT_EQ(spans.size(), 1u) << c.coins;
    EXPECT_NEAR(spans[0].to - spans[0].from, c.hold, 1e-6) << c.coins;
    EXPECT_EQ(tips->img_TippedMessage->color, tips->*c.colour) << c.coins;
    EXPECT_EQ(spans[0].text, "<b>" + std::to_string(c.coins) + "cc From cy </b>");
  }
  EXPECT_EQ(tips->txt_Title->text, "New Tip for boss");
}

// Records the one-shots and the tip's own way of playing.
struct TipSounds : SoundManager {
  // An empty clip is recorded as an empty name instead of being dereferenced, so a missing sound
  // still shows up in the list.
  void playForOneShot(const Clip &clip, float) override { played.push_back(clip ? clip->name() : ""); }
  void playForOneShotSpecial(const Clip &clip) override {
    played.push_back("special " + (clip ? clip->name() : ""));
  }
  std::vector<std::string> played;
};

TEST_F(TableToasts, ATipToThePlayerSoundsAtOnceEvenBehindAnotherToast) {
  auto *sounds = w.world.scene().CreateObject("TipSounds")->AddComponent<TipSounds>();
  // LastWins puts this recorder in place of a sound manager that already holds the instance.
  platform::ClaimInstance(SoundManager::instance, static_cast<SoundManager *>(sounds),
                          platform::InstancePolicy::LastWins);
  tips->EnqueueToast("cy", 100, "", "boss");
  w.world.RunFor(0.5);
  EXPECT_TRUE(sounds->played.empty());
  tips->EnqueueToast("cy", 100, "", "ann");
  // No frame has run since the call, so the sound comes from EnqueueToast itself, while the tip is
  // still waiting in the queue behind the first.
  EXPECT_EQ(sounds->played, std::vector<std::string>{"special TipSound"});
  EXPECT_EQ(tips->Queue.size(), 1u);
}

TEST_F(TableToasts, TipsOfNothingAndAFloodAreLeftOut) {
  tips->EnqueueToast("cy", 0, "", "boss");
  tips->EnqueueToast("cy", -5, "", "boss");
  EXPECT_FALSE(tips->isShowingToast);
  // No frame runs inside the loop, so no tip leaves the queue by time. The count must stay above
  // MaxWaiting for the limit to be reached.
  for (int i = 0; i < 40; ++i)
    tips->EnqueueToast("cy", 10, "", "boss");
  EXPECT_EQ(tips->Queue.size(), ToastTipsGroup_Manager::MaxWaiting);
}

TEST_F(TableToasts, AtAGroupAdminTheNextTipWaitsForTheSkip) {
  GameManager_State_Controller controller;
  controller.ControllerStatus = UserStatus::Admin_Group;
  // The manager holds a plain pointer to a local of this test, while the fixture's world outlives
  // the test body. The pointer is therefore cleared at the end; the checks are EXPECT ones, so a
  // failed check does not skip that.
  GameManager::ins->CurrentController = &controller;
  tips->EnqueueToast("cy", 100, "first", "boss");
  tips->EnqueueToast("dee", 100, "second", "boss");
  // Well past the 3 s a tip of 100 coins would hold for another player.
  w.world.RunFor(20);
  EXPECT_EQ(tips->txt_TippedMessage->text, "first");
  EXPECT_TRUE(tips->isShowingToast);
  EXPECT_TRUE(Up(tips->Main_Obj));
  w.sounds.clear();
  tips->btnSkip->Clicked(false);
  EXPECT_EQ(w.sounds, std::vector<std::string>{"ButtonClick"});
  w.world.RunFor(0.5);
  EXPECT_EQ(tips->txt_TippedMessage->text, "second");
  GameManager::ins->CurrentController = nullptr;
}

// Builds the list answer as JSON text, an array with one published row. The braces around admin
// make a one-element array, so connected_players is a list in both cases.
std::string Published(const std::string &id, const std::string &admin, bool adminIn) {
  nlohmann::json row =
      lobby_world::Row(id, {{"type", "published"}, {"screen_name", admin}},
                       {{"connected_players", adminIn ? nlohmann::json{admin} : nlohmann::json::array()}});
  return nlohmann::json::array({row}).dump();
}

TEST(LobbyToasts, OnTheLiveTabTheRowLightsUpInsteadOfAToast) {
  lobby_world::LobbyWorld l({{"published", Published("L1", "boss", false)}});
  l.Open(table_type::Live);
  auto *row = l.RowAt<TableList_UI_Live>(0);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->liveOutline->activeSelf());
  Toast_Manager *live = UIManager::ins->Toaster;
  live->ShowToastWithID("boss", "L1");
  // Checked before a frame runs: the call lights the row directly. The second that follows shows
  // that no toast comes later.
  EXPECT_TRUE(row->liveOutline->activeSelf());
  EXPECT_TRUE(row->liveIcon->activeSelf());
  l.Settle(1);
  EXPECT_FALSE(live->isShowingToast);
  EXPECT_FALSE(live->txt->gameObject()->activeInHierarchy());
}

TEST(LobbyToasts, OnAnotherTabItToastsAndItsButtonOpensTheLiveTab) {
  // The group list is given as an empty array, so the tab opened here has no rows and the
  // went-live call has no live row to light.
  lobby_world::LobbyWorld l({{"published", Published("L1", "boss", false)}, {"group", "[]"}});
  l.Open(table_type::Group);
  Toast_Manager *live = UIManager::ins->Toaster;
  live->ShowToastWithID("boss", "L1");
  l.Settle(1);
  EXPECT_TRUE(live->txt->gameObject()->activeInHierarchy());
  EXPECT_EQ(live->txt->text, "boss just went LIVE!");
  l.Snapshot("toast_went_live_lobby.png");
  live->btnLeave->Clicked(false);
  l.Settle();
  EXPECT_TRUE(l.content()->IsOnPublished());
  EXPECT_FALSE(live->txt->gameObject()->activeInHierarchy());
}

TEST_F(TableToasts, Snapshots) {
  tips->EnqueueToast("cy", 150, "for the best stickman in town", "boss");
  w.world.RunFor(1);
  ASSERT_TRUE(w.Draw(1920, 1080)->WritePng("toast_tip_table.png"));
  // After 1 s the tip still has most of its 3 s hold left, so without this it would also be in the
  // second picture.
  tips->StopCurrentToast();
  OpenLink(false);
  link->ShowToastWithID(false);
  w.world.RunFor(1);
  ASSERT_TRUE(w.Draw(1920, 1080)->WritePng("toast_offline_table.png"));
}

} // namespace
