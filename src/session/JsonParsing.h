#pragma once
// The decoder of the server's compact columnar lists (roll history, shooters, roll distribution): a column
// map `m` and one text `v` whose records are separated by "," and whose columns by "|". It rewrites a
// payload into ordinary JSON text, {"<parent>": [ {...}, ... ]}, for the caller's own record reader.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/WireJson.h"

namespace JsonParsing {

// A payload as the decoder reads it.
struct Root {
  velmora::wire::Json m;
  std::string v;
};
VELMORA_WIRE_DECLARE(Root);

class Program {
public:
  Program() = delete;

  static constexpr char DelimiterColumn = '|';

  // The JSON text of the records, "" for a null payload, or nothing when the payload is refused: not an
  // object, without the text `v`, with a column map that is not a list of at least two names (nested
  // maps included), or with a value in a column the map has no name for.
  static std::optional<std::string> ParseJson(std::string_view parentName,
                                              const velmora::wire::Json &payload);

  // The records as JSON objects joined by ",". An empty column leaves its field out (the reader keeps
  // the default) and never shifts the later values; a value is a JSON number only when its text is one,
  // otherwise a JSON string, so server text cannot break the JSON or add keys. The parent name served
  // nested maps, which are refused.
  static std::optional<std::string> ParseRows(std::string_view lastParentName, const velmora::wire::Json &map,
                                              std::string_view records);

  // The columns of one record, empty ones included; "|" inside its bracketed part does not split.
  static std::vector<std::string> ParseColumnsOld(std::string_view record);

  // The text between the record's first "[" and its last "]", or "" when there is no such pair.
  static std::string FindInnerArray(std::string_view record);
};

} // namespace JsonParsing

// A payload as the REST pages carry it inside their replies.
struct RootParsing {
  std::vector<velmora::wire::Json> m;
  std::string v;
};
VELMORA_WIRE_DECLARE(RootParsing);
