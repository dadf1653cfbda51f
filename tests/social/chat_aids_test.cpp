// The small pieces beside the chat: the join and leave banners and the two stand-alone aids, and the
// setting that keeps admins out of the went-live toast.

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/InputEvent.h"
#include "platform/scene/Prefab.h"
#include "platform/store/Settings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "social/Chat_FadingImage.h"
#include "social/Chat_SampleMessageSpawner.h"
#include "social/FadeNotificationRanked.h"
#include "social/SpawnNotification.h"
#include "social/Toast_Manager.h"
#include "support/TestWorld.h"

namespace {

namespace ui = platform::ui;

// These tests cover three unrelated helpers, each built by hand on a bare scene and moved on by
// frames or seconds. This helper makes the object a SpawnNotification asks for: a text with an
// outline, flattened to height scale 0 so that the spawner's own scaling can be seen. The second
// test sends a key through the event system and follows a fading image; the last one replaces the
// global settings and checks how a toast manager merges them with its own list.
platform::GameObject *Banner(platform::GameObject *parent) {
  platform::GameObject *object = ui::CreateUIObject("Banner", parent);
  auto *banner = object->AddComponent<FadeNotificationRanked>();
  banner->Notification = object->AddComponent<ui::Text>();
  banner->outline = object->AddComponent<ui::Outline>();
  ui::RectOf(object)->set_localScale({1, 0, 1});
  return object;
}

TEST(JoinLeaveBanners, ABannerRunsToTheTargetOutlinedByItsTaskThenGoes) {
  TestWorld world;
  platform::GameObject *root = ui::CreateUIObject(world.scene(), "Root");
  auto *spawner = root->AddComponent<SpawnNotification>();
  spawner->SpawnCrapless = ui::CreateUIObject("Crapless", root);
  spawner->SpawnTraditional = ui::CreateUIObject("Traditional", root);
  spawner->CraplessPosition = ui::RectOf(ui::CreateUIObject("CraplessTarget", root));
  // The target is set far left of the origin, which gives the banners a known place to run to.
  spawner->CraplessPosition->set_position({-400, 0, 0});
  spawner->TraditionalPosition = ui::RectOf(ui::CreateUIObject("TraditionalTarget", root));
  spawner->Banner = Banner;
  // A second spawner gives way to the first.
  platform::GameObject *second = ui::CreateUIObject(world.scene(), "Second");
  second->AddComponent<SpawnNotification>();
  // The extra spawner is gone after this frame, and the shared instance still points to the first.
  world.Frame();
  EXPECT_EQ(world.scene().Find("Second"), nullptr);
  EXPECT_EQ(SpawnNotification::instance, spawner);

  // The second argument decides both the Join flag and the outline colour. Both banners land under
  // SpawnCrapless, in the order they were asked for.
  spawner->SpawnNewNotification("cy joined", "Join");
  spawner->SpawnNewNotification("dee left", "Leave");
  ASSERT_EQ(spawner->SpawnCrapless->children().size(), 2u);
  auto *joined = spawner->SpawnCrapless->children()[0]->GetComponent<FadeNotificationRanked>();
  auto *left = spawner->SpawnCrapless->children()[1]->GetComponent<FadeNotificationRanked>();
  EXPECT_EQ(joined->Notification->text, "cy joined");
  EXPECT_TRUE(joined->Join);
  EXPECT_EQ(joined->outline->effectColor, spawner->JoinedColor);
  EXPECT_FALSE(left->Join);
  EXPECT_EQ(left->outline->effectColor, spawner->LeftColor);
  // The helper made the banner with a y scale of 0, so a value of 1 shows that the spawner set it
  // upright.
  EXPECT_FLOAT_EQ(ui::RectOf(joined->gameObject())->localScale().y, 1.0f);
  // 1920 pixels wide: 2 + 20 seconds.
  EXPECT_FLOAT_EQ(joined->duration, 22.0f);
  // Just past the 22 seconds worked out above: both banners must be gone, and the target must not
  // have moved with them.
  world.RunFor(22.1);
  EXPECT_FLOAT_EQ(spawner->CraplessPosition->position().x, -400.0f);
  EXPECT_TRUE(spawner->SpawnCrapless->children().empty());

  spawner->SpawnNewNotification("cy joined", "Join");
  // ResetItAll clears a banner long before its time is up; the frame lets the removal take effect.
  spawner->ResetItAll();
  world.Frame();
  EXPECT_TRUE(spawner->SpawnCrapless->children().empty());
}

TEST(ChatAids, TheAKeySpawnsASampleAndTheImageFadesUntilItsTime) {
  TestWorld world;
  ui::EventSystem events(world.engine(), world.scene());
  platform::GameObject *root = ui::CreateUIObject(world.scene(), "Root");
  auto *spawner = root->AddComponent<Chat_SampleMessageSpawner>();
  spawner->SpawnPoint = ui::CreateUIObject("Spawn", root);
  spawner->SampleMessage = [](platform::GameObject *parent) { return ui::CreateUIObject("Sample", parent); };
  auto *fade = root->AddComponent<Chat_FadingImage>();
  fade->image = root->AddComponent<ui::Image>();
  fade->TimeToDisappear = 1;
  platform::render::InputEvent key;
  key.kind = platform::render::InputEvent::KeyDown;
  // The key event is queued here and handled in the next frame, which must add exactly one sample
  // under the spawn point.
  key.key = 'a';
  events.Queue(key);
  world.Frame();
  EXPECT_EQ(spawner->SpawnPoint->children().size(), 1u);
  // The fade runs until TimeToDisappear, here 1 s, and then stops where it is. After 1.2 s the
  // alpha lies between 0.5 and 0.7, and another second must not change it: the image stays partly
  // visible.
  world.RunFor(1.2);
  const float faded = fade->image->color.a;
  EXPECT_LT(faded, 0.7f);
  EXPECT_GT(faded, 0.5f);
  world.RunFor(1);
  EXPECT_FLOAT_EQ(fade->image->color.a, faded);
}

TEST(WentLiveSetting, AdminsNamedInTheSettingAreNeverAnnounced) {
  // The settings are shared by the whole process, so the current ones are kept and put back at the
  // end. The checks are all EXPECT, which lets the test run on to that last line even when one
  // fails.
  const platform::Settings saved = platform::Settings::Current();
  platform::Settings::SetCurrent(
      platform::Settings::FromLayers({nlohmann::json{{"toasts", {{"blocked_on_live", {"eve", "max"}}}}}}));
  TestWorld world;
  auto *toast = world.scene().CreateObject("Toasts")->AddComponent<Toast_Manager>();
  toast->UserBlockedOnLive = {"zed"};
  world.Frame();
  // The names from the setting are added behind the component's own, so neither source replaces
  // the other.
  EXPECT_EQ(toast->UserBlockedOnLive, (std::vector<std::string>{"zed", "eve", "max"}));
  // The setting says "max" and the toast is asked for "Max": the comparison ignores case.
  toast->ShowToastWithID("Max", "L1");
  EXPECT_FALSE(toast->isShowingToast);
  toast->ShowToastWithID("amy", "L1");
  EXPECT_TRUE(toast->isShowingToast);
  platform::Settings::SetCurrent(saved);
}

} // namespace
