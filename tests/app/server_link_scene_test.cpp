// The scene's server-link objects as configured, across a reload.

#include <gtest/gtest.h>

#include "app/SceneBuilder.h"
#include "platform/scene/Object.h"
#include "session/ApiManager.h"
#include "session/SocketCallsManager.h"
#include "session/TSocketManager.h"
#include "support/TestWorld.h"

namespace {

TEST(ServerLinkScene, MenuCommandsAreSendableInTheSceneOnly) {
  // Built in, the diagnostic switch holds every menu command back; the scene turns it off.
  EXPECT_TRUE(SocketCallsManager().SendOnlyNotSuccesful);

  TestWorld world(velmora::app::BuildScene);
  auto *calls = world.scene().Find("SocketCallsManager")->GetComponent<SocketCallsManager>();
  ASSERT_NE(calls, nullptr);
  EXPECT_FALSE(calls->SendOnlyNotSuccesful);
  EXPECT_EQ(calls->TApi, world.scene().Find("ApiManager")->GetComponent<ApiManager>());

  // A reload keeps the one socket manager.
  TSocketManager *manager = TSocketManager::ins;
  ASSERT_NE(manager, nullptr);
  world.scene().LoadScene();
  world.Frames(2);
  EXPECT_EQ(TSocketManager::ins, manager);
  int managers = 0;
  for (auto *root : world.scene().Roots())
    managers += root->GetComponent<TSocketManager>() != nullptr;
  EXPECT_EQ(managers, 1);
}

} // namespace
