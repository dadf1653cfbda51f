#include "app/DefinitionsScreen.h"

#include "app/TableScreenParts.h"
#include "app/TableScreenWins.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"
#include "ui/ModalBehaviour.h"
#include "ui/ModalContainerBehaviour.h"

namespace velmora::app {

namespace ui = platform::ui;
using namespace table_screen;

namespace {

constexpr float kW = 1240, kH = 860;
constexpr float kListX = 70, kListTop = 130, kListW = kW - 140, kListH = kH - 270;
constexpr float kTextW = kListW - 40, kGap = 18, kFont = 19;
const ui::Color kInset{0.10f, 0.12f, 0.17f, 1};

} // namespace

const std::vector<Definition> &Definitions() {
  static const std::vector<Definition> entries = {
      {"COME-OUT ROLL", "The first roll of a shooter's round, made while the puck is OFF. A 7 or 11 wins the pass "
                        "line, a 2, 3 or 12 (craps) loses it, and any other number becomes the point."},
      {"POINT", "The number 4, 5, 6, 8, 9 or 10 rolled on the come-out (on a crapless table also 2, 3, 11 or 12). "
                "The shooter rolls on until the point comes again (the pass line wins) or a 7 (seven-out)."},
      {"PUCK ON / OFF", "The puck marks the point. OFF: the next roll is a come-out. ON: it sits on the point's box "
                        "and goes OFF again when the point or a 7 is rolled."},
      {"SEVEN-OUT", "A 7 rolled while the puck is ON. The pass line and the come bets on numbers lose, the don't "
                    "bets win, and the dice pass to the next shooter."},
      {"PASS LINE", "Bets with the shooter. Wins even money on a come-out 7 or 11, loses on 2, 3 or 12; once a "
                    "point is set it wins when the point is rolled again and loses on a 7."},
      {"DON'T PASS (BAR 12 OR BAR 2)", "Bets against the shooter. On the come-out it wins even money on 2, 3 and "
                                       "12 except the barred number, which is a push (the 12 or the 2, as the "
                                       "table's rules say), and loses on 7 or 11; after the point it wins on a 7 "
                                       "before the point. Crapless tables have no don't bets."},
      {"ODDS (TAKE / LAY)", "An extra bet behind a line or come bet once it has a point, paid at true odds with no "
                            "house edge. Taking odds (pass, come) pays 2:1 on 4 and 10, 3:2 on 5 and 9, 6:5 on 6 "
                            "and 8; laying odds (don't pass, don't come) pays the reverse: 1:2, 2:3, 5:6. How much "
                            "odds a bet may take is the table's ODDS (\"2x\" or \"3-4-5x\") and MAX ODDS."},
      {"COME AND DON'T COME", "Like the pass line and don't pass, but made while the puck is ON. The next roll is "
                              "the bet's own come-out: on a number the chips travel from the bar to that number's "
                              "box and wait for it or a 7."},
      {"PLACE", "A bet that a number comes before a 7. Pays 9:5 on 4 and 10, 7:5 on 5 and 9, 7:6 on 6 and 8; on "
                "crapless tables the 2, 12, 3 and 11 pay what the box shows (11:2 and 11:4, or 25:5 and 13:5). "
                "The footer's PLACE BETS switch says whether they work; it follows the puck unless locked."},
      {"BUY", "A bet on a number paid at true odds (2:1 on 4 and 10, 3:2 on 5 and 9, 6:5 on 6 and 8) less a 5% "
              "commission: charged with the bet or taken from the win, as the table's rules say. A place stake "
              "that reaches 20 becomes a buy bet."},
      {"LAY", "The opposite of buy: a bet that a 7 comes before the number, paid at true odds (1:2 on 4 and 10, "
              "2:3 on 5 and 9, 5:6 on 6 and 8) less a 5% commission on the win, charged with the bet or taken "
              "from the win."},
      {"FIELD", "A one-roll bet on 2, 3, 4, 9, 10, 11 or 12. Pays even money on 3, 4, 9, 10 and 11; the 2 and the "
                "12 pay double or triple, as the table's rules set them. A 5, 6, 7 or 8 loses."},
      {"HARDWAYS", "A bet that 4, 6, 8 or 10 is rolled as a pair (2-2, 3-3, 4-4, 5-5) before it comes the easy way "
                   "or a 7. Hard 4 and hard 10 pay 7:1, hard 6 and hard 8 pay 9:1."},
      {"ANY SEVEN", "One roll: wins 4:1 on any 7."},
      {"ANY CRAPS", "One roll: wins 7:1 on a 2, 3 or 12."},
      {"2, 3, 11, 12", "One-roll bets on a single total. The 2 and 12 pay the table's hard hop payout, the 3 and 11 "
                       "its easy hop payout (\"to 1\" or \"for 1\", as the table shows)."},
      {"HORN AND HIGH HORN", "One roll on 2, 3, 11 and 12. The horn splits the stake in four, one part on each; "
                             "the winning part is paid as its number, the other parts lose. A high horn splits it in "
                             "five with two parts on the number named (2, 3, 11 or 12)."},
      {"WORLD", "The horn and any seven together, the stake in five: 2, 3, 11 and 12 pay as on the horn, a 7 is a "
                "push, anything else loses."},
      {"3-WAY CRAPS", "One roll on 2, 3 and 12, the stake split in three; the winning third is paid as its "
                      "number, the other two lose."},
      {"C & E", "Craps and eleven, one roll: pays 3:1 on a 2, 3 or 12 and 7:1 on an 11."},
      {"HOPS", "A one-roll bet on one exact pair of dice, opened with the HOPS & PROPS button. A pair (such as 3-3) "
               "pays the table's hard hop payout, two different faces (such as 2-4) its easy hop payout."},
      {"TOWN BETS", "Bets the server settles over the following rolls: DOWN TOWN wins when 2, 3, 4, 5 and 6 are all "
                    "rolled before a 7, UP TOWN when 8, 9, 10, 11 and 12 are, TOWN ALL when all of them are. The "
                    "payouts are in the table's rules; practice tables have no town bets."},
      {"TOWN BONUS", "The header's row of numbers the town-all bet has counted so far this round; each lights "
                     "up when rolled. \"OFF\" at tables without town bets."},
      {"CRAPLESS CRAPS", "A table where 2, 3, 11 and 12 are points like the other numbers: only a 7 wins the "
                         "come-out and nothing loses on it. It has place bets on 2, 3, 11 and 12 and no don't "
                         "pass or don't come."},
      {"SRR", "Seven roll ratio: the table's rolls per 7 rolled."},
      {"SOR", "Seven-out ratio: the table's rolls with the puck ON per seven-out."},
      {"NET", "The player's gain (green, with \"+\") or loss (red) at this table. Click it for the bankroll chart."},
      {"RACK", "The chips left to bet, in whole units: the bankroll less what is on the table."},
  };
  return entries;
}

void BuildDefinitions(TableScreen &, const ModalScene &dialogs) {
  ModalBehaviour *window = GrowDialog(dialogs, "ModalDEFINITIONS", kW, kH);
  platform::GameObject *panel = window != nullptr ? window->ModalContainer.get() : nullptr;
  if (panel == nullptr)
    return;
  if (dialogs.holder != nullptr)
    dialogs.holder->modal_Definition.OKMessage = "Close";

  platform::GameObject *viewport = Place(panel, "Glossary", kListX, kListTop, kListW, kListH);
  viewport->AddComponent<ui::Image>()->color = kInset; // also what the wheel and drags hit
  viewport->AddComponent<ui::RectMask2D>();
  platform::GameObject *content = Place(viewport, "Entries", 0, 0, kListW, 0);

  float y = 20;
  for (const Definition &entry : Definitions()) {
    ui::Text *text = Lettering(content, entry.term, "", 20, y, kTextW, 0, kFont, false, kPrint,
                               ui::TextAnchor::UpperLeft);
    text->text = "<b><color=#FE9700>" + entry.term + "</color></b>\n" + entry.meaning;
    text->wrap = true;
    text->raycastTarget = false;
    const float height = text->preferredHeight();
    ui::RectOf(text->gameObject())->set_sizeDelta({kTextW, height});
    y += height + kGap;
  }
  ui::RectOf(content)->set_sizeDelta({kListW, y + 2});

  auto *scroll = viewport->AddComponent<ui::ScrollRect>();
  scroll->content = ui::RectOf(content);
  scroll->horizontal = false;
  scroll->vertical = true;
  scroll->movementType = ui::ScrollRect::MovementType::Clamped;
  scroll->scrollSensitivity = 60;
}

} // namespace velmora::app
