// The rolls tab as the app builds it, on a private table: rows of a seven-out, a point made and
// results of both signs, at both screen sizes; and the rows' texts and colours by the roll's code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../table/HeaderWorld.h"
#include "RollsRig.h"
#include "history/RollsTab_UI_SetUp.h"
#include "platform/ui/CanvasUpdate.h"
#include "table/InGame_TableStats.h"
#include "table/spriteEdit.h"

namespace {

using namespace header_world;
using rolls_rig::Roll;
using Velmora::Type::TableRoll;

// Hands the built tab to the hub. Call it before seating the player, so the table finds the tab
// through the hub.
RollsTab_Core *UseBuiltRolls(TableWorld &w) {
  RollsTab_Core *rolls = Built<RollsTab_Core>(w, "Table");
  w.hub()->RollsTab_Core_ = rolls;
  return rolls;
}

// A roll without a row on screen gives null and is skipped, so an index into the result matches
// the roll's index only while no earlier roll was skipped.
std::vector<RollsTab_UI_SetUp *> ShownRows(RollsTab_Core &rolls) {
  std::vector<RollsTab_UI_SetUp *> rows;
  for (int i = 0; i < rolls.Get_TotalRows(); ++i)
    if (RollsTab_UI_SetUp *row = rolls.GetUIRollByID(i))
      rows.push_back(row);
  return rows;
}

TEST(RollsTabSnapshots, ASevenOutAPointMadeAndResultsOfBothSigns) {
  TableWorld w;
  UseBuiltHeader(w);
  RollsTab_Core *rolls = UseBuiltRolls(w);
  w.SitPrivate(TableWorld::TableRecord(), nullptr);
  // Newest first, given as shooter, roll, two dice, puck number, result and code. The puck number
  // is 0 on each shooter's first roll.
  rolls->Started({Roll(8, 1, 6, 5, 0, 40, "G"), Roll(7, 4, 3, 4, 9, -35, "RR"), Roll(7, 3, 6, 3, 9, 0, "W"),
                  Roll(7, 2, 2, 2, 9, -10, "W"), Roll(7, 1, 5, 4, 0, 0, "B"), Roll(6, 6, 4, 6, 10, 25, "G"),
                  Roll(6, 5, 1, 2, 10, -5, "W"), Roll(6, 4, 3, 3, 10, 0, "W"), Roll(6, 3, 6, 6, 10, 12, "W"),
                  Roll(6, 2, 2, 1, 10, -5, "W"), Roll(6, 1, 4, 6, 0, 0, "B"), Roll(5, 3, 1, 1, 0, -5, "R")});
  // The rolls were put in directly, without a join to bring the totals, so the count and the
  // statistics are filled in by hand to agree with the rows drawn.
  rolls->AdditionalPages = 12;
  w.hub()->GameTableStats->SetShooters(8);
  w.hub()->GameTableStats->SetRolls(12);
  w.world.Frames(3);
  const auto rows = ShownRows(*rolls);
  // All twelve rolls must have rows on screen, which also makes the fixed indexes below valid.
  ASSERT_GE(rows.size(), 12u);
  EXPECT_EQ(rows[0]->_resultTxt->text, "+40"); // the table pays whole units
  EXPECT_EQ(rows[1]->_diceNumber->text, "7");
  EXPECT_EQ(rows[1]->_roll->text, "r4");
  EXPECT_EQ(rows[1]->_shooter->text, "s7");

  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
    auto frame = w.Draw(width, height);
    const std::string path = "rolls_tab_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    // The pictures are written for a person to look at. The test only requires that writing them
    // succeeds; it compares no pixels.
    ASSERT_TRUE(frame->WritePng(path)) << path;
  }
  rows[2]->_resultTxt->text = "+1,250.00"; // about the widest a result gets
  // The new text changes the layout, so the canvases are updated before any rectangle is measured.
  platform::ui::UpdateCanvases(w.world.scene());
  const auto side = platform::ui::RectOf(Band(w, "SidePanel"))->WorldRect();
  for (RollsTab_UI_SetUp *row : rows) {
    const auto r = platform::ui::RectOf(row->_resultTxt->gameObject())->WorldRect();
    // Two separate limits: the result's box must end inside the side panel, and the text must fit
    // its box, with half a unit allowed for rounding.
    EXPECT_LE(r.x + r.width, side.x + side.width) << row->_resultTxt->text;
    EXPECT_LE(row->_resultTxt->preferredWidth(), r.width + 0.5f) << row->_resultTxt->text;
  }
}

// One roll and the look expected of its row. The field resultGreen counts only when result is not
// empty, and totalColour is a colour's name that the test turns into a palette entry.
struct RowCase {
  const char *name;
  TableRoll roll;
  bool wholeUnits;
  const char *result;
  bool resultGreen;
  const char *totalColour;
  bool pointOn;
};

TEST(RollsTabRows, TextsAndColoursFollowTheRoll) {
  // A zero result leaves the text empty instead of writing 0, and larger amounts get a thousands
  // comma, as in +1,250.00. The point shows as on exactly where the puck number, the fifth
  // argument, is not 0, whatever the code is.
  const RowCase cases[] = {
      {"a seven-out", Roll(7, 4, 3, 4, 9, -35, "RR"), false, "-35.00", false, "red", true},
      {"craps on the come-out", Roll(5, 3, 1, 1, 0, -5.5, "R"), false, "-5.50", false, "red", false},
      {"the point made", Roll(6, 6, 4, 6, 10, 25, "G"), true, "+25", true, "green", true},
      {"a point set", Roll(6, 1, 4, 6, 0, 0, "B"), true, "", false, "point", false},
      {"shown like a point set", Roll(6, 1, 4, 6, 0, 1250, "P"), false, "+1,250.00", true, "point", false},
      {"another roll", Roll(6, 2, 2, 1, 10, -10, "W"), true, "-10", false, "white", true},
      {"no code", Roll(6, 2, 2, 1, 10, 0, ""), true, "", false, "white", true},
  };
  for (const RowCase &c : cases) {
    // Each case gets a new rig, so no colour or text can come from the case before it.
    rolls_rig::RollsRig r;
    Tables table;
    table.id = "T1";
    table.payout_whole = c.wholeUnits;
    // The row takes its units from the hub's current table, so this must be set before the row is
    // filled.
    r.rig.ui->CurrentTableDetail = table;
    auto *palette = r.rig.ui->gameObject()->AddComponent<spriteEdit>();
    // Any name other than red, green or point ends up as white, so a misspelt name in a case would
    // quietly test for white.
    const auto colour = [palette](const std::string &name) {
      return name == "red" ? palette->redColor
             : name == "green" ? palette->greenColor
             : name == "point" ? palette->PointColor
                               : palette->whiteColor;
    };
    auto *object = platform::ui::CreateUIObject(r.world.scene(), "Row");
    auto *row = object->AddComponent<RollsTab_UI_SetUp>();
    const auto text = [object](const char *name) {
      return platform::ui::CreateUIObject(name, object)->AddComponent<platform::ui::Text>();
    };
    const auto image = [object](const char *name) {
      return platform::ui::CreateUIObject(name, object)->AddComponent<platform::ui::Image>();
    };
    row->_shooter = text("s");
    row->_roll = text("r");
    row->_diceNumber = text("total");
    row->_resultTxt = text("result");
    row->_dice1 = image("d1");
    row->_dice2 = image("d2");
    row->_pointImg = image("point");
    row->_pointImgBackground = image("pointBack");
    row->_Background_Row_Rolls = image("back");

    row->Set_Table_UI(c.roll, 3, 0);
    EXPECT_EQ(row->_resultTxt->text, c.result) << c.name;
    // An empty result has no visible colour, so none is required.
    if (*c.result != '\0') {
      EXPECT_EQ(row->_resultTxt->color, c.resultGreen ? palette->greenColor : palette->redColor) << c.name;
    }
    EXPECT_EQ(row->_diceNumber->text, std::to_string(c.roll.dice_one + c.roll.dice_two)) << c.name;
    EXPECT_EQ(row->_diceNumber->color, colour(c.totalColour)) << c.name;
    EXPECT_EQ(row->_roll->text, "r" + std::to_string(c.roll.roll_number)) << c.name;
    EXPECT_EQ(row->_shooter->text, "s" + std::to_string(c.roll.shooter_number)) << c.name;
    EXPECT_EQ(row->_dice1->sprite, palette->Red_Dices[c.roll.dice_one - 1]) << c.name;
    EXPECT_EQ(row->_dice2->sprite, palette->Red_Dices[c.roll.dice_two - 1]) << c.name;
    // The mark and its background change together: white on green with the puck on, black on white
    // with it off.
    EXPECT_EQ(row->_pointImg->color, c.pointOn ? palette->whiteColor : palette->blackColor) << c.name;
    EXPECT_EQ(row->_pointImgBackground->color, c.pointOn ? palette->greenColor : palette->whiteColor) << c.name;
    // The index passed in is 3, and odd rows take the first background colour.
    EXPECT_EQ(row->_Background_Row_Rolls->color, row->Background_Color_1) << c.name << ": an odd index";
  }
}

} // namespace
