/*
 * Draws the shooters list, its distribution panel and the distribution dialog at two screen sizes
 * and saves them as PNG files for viewing. Evening builds the same table for both tests, then
 * Write or WritePanel renders whatever is on screen at that moment. No picture is compared with
 * another; a test fails when a file can't be written or the expected parts are not showing.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ShootersWorld.h"
#include "history/RollsTab_Core.h"
#include <cairo.h>

#include "platform/render/FrameBuffer.h"
#include "ui/Toggle_Controller.h"

namespace {

using shooters_world::Shooter;
using shooters_world::ShootersWorld;

void Write(ShootersWorld &s, const std::string &name) {
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
    auto frame = s.w.Draw(width, height);
    const std::string path = name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    ASSERT_TRUE(frame->WritePng(path)) << path;
  }
}

// The distribution panel alone, twice its size on screen, so its bars and numbers can be read.
void WritePanel(ShootersWorld &s, const std::string &name) {
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
    auto frame = s.w.Draw(width, height);
    // Positions are given for a width of 1920, so at 1280 they shrink by two thirds. The cut-out
    // leaves 8 units around the panel: 614 - 8 = 606 and 300 + 16 = 316.
    const double scale = width / 1920.0;
    // The panel: board units (614, 778), 300 x 92, under the 84-high header band.
    const double x = 606 * scale, y = (84 + 770) * scale, w = 316 * scale, h = 108 * scale;
    platform::render::FrameBuffer zoom(static_cast<int>(w * 2), static_cast<int>(h * 2));
    // The surface borrows the frame's pixels without copying them, so the frame must outlive the
    // painting. The cast is needed because cairo takes a writable pointer, though the surface is
    // only read here.
    cairo_surface_t *source = cairo_image_surface_create_for_data(const_cast<unsigned char *>(frame->data()),
                                                                  CAIRO_FORMAT_ARGB32, frame->width(),
                                                                  frame->height(), frame->stride());
    cairo_t *cr = zoom.context();
    // Scaling must come before the source is set, because cairo fixes the source to the transform
    // in force at that moment. The offsets are then in frame pixels and the picture is doubled.
    cairo_scale(cr, 2, 2);
    cairo_set_source_surface(cr, source, -x, -y);
    cairo_paint(cr);
    cairo_surface_destroy(source);
    const std::string path = name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    ASSERT_TRUE(zoom.WritePng(path)) << path;
  }
}

// A table some way into the evening: fourteen shooters and 28 rolls counted.
void Evening(ShootersWorld &s) {
  s.w.SitPrivate(table_world::TableWorld::TableRecord(), nullptr);
  std::vector<ShooterStats_New> shooters;
  const float results[] = {25, -10, 0, 135, -60, 12, 0, -245, 48, 5, -15, 0, 1210, -35};
  for (int n = 14; n >= 1; --n)
    shooters.push_back(Shooter(n, 3 + (n * 7) % 19, results[14 - n], (n * 3) % 5, n % 2));
  s.tab->Started(shooters, {});
  const int rolls[] = {7, 6, 8, 5, 9, 4, 10, 6, 8, 7, 11, 2, 3, 6, 9, 8, 12, 7, 5, 6, 8, 10, 4, 7, 9, 6, 3, 11};
  // Each total is counted with the puck as it stood before the roll. The first 7 counts as off,
  // the 6 after it turns the puck on, and the next 7 counts as on and turns it off again.
  bool puckOn = false;
  for (int total : rolls) {
    s.w.hub()->RollsTab_Core_->AdditionalPages += 1;
    s.distribution->AddValue(total, puckOn);
    puckOn = puckOn ? total != 7 : total != 7 && total >= 4 && total <= 10;
  }
  s.ShowTab();
}

TEST(ShootersSnapshots, TheShootersTabAndTheDistributionPanel) {
  ShootersWorld s;
  Evening(s);
  ASSERT_TRUE(s.distribution->ownUI->activeInHierarchy());
  ASSERT_GE(s.Rows().size(), 12u);
  Write(s, "shooters_tab");
  WritePanel(s, "distribution_panel");
}

TEST(ShootersSnapshots, TheDistributionDialogInBothViews) {
  ShootersWorld s;
  Evening(s);
  s.distribution->OpenRollDistribution();
  s.w.world.RunFor(1.5);
  ASSERT_TRUE(s.distribution->DialogOpen());
  Write(s, "distribution_dialog_all");
  Toggle_Controller *toggle = s.distribution->RollDistributionModalGraph->toggleController.get();
  toggle->Set_To(1);
  toggle->ToggleChanged(1);
  s.w.world.RunFor(0.5);
  Write(s, "distribution_dialog_puckon");
}

} // namespace
