/*
 * Checks on simulated time that a popup's cancel button hides it at once while its confirm button
 * hides it after three seconds.
 */
#include <gtest/gtest.h>

#include "platform/ui/UiTestSupport.h"
#include "ui/ModalWindow.h"

using namespace platform::ui;

TEST(ModalWindow, CancelHidesAtOnceAndConfirmThreeSecondsLater) {
  UiWorld ui;
  auto *popup = UiWorld::Box("Popup", ui.canvas_object, 0, 0, 400, 200);
  auto *confirm = UiWorld::ImageBox("Confirm", popup, 0, 0, 100, 50)->AddComponent<Button>();
  auto *cancel = UiWorld::ImageBox("Cancel", popup, 200, 0, 100, 50)->AddComponent<Button>();
  auto *window = popup->AddComponent<ModalWindow>();
  window->OnConfirm = confirm;
  window->OnCancle = cancel;
  ui.world.Frame();

  confirm->Press();
  // Looking at 2.9 s and again at 3.1 s brackets the three-second delay from both sides.
  ui.world.RunFor(2.9);
  EXPECT_TRUE(popup->activeSelf());
  ui.world.RunFor(0.2);
  EXPECT_FALSE(popup->activeSelf());

  popup->SetActive(true);
  cancel->Press();
  EXPECT_FALSE(popup->activeSelf());
}
