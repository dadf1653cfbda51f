// The chat's bubbles: the word wrap and the tip label as tables of cases, the texts of other players
// made safe, and the bubbles of the Chat tab the app builds: reuse past the limit, one colour per
// sender, the unread marks, the sizing one frame late, and a snapshot of the tab.

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/render/InputEvent.h"
#include "platform/ui/CanvasUpdate.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "session/TSocketManager.h"
#include "social/ChatText.h"
#include "social/InGame_Chat_MessageUI.h"
#include "social/InGame_Chat_SpecialMessageUI.h"
#include "table/HeaderWorld.h"

namespace {

using table_world::TableWorld;
// The first tests call the chat_text functions directly, with no scene, and compare exact strings.
// The ChatTab tests then sit "ann" at a built table and show lines through the chat controller.
// Her own lines and all tips, whoever gave them, go to MessagesUIUser, while the lines of others
// go to MessagesUIOthers, so a test picks its list by the kind of bubble. Bubbles take their size
// in later frames, so checks of heights and positions run the world first.
const std::string kLinkOpen = "<color=#FFABFF>", kLinkClose = "</color>";

struct WrapCase {
  const char *name;
  std::string text;
  std::string wrapped;
};

// A row holds 29 characters, and a break is written as a blank and a newline. Twenty letters, a
// blank and nine more make 30, so the second word moves down. A word of 30 is cut after its 29th
// letter.
TEST(ChatWrap, RowsOfTwentyNineCharacters) {
  const std::string a29(29, 'a'), link = "http://vel.ex/t/42";
  // The link has 44 characters, so it falls into pieces of 29 and 15.
  const std::string longLink = "https://velmora.example/" + std::string(20, 'x');
  // Each piece of a cut link gets its own pair of colour tags, so no tag spans a row break. Blanks
  // at the ends are dropped, but a double blank inside is kept. For typed markup it is enough to
  // wrap the "<" in noparse, since no tag can begin without it.
  const WrapCase cases[] = {
      {"a long word", std::string(30, 'a'), a29 + " \na"},
      {"a word that fills its row", "ok " + a29, "ok \n" + a29},
      {"words up to the row", "abcd efgh", "abcd efgh"},
      {"the next word wraps", std::string(20, 'b') + " " + std::string(9, 'c'),
       std::string(20, 'b') + " \n" + std::string(9, 'c')},
      {"a link in the middle", "see " + link + " now", "see " + kLinkOpen + link + kLinkClose + " now"},
      {"a link inside a word", "(ftp://x.y/z)", kLinkOpen + "(ftp://x.y/z)" + kLinkClose},
      {"a long link piece by piece", longLink,
       kLinkOpen + longLink.substr(0, 29) + kLinkClose + " \n" + kLinkOpen + longLink.substr(29) +
           kLinkClose},
      {"two blanks keep the empty word", "hi  there", "hi  there"},
      {"blanks at the ends", "  hi  ", "hi"},
      {"markup shows as typed", "<b>hi</b>", "<noparse><</noparse>b>hi<noparse><</noparse>/b>"},
      {"not a link", "http:// ftp:/x https://.x", "http:// ftp:/x https://.x"},
      {"empty", "", ""},
  };
  for (const WrapCase &c : cases)
    EXPECT_EQ(chat_text::SpamProof(c.text, 29), c.wrapped) << c.name;
}

TEST(ChatWrap, CountsCharactersAndCutsNoneInTwo) {
  // 30 two-byte letters: one row of 29 and one of 1, each letter whole.
  std::string word;
  // Each letter takes two bytes in UTF-8, so the 30 letters are 60 bytes.
  for (int i = 0; i < 30; ++i)
    word += "\xC3\xA9";
  const std::string wrapped = chat_text::SpamProof(word, 29);
  // The first row ends after 58 bytes, which is 29 letters of two bytes. Counting bytes would
  // break the row at byte 29, in the middle of a letter.
  EXPECT_EQ(wrapped, word.substr(0, 58) + " \n" + word.substr(58));
  // The last piece of a long link counts its visible letters, not its colour tags, so a short word
  // still fits after it.
  const std::string link = "https://velmora.example/" + std::string(20, 'x');
  // The last piece shows 15 letters, so a blank and "ok" bring the row to 18 of 29. With its tags
  // counted, 15 for the opening and 8 for the closing one, the piece would already be 38 long and
  // the word would wrap.
  EXPECT_EQ(chat_text::SpamProof(link + " ok", 29), kLinkOpen + link.substr(0, 29) + kLinkClose + " \n" +
                                                        kLinkOpen + link.substr(29) + kLinkClose + " ok");
}

TEST(ChatText, OtherPlayersTextIsBoundedAndOnOneLine) {
  // Newline, tab, carriage return and the delete character each become a blank. The literal is
  // split after \x7f because a hex escape takes all the hex digits that follow, and the "e" would
  // be read as one of them.
  EXPECT_EQ(chat_text::Clean("a\nb\tc\rd\x7f"
                             "e",
                             256),
            "a b c d e");
  EXPECT_EQ(chat_text::Length(chat_text::Clean(std::string(10000, 'x'), chat_text::kMaxLine)), 256);
  std::string names;
  for (int i = 0; i < 40; ++i)
    names += "\xE2\x82\xAC"; // three bytes each
  // The name limit counts characters too: 96 bytes are 32 signs of three bytes, and the cut falls
  // between two of them.
  EXPECT_EQ(chat_text::Clean(names, chat_text::kMaxName), names.substr(0, 96));
  // A text shorter than the limit comes back unchanged, without padding.
  EXPECT_EQ(chat_text::Cut("abc", 5), "abc");
}

TEST(ChatTipLabel, PadsTheTipperToFillTheRowAndCutsLongNames) {
  struct Case {
    std::string tipper;
    int coins;
    std::string label;
  };
  // The amount, the name and its padding together make 30 characters: "150cc" with 3 + 22, "5cc"
  // with 12 + 15, "20cc" with 4 + 22. A name of 20 letters is cut to 12. An escaped "<" counts as
  // the one character that is seen, not as the length of its tags.
  const Case cases[] = {
      {"ann", 150, "<b>150cc from ann" + std::string(22, ' ') + " </b>"},
      {"annie", 150, "<b>150cc from annie" + std::string(20, ' ') + " </b>"},
      {"abcdefghijklmnopqrst", 5, "<b>5cc from abcdefghijkl" + std::string(15, ' ') + " </b>"},
      {"<i>x", 20, "<b>20cc from <noparse><</noparse>i>x" + std::string(22, ' ') + " </b>"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(chat_text::TipLabel(c.tipper, c.coins, 29), c.label) << c.tipper;
  // The padded name of a 5-letter tipper beside "150cc" is 25 characters.
  const std::string label = chat_text::TipLabel("annie", 150, 29);
  // The opening tag, the amount and " from " take 14 characters, and the last blank with the
  // closing tag takes 5; what lies between is the name with its padding.
  EXPECT_EQ(label.substr(14, label.size() - 14 - 5).size(), 25u);
}

// The Chat tab of a group table that "boss" runs, seen by "ann"; the chat is connected.
class ChatTab : public ::testing::Test {
protected:
  // The player's name is set before she is seated, as the chat tells own lines from others' by it.
  // The connected state is written by hand, and CheckSimpleChatState makes the chat take it up.
  void SetUp() override {
    header_world::UseBuiltHeader(w);
    TSocketManager::ins->PlayerDetailObj->screen_name = "ann";
    Tables record = header_world::GroupRecord(false);
    record.AdminName = "boss";
    w.SitGroup(record, table_world::Answer({{"success", true}, {"connected_players", {"boss", "cy"}}}),
               false);
    chat = w.hub()->GameChat;
    chat->ChatSimState = ChatSimpleState::Connected;
    chat->CheckSimpleChatState();
    w.world.Frames(2);
  }
  void OpenChat() { w.hub()->VerticalBar->ChangeSubTab(GameMenu_VerticalBar::CHATINDEX, false); }
  void OpenRolls() { w.hub()->VerticalBar->ChangeSubTab(GameMenu_VerticalBar::ROLLINDEX, false); }
  // True when the badge and its outline are both on, so a false result can mean that either one is
  // off.
  bool Marked() const { return chat->_chatState->activeSelf() && chat->_chatOutline->activeSelf(); }

  TableWorld w;
  InGame_Chat_Controller *chat = nullptr;
};

TEST_F(ChatTab, PastFiveHundredTheOldestBubbleMovesToTheBottom) {
  OpenChat();
  // The limit is passed only with the 501st line, so all of these get bubbles of their own and the
  // list grows to 501.
  for (int i = 1; i <= 501; ++i)
    chat->ShowChatMessage("ann", "line " + std::to_string(i));
  ASSERT_EQ(chat->MessagesUIUser.size(), 501u);
  InGame_Chat_MessageUI *first = chat->MessagesUIUser.front();
  chat->ShowChatMessage("ann", "line 502");
  EXPECT_EQ(chat->MessagesUIUser.size(), 501u);
  EXPECT_EQ(chat->MessagesUIUser.back(), first);
  EXPECT_EQ(first->message->text, "line 502");
  EXPECT_EQ(first->gameObject()->GetSiblingIndex(),
            static_cast<int>(chat->messageHolder->children().size()) - 1);
  // A tip at the limit takes a tip bubble, never a plain one, and a line a plain one.
  chat->ShowTipMessage("cy", "thanks", 150);
  chat->ShowTipMessage("cy", "again", 150);
  ASSERT_EQ(chat->MessagesUIUser.size(), 501u);
  EXPECT_NE(dynamic_cast<InGame_Chat_SpecialMessageUI *>(chat->MessagesUIUser.back()), nullptr);
  // The second tip's bubble is remembered. A plain line comes in between and takes a plain bubble,
  // and the third tip must then return in this same one.
  InGame_Chat_MessageUI *tip = chat->MessagesUIUser.back();
  chat->ShowChatMessage("ann", "plain again");
  EXPECT_EQ(dynamic_cast<InGame_Chat_SpecialMessageUI *>(chat->MessagesUIUser.back()), nullptr);
  chat->ShowTipMessage("cy", "third", 150);
  EXPECT_EQ(chat->MessagesUIUser.back(), tip);
  EXPECT_EQ(tip->message->text, "third");
}

TEST_F(ChatTab, EachSenderKeepsTheColourDrawnForHim) {
  auto source = std::make_unique<platform::ScriptedRandom>();
  auto *script = source.get();
  // Two draws are queued for three messages. The second line from "cy" must reuse his first
  // colour, which the empty queue and the repeated index 2 both show.
  script->QueueInt(2);
  script->QueueInt(5);
  platform::Random::SetSource(std::move(source));
  chat->ShowChatMessage("cy", "one");
  chat->ShowChatMessage("dee", "two");
  chat->ShowChatMessage("cy", "three");
  // Ownership of the source has passed to Random and script is a borrowed pointer, so it is read
  // before the source is replaced. The reset comes ahead of the ASSERT, so a failure there cannot
  // leave the script in place for other tests.
  EXPECT_EQ(script->PendingInts(), 0u);
  platform::Random::SetSource(nullptr);
  ASSERT_EQ(chat->MessagesUIOthers.size(), 3u);
  EXPECT_EQ(chat->MessagesUIOthers[0]->username->color, chat->SimpleChat_UserColors[2]);
  EXPECT_EQ(chat->MessagesUIOthers[1]->username->color, chat->SimpleChat_UserColors[5]);
  EXPECT_EQ(chat->MessagesUIOthers[2]->username->color, chat->SimpleChat_UserColors[2]);
}

TEST_F(ChatTab, TheBadgeCountsOtherPlayersLinesOnlyWhileTheTabIsClosed) {
  // With another tab in front, her own line does not count and the two lines from "cy" do. Opening
  // the chat sets the count back to 0 and hides the badge, and a line that arrives while the tab
  // is open leaves both alone.
  OpenRolls();
  chat->ShowChatMessage("ann", "mine");
  EXPECT_EQ(chat->newMessages, 0);
  EXPECT_FALSE(Marked());
  chat->ShowChatMessage("cy", "hello");
  chat->ShowChatMessage("cy", "again");
  EXPECT_EQ(chat->newMessages, 2);
  EXPECT_TRUE(Marked());
  OpenChat();
  EXPECT_EQ(chat->newMessages, 0);
  EXPECT_FALSE(chat->_chatState->activeSelf());
  chat->ShowChatMessage("cy", "seen");
  EXPECT_EQ(chat->newMessages, 0);
  EXPECT_FALSE(chat->_chatState->activeSelf());
}

// The check is made on the text as it is displayed: the tags must appear as typed characters. The
// newline in the message has become a blank, so a sender cannot force extra rows.
TEST_F(ChatTab, NamesAndLinesOfOthersNeverBecomeMarkup) {
  OpenChat();
  chat->ShowChatMessage("<color=red>cy", "<size=500><b>hi\nthere");
  InGame_Chat_MessageUI *bubble = chat->MessagesUIOthers.back();
  EXPECT_EQ(platform::ui::ToPlainText(bubble->username->text), "<color=red>cy");
  EXPECT_EQ(platform::ui::ToPlainText(bubble->message->text), "<size=500><b>hi there");
}

TEST_F(ChatTab, ABubbleTakesItsTextsHeightOneFrameAfterItIsFilled) {
  OpenChat();
  w.world.Frames(1);
  chat->ShowChatMessage("cy", "a line long enough to take two rows of the bubble");
  InGame_Chat_MessageUI *bubble = chat->MessagesUIOthers.back();
  // The height is taken before any frame has run, to show that the bubble still has its old size
  // right after being filled.
  const float before = bubble->_rectSize->sizeDelta().y;
  w.world.Frame();
  const float height = bubble->messageRect->rect().height;
  // At 49 characters the line does not fit in one row of 29, so the bubble has to grow past 40.
  EXPECT_GT(height, 40.0f);
  EXPECT_NE(before, height);
  EXPECT_FLOAT_EQ(bubble->_rectSize->sizeDelta().y, height);
  EXPECT_FLOAT_EQ(bubble->SizeDeltay, height);
  EXPECT_FLOAT_EQ(bubble->SizeDeltaX, platform::ui::RectOf(chat->messageHolder->parent())->rect().width);
  EXPECT_TRUE(chat->contentFitter->enabled());

  // The tip's label is measured again 0.3 s later.
  chat->ShowTipMessage("cy", "for the dealer", 150);
  auto *tip = dynamic_cast<InGame_Chat_SpecialMessageUI *>(chat->MessagesUIUser.back());
  ASSERT_NE(tip, nullptr);
  w.world.Frame();
  // The size is spoilt on purpose, so the later measuring can be seen. After 0.26 s it is still 1;
  // the next 0.04 s reach the 0.3 s mark, and the height matches the text again.
  tip->_rectSize->set_sizeDelta({1, 1});
  w.world.RunFor(0.26);
  EXPECT_FLOAT_EQ(tip->_rectSize->sizeDelta().y, 1.0f);
  w.world.RunFor(0.04);
  EXPECT_FLOAT_EQ(tip->_rectSize->sizeDelta().y, tip->messageRect->rect().height);
}

TEST_F(ChatTab, TipBubblesTakeTheColourPairOfTheirAmount) {
  OpenChat();
  struct Case {
    int coins;
    // Pointers to members let a row name the colour field it expects; the value is then read from
    // the bubble under test.
    platform::ui::Color InGame_Chat_SpecialMessageUI::*back;
    platform::ui::Color InGame_Chat_SpecialMessageUI::*label;
  };
  using S = InGame_Chat_SpecialMessageUI;
  // The rows sit on both sides of each bound: 299 takes the first pair, 300 to 599 the second, and
  // 600 and above the third.
  const Case cases[] = {{299, &S::bc_Cc_Under300, &S::msg_CC_Under300},
                        {300, &S::bc_Cc_Under1000, &S::msg_CC_Under1000},
                        {599, &S::bc_Cc_Under1000, &S::msg_CC_Under1000},
                        {600, &S::bc_Cc_Over1000, &S::msg_CC_Over1000}};
  for (const Case &c : cases) {
    chat->ShowTipMessage("cy", "tip", c.coins);
    auto *tip = dynamic_cast<S *>(chat->MessagesUIUser.back());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->messageHolder->color, tip->*c.back) << c.coins;
    EXPECT_EQ(tip->username->color, tip->*c.label) << c.coins;
    // The title names the table's admin, who receives the tip, and not the player who gave it.
    EXPECT_EQ(tip->txt_Title->text, "New tip for boss");
  }
}

TEST_F(ChatTab, ReturnSendsTheTypedLineWhichTheFieldBoundsTo256Characters) {
  OpenChat();
  w.world.Frames(15); // the cover over the list while the tab opens goes
  using K = platform::render::InputEvent;
  // The click gives the field the focus, which the text typed next depends on.
  w.Click(platform::ui::RectOf(chat->messageInput->gameObject())->WorldRect().center());
  EXPECT_TRUE(chat->messageInput->isFocused());
  K typed;
  typed.kind = K::TextInput;
  typed.text = std::string(300, 'y');
  w.events->Queue(typed);
  w.world.Frame();
  // Of the 300 characters typed, the field keeps 256, so the bound already holds before anything
  // is sent.
  EXPECT_EQ(chat->messageInput->text(), std::string(256, 'y'));
  EXPECT_TRUE(chat->isTypyingChat());
  K key;
  key.kind = K::KeyDown;
  // Return is queued as a press and a release. Sending empties the field and ends the typing
  // state, which the last two checks confirm.
  key.key = '\r';
  w.events->Queue(key);
  key.kind = K::KeyUp;
  w.events->Queue(key);
  w.world.Frames(2);
  ASSERT_EQ(chat->MessagesUIUser.size(), 1u);
  // The 256 letters wrap into eight rows of 29, which is 232, and a last row of 24.
  EXPECT_EQ(platform::ui::ToPlainText(chat->MessagesUIUser[0]->message->text),
            std::string(29, 'y') + " \n" + std::string(29, 'y') + " \n" + std::string(29, 'y') + " \n" +
                std::string(29, 'y') + " \n" + std::string(29, 'y') + " \n" + std::string(29, 'y') + " \n" +
                std::string(29, 'y') + " \n" + std::string(29, 'y') + " \n" + std::string(24, 'y'));
  EXPECT_TRUE(chat->messageInput->text().empty());
  EXPECT_FALSE(chat->isTypyingChat());
}

TEST_F(ChatTab, Snapshot) {
  OpenChat();
  chat->ShowChatMessage("cy", "evening all, who is rolling?");
  chat->ShowChatMessage("ann", "me, one more pass line and then I am done");
  chat->ShowChatMessage("dee", "rules are at https://velmora.example/rules/craps-basics worth a read");
  chat->ShowTipMessage("ann", "for the stickman", 150);
  chat->ShowChatMessage("cy", "nice one ann");
  chat->ShowTipMessage("cy", "good luck", 650);
  chat->ShowChatMessage("ann", "thanks!");
  // A full row of a wide letter gives the widest line a bubble has to hold.
  chat->ShowChatMessage("ann", std::string(29, 'W'));
  chat->ShowChatMessage("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "a long name");
  w.world.RunFor(0.3); // the cover over the list while the tab opens goes
  // The layout is brought up to date by hand, so the rectangles read below match what will be
  // drawn.
  platform::ui::UpdateCanvases(w.world.scene());
  // Every bubble stays inside the list, own lines at its right edge, others' at its left.
  const auto list = platform::ui::RectOf(chat->messageHolder->parent())->WorldRect();
  // Half a pixel of play allows for rounding. One edge must meet the side of the list, and the
  // opposite edge must stay inside it, so a bubble that is too wide fails as well.
  for (InGame_Chat_MessageUI *bubble : chat->MessagesUIOthers) {
    const auto r = bubble->messageRect->WorldRect();
    EXPECT_NEAR(r.x, list.x, 0.5f);
    EXPECT_LE(r.x + r.width, list.x + list.width + 0.5f);
  }
  for (InGame_Chat_MessageUI *bubble : chat->MessagesUIUser) {
    const auto r = bubble->messageRect->WorldRect();
    EXPECT_NEAR(r.x + r.width, list.x + list.width, 0.5f);
    EXPECT_GE(r.x, list.x - 0.5f);
  }
  // The pictures are written for a person to look at. The test checks that writing them succeeds
  // and compares no pixels.
  auto frame = w.Draw(1920, 1080);
  ASSERT_TRUE(frame->WritePng("chat_tab.png"));
  // The side band at twice its size, to read the bubbles.
  platform::render::FrameBuffer band(520, 1800);
  cairo_t *cr = band.context();
  cairo_scale(cr, 2, 2);
  // The scale is set first, so the offsets count in pixels of the frame. They bring the point
  // 1670, 90 to the band's corner, and at twice the size the 520 by 1800 band shows 260 by 900
  // pixels from there.
  cairo_set_source_surface(cr, cairo_get_target(frame->context()), -1670, -90);
  cairo_paint(cr);
  ASSERT_TRUE(band.WritePng("chat_tab_band.png"));
}

} // namespace
