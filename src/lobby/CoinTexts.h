#pragma once
// Reading the credit-coin service's replies: the sign-in token, the receipt's product, platform and
// date, and the title of a transfer's message.

#include <optional>
#include <string>
#include <string_view>

namespace coins {

// The `token` member of a sign-in reply; nothing when the reply is not an object holding a string token.
std::optional<std::string> ReadCoinToken(std::string_view reply);
// A whole number of coins typed or sent as text: digits only (blanks around allowed); nothing otherwise.
std::optional<long long> ReadWholeCoins(std::string_view text);
// The whole number before the first blank of a product text; 0 when there is none.
int ExtractQuantity(const std::string &product);
// The product text without its leading quantity and the blank after it; other occurrences stay.
std::string ProductWithoutQuantity(const std::string &product);
// "Apple" for "iOS", "Google" for "Android", otherwise "Velmora Website".
std::string ExtractFrom(const std::string &platform);
// "yyyy-MM-dd hh:mmtt" on a 12-hour clock; the text as it came when it is not a date and time.
std::string ReceiptDate(const std::string &purchaseDate);
// "MESSAGE FROM <from>" when the player received it, else "MESSAGE TO <receiver>".
std::string MessageTitle(const std::string &ownName, const std::string &receiver, const std::string &from);

} // namespace coins
