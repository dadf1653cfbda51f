/*
 * Two plain holders of text and image pointers with no logic of their own; whoever sets up the
 * table fills in the contents.
 */
#pragma once
// The printed rules of the roll-detail history's small layout: the table set-up writes the table's
// payouts into them.

#include "history/InGame_DisplayHistory_Bets.h"
#include "history/InGame_DisplayHistory_Leaderboard.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Each pointer starts null, so a writer must check it before use. The component doesn't delete
// what they point to.
class InGame_DisplayHistory_TableRules : public platform::Component {
public:
  platform::ui::Text *txtDownTown = nullptr;
  platform::ui::Text *txtAllTown = nullptr;
  platform::ui::Text *txtUpTown = nullptr;
  // The field's 2 and 12 have separate texts, so each can show its own payout.
  platform::ui::Text *txtFieldTwo = nullptr;
  platform::ui::Text *txtFieldTwelve = nullptr;
  platform::ui::Text *txtHardWays4 = nullptr;
  platform::ui::Text *txtHardWays10 = nullptr;
  platform::ui::Text *txtHardWays8 = nullptr;
  platform::ui::Text *txtHardWays6 = nullptr;
  platform::ui::Text *txtSeven1 = nullptr;
  platform::ui::Text *txtSeven2 = nullptr;
  platform::ui::Text *txtCraps2 = nullptr;
  platform::ui::Text *txtCraps12 = nullptr;
  platform::ui::Text *txtCraps3 = nullptr;
  platform::ui::Text *txtCraps11 = nullptr;
  platform::ui::Text *txtAnyCraps1 = nullptr;
  platform::ui::Text *txtAnyCraps2 = nullptr;
  // These two are images, not payout texts, so they take a sprite.
  platform::ui::Image *ComeBarDice = nullptr;
  platform::ui::Image *DcBarDice = nullptr;
};

// The crapless layout's payouts of 2, 3, 11 and 12 in the history view.
class InGame_DisplayHistory_CraplessTableInfo : public platform::Component {
public:
  // In crapless craps these four numbers can become points, so each needs a payout of its own.
  platform::ui::Text *payout2 = nullptr;
  platform::ui::Text *payout3 = nullptr;
  platform::ui::Text *payout11 = nullptr;
  platform::ui::Text *payout12 = nullptr;
};
