/*
 * Builds request URLs piece by piece and splits received ones into their parts. AppendEncoded is
 * the one encoder behind PercentEncode, FormEncode, Segment and Query, so they share the same
 * unreserved set. UrlBuilder keeps path and query in two strings, so Query may be called before or
 * after Segment and Path; str() joins them. ParseUrl peels the text from the outside in and gives
 * nullopt at the first part that does not fit.
 */
#include "platform/net/UrlBuilder.h"

#include <cctype>

namespace platform::net {
namespace {

bool Unreserved(unsigned char c) {
  return std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~';
}

void AppendEncoded(std::string &out, std::string_view text, bool space_as_plus) {
  static const char kHex[] = "0123456789ABCDEF";
  for (unsigned char c : text) {
    // The test for ASCII comes first because isalnum may accept high bytes in some locales; those
    // must become %XX, as the UTF-8 bytes C3 A9 give "%C3%A9".
    if (c < 0x80 && Unreserved(c)) {
      out.push_back(static_cast<char>(c));
    } else if (c == ' ' && space_as_plus) {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
}

} // namespace

std::string PercentEncode(std::string_view text) {
  std::string out;
  AppendEncoded(out, text, false);
  return out;
}

std::string FormEncode(const std::vector<std::pair<std::string, std::string>> &fields) {
  std::string out;
  for (const auto &[key, value] : fields) {
    if (!out.empty())
      out.push_back('&');
    AppendEncoded(out, key, true);
    out.push_back('=');
    AppendEncoded(out, value, true);
  }
  return out;
}

UrlBuilder::UrlBuilder(std::string base) : path_(std::move(base)) {}

UrlBuilder &UrlBuilder::Segment(std::string_view segment) {
  if (!path_.empty() && path_.back() != '/')
    path_.push_back('/');
  // Dot segments would be removed by the client or the server and climb the path.
  if (segment == ".")
    path_ += "%2E";
  else if (segment == "..")
    path_ += "%2E%2E";
  else
    AppendEncoded(path_, segment, false);
  return *this;
}

UrlBuilder &UrlBuilder::Path(std::string_view path) {
  path_ += path;
  return *this;
}

UrlBuilder &UrlBuilder::Query(std::string_view key, std::string_view value) {
  // The first pair brings the '?', which str() drops again when the base already has a query.
  query_.push_back(query_.empty() ? '?' : '&');
  AppendEncoded(query_, key, false);
  query_.push_back('=');
  AppendEncoded(query_, value, false);
  return *this;
}

std::string UrlBuilder::str() const {
  if (query_.empty())
    return path_;
  // A base that already carries a query gets the new values appended to it.
  if (path_.find('?') != std::string::npos)
    return path_ + "&" + query_.substr(1);
  return path_ + query_;
}

std::optional<Url> ParseUrl(std::string_view text) {
  Url url;
  const auto colon = text.find("://");
  if (colon == std::string_view::npos || colon == 0)
    return std::nullopt;
  for (char c : text.substr(0, colon)) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '+' && c != '-' && c != '.')
      return std::nullopt;
    url.scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  std::string_view rest = text.substr(colon + 3);
  if (auto hash = rest.find('#'); hash != std::string_view::npos)
    rest = rest.substr(0, hash);
  const auto path_start = rest.find_first_of("/?");
  std::string_view authority = rest.substr(0, path_start);
  // substr(npos) would throw, so an address without path and query gets an empty tail instead.
  std::string_view tail = path_start == std::string_view::npos ? std::string_view() : rest.substr(path_start);
  if (authority.find('@') != std::string_view::npos)
    return std::nullopt; // user information has no place in our addresses
  if (!authority.empty() && authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos)
      return std::nullopt;
    // For "[::1]:8080" close is 4, so the host is "::1" and after is ":8080".
    url.host = std::string(authority.substr(1, close - 1));
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':')
        return std::nullopt;
      url.port = std::string(after.substr(1));
    }
  } else {
    const auto c = authority.rfind(':');
    url.host = std::string(authority.substr(0, c));
    if (c != std::string_view::npos)
      url.port = std::string(authority.substr(c + 1));
  }
  if (url.host.empty())
    return std::nullopt;
  for (char c : url.port)
    if (c < '0' || c > '9')
      return std::nullopt;
  // Digits are already checked and the length is tested first, so stoi sees at most 99999 and
  // cannot throw. "host:" passes with an empty port.
  if (!url.port.empty() && (url.port.size() > 5 || std::stoi(url.port) > 65535 || std::stoi(url.port) == 0))
    return std::nullopt;
  const auto q = tail.find('?');
  url.path = std::string(tail.substr(0, q));
  if (q != std::string_view::npos)
    url.query = std::string(tail.substr(q + 1));
  return url;
}

} // namespace platform::net
