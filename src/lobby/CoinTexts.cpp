/*
 * Stateless helpers that turn the service's texts into values and into the wording shown. Input
 * that does not fit gives an empty optional, 0 or the unchanged text, so callers must check for
 * these. The two product functions both split at the first blank and rely on ReadWholeCoins to
 * decide whether a quantity leads.
 */
#include "lobby/CoinTexts.h"

#include <cctype>
#include <cstdio>
#include <regex>

#include <nlohmann/json.hpp>

namespace coins {

std::optional<std::string> ReadCoinToken(std::string_view reply) {
  // With exceptions switched off a malformed reply parses to a discarded value, which fails the
  // object check below.
  const auto parsed = nlohmann::json::parse(reply, nullptr, false);
  if (!parsed.is_object() || !parsed.contains("token") || !parsed["token"].is_string())
    return std::nullopt;
  return parsed["token"].get<std::string>();
}

std::optional<long long> ReadWholeCoins(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  // Twelve digits at most, so the sum below cannot overflow a long long; text of blanks alone is
  // empty by now.
  if (text.empty() || text.size() > 12)
    return std::nullopt;
  long long value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c)))
      return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

int ExtractQuantity(const std::string &product) {
  const auto blank = product.find(' ');
  if (blank == std::string::npos)
    return 0;
  const auto value = ReadWholeCoins(std::string_view(product).substr(0, blank));
  // The limit keeps the cast within an int: "500 coins" gives 500, while a quantity of 2000000000
  // gives 0.
  return value && *value <= 1'000'000'000 ? static_cast<int>(*value) : 0;
}

std::string ProductWithoutQuantity(const std::string &product) {
  // Only the leading quantity goes: a pack named "500 coins, 500 bonus" keeps its second number.
  const auto blank = product.find(' ');
  if (blank == std::string::npos || !ReadWholeCoins(std::string_view(product).substr(0, blank)))
    return product;
  return product.substr(blank + 1);
}

std::string ExtractFrom(const std::string &platform) {
  if (platform == "iOS")
    return "Apple";
  if (platform == "Android")
    return "Google";
  return "Velmora Website";
}

std::string ReceiptDate(const std::string &purchaseDate) {
  // Seconds, fraction and zone are optional and only matched; the hour shown is the one written,
  // not converted to local time.
  static const std::regex form(R"(^\s*(\d{4})-(\d{2})-(\d{2})[T ](\d{2}):(\d{2})(:\d{2}(\.\d+)?)?(Z|[+-]\d{2}:?\d{2})?\s*$)");
  std::smatch m;
  if (!std::regex_match(purchaseDate, m, form))
    return purchaseDate;
  const int month = std::stoi(m[2]), day = std::stoi(m[3]), hour = std::stoi(m[4]), minute = std::stoi(m[5]);
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59)
    return purchaseDate;
  // Hour 0 becomes 12 and 13 becomes 1, so 00:05 reads 12:05AM and 13:07 reads 01:07PM.
  const int twelve = hour % 12 == 0 ? 12 : hour % 12;
  char out[32];
  std::snprintf(out, sizeof out, "%s-%02d-%02d %02d:%02d%s", m[1].str().c_str(), month, day, twelve, minute,
                hour < 12 ? "AM" : "PM");
  return out;
}

std::string MessageTitle(const std::string &ownName, const std::string &receiver, const std::string &from) {
  return ownName == receiver ? "MESSAGE FROM " + from : "MESSAGE TO " + receiver;
}

} // namespace coins
