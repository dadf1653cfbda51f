#pragma once
// Building and reading URLs: path segments and query values are percent-encoded, so that a value
// from a player or a server (a table id, a name) can never change which resource is addressed.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::net {

// Every byte except the unreserved characters (A-Z a-z 0-9 - . _ ~) becomes %XX.
std::string PercentEncode(std::string_view text);

// application/x-www-form-urlencoded: as PercentEncode, with spaces as '+'.
std::string FormEncode(const std::vector<std::pair<std::string, std::string>> &fields);

class UrlBuilder {
public:
  // `base` is used as written (e.g. a REST base address from the settings, "https://host/api/").
  explicit UrlBuilder(std::string base);

  // Appends one path segment, encoded; "." and ".." are encoded too, so they stay names.
  UrlBuilder &Segment(std::string_view segment);
  // Appends a path written by the program (not from outside), as it stands.
  UrlBuilder &Path(std::string_view path);
  UrlBuilder &Query(std::string_view key, std::string_view value);

  std::string str() const;

private:
  std::string path_;
  std::string query_;
};

struct Url {
  std::string scheme; // lower case
  std::string host;   // without the brackets of an IPv6 address
  std::string port;   // empty when not given
  std::string path;   // from the first '/', without the query
  std::string query;  // after '?', without the fragment
};

// Reads "scheme://host[:port][/path][?query][#fragment]"; nullopt when it is not of that form.
std::optional<Url> ParseUrl(std::string_view text);

} // namespace platform::net
