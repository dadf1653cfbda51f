// Reading the credit-coin service's replies.

#include <gtest/gtest.h>

#include "lobby/CoinTexts.h"

namespace {

// These tests pin down the pure text functions behind the wallet and the receipt: each takes text
// and returns a value, with no scene or network. Unreadable tokens and amounts give nullopt, while
// receipt texts that do not fit the expected form are shown unchanged.
TEST(CoinTexts, TheTokenIsTheReplysTokenMember) {
  EXPECT_EQ(coins::ReadCoinToken(R"({"token":"abc.def"})"), "abc.def");
  // Spacing and other members do not change what is read, nor does an escaped character.
  EXPECT_EQ(coins::ReadCoinToken(R"({ "expires": 60,  "token" : "a\"b" })"), "a\"b");
  for (const char *bad : {"", "not json", R"({"token":5})", R"(["token"])", R"({"tok":"x"})"})
    EXPECT_EQ(coins::ReadCoinToken(bad), std::nullopt) << bad;
}

TEST(CoinTexts, WholeCoinsAreDigitsOnly) {
  EXPECT_EQ(coins::ReadWholeCoins(" 100 "), 100);
  EXPECT_EQ(coins::ReadWholeCoins("0"), 0);
  // Signs, fractions and exponents are refused, and the thirteen nines are too large for a 32-bit
  // int, so they are refused instead of wrapping.
  for (const char *bad : {"", " ", "-5", "1.5", "1e3", "12a", "9999999999999"})
    EXPECT_EQ(coins::ReadWholeCoins(bad), std::nullopt) << bad;
}

TEST(CoinTexts, ReceiptProductQuantityAndPlatform) {
  // A quantity needs text after it: "500" alone gives 0 and stays whole, as does a number in
  // mid-text.
  struct Case {
    const char *product;
    int quantity;
    const char *shown;
  } cases[] = {
      {"500 Credit Coins", 500, "Credit Coins"},
      // Only the leading quantity and its blank go.
      {"500 Credit Coins + 500 bonus", 500, "Credit Coins + 500 bonus"},
      {"Credit Coins", 0, "Credit Coins"},
      {"Pack of 200 coins", 0, "Pack of 200 coins"},
      {"", 0, ""},
      {"500", 0, "500"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(coins::ExtractQuantity(c.product), c.quantity) << c.product;
    EXPECT_EQ(coins::ProductWithoutQuantity(c.product), c.shown) << c.product;
  }
  EXPECT_EQ(coins::ExtractFrom("iOS"), "Apple");
  EXPECT_EQ(coins::ExtractFrom("Android"), "Google");
  // The match is case-sensitive, so "android" falls to the website like an empty value.
  EXPECT_EQ(coins::ExtractFrom("android"), "Velmora Website");
  EXPECT_EQ(coins::ExtractFrom(""), "Velmora Website");
}

TEST(CoinTexts, ReceiptDateOnATwelveHourClock) {
  EXPECT_EQ(coins::ReceiptDate("2026-03-05 14:07:09"), "2026-03-05 02:07PM");
  // Hour 0 becomes 12 AM, and the seconds and the Z are dropped without shifting the time.
  EXPECT_EQ(coins::ReceiptDate("2026-03-05T00:30:00.000Z"), "2026-03-05 12:30AM");
  EXPECT_EQ(coins::ReceiptDate("2026-03-05T12:00"), "2026-03-05 12:00PM");
  EXPECT_EQ(coins::ReceiptDate("yesterday"), "yesterday");
  // Month 13 is no date, so the text comes back as it was.
  EXPECT_EQ(coins::ReceiptDate("2026-13-05 10:00"), "2026-13-05 10:00");
}

TEST(CoinTexts, AMessageIsFromTheSenderWhenThePlayerReceivedIt) {
  // The second name is the receiver and the third the sender; when the receiver is the player, the
  // sender is shown.
  EXPECT_EQ(coins::MessageTitle("ann", "ann", "bob"), "MESSAGE FROM bob");
  EXPECT_EQ(coins::MessageTitle("ann", "bob", "ann"), "MESSAGE TO bob");
  EXPECT_EQ(coins::MessageTitle("ann", "??", "??"), "MESSAGE TO ??");
}

} // namespace
