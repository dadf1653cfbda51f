/*
 * Tests the decoder that turns a compact payload, with column names in "m" and records in "v",
 * into ordinary JSON text under a parent name. Commas separate records and bars separate columns,
 * so "3|4|6,1|1|0" with three names becomes two objects. The tests pin the exact text, then the
 * payloads that are refused, and finally feed decoded text to a record reader. Three outcomes must
 * stay distinct: no value for a refusal, an empty text for a null payload, and an empty list for a
 * payload without records.
 */
#include "session/JsonParsing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "history/RollHistory.h"

namespace {

using JsonParsing::Program;
using velmora::wire::Json;

// Builds a payload with three column names unless the test supplies others. The names are taken as
// any JSON value, so that malformed maps can be passed too.
Json Payload(const char *v, Json m = Json::array({"dice_one", "dice_two", "puck_number"})) {
  return Json{{"m", std::move(m)}, {"v", v}};
}

struct DecodeCase {
  const char *what;
  const char *v;
  const char *json; // the text ParseJson gives under the parent "rolls"
};

TEST(ColumnarDecoder, RewritesRecordsIntoJsonObjects) {
  // An empty piece between commas is skipped, but "||" is a record whose columns are all empty and
  // gives an object without fields. An empty column is left out, not written as null or 0, so
  // "3||6" still assigns 6 to puck_number. Only text in JSON number grammar stays a number: " 7 "
  // becomes 7, while "01" is quoted. A comma splits records even after a quote, which is why the
  // quoting case yields two; inside brackets it does not.
  const DecodeCase cases[] = {
      {"two records", "3|4|6,1|1|0",
       R"({"rolls": [{ "dice_one": 3,"dice_two": 4,"puck_number": 6 },{ "dice_one": 1,"dice_two": 1,"puck_number": 0 }]})"},
      {"an empty piece between commas is no record", "3|4|6,,1|1|0",
       R"({"rolls": [{ "dice_one": 3,"dice_two": 4,"puck_number": 6 },{ "dice_one": 1,"dice_two": 1,"puck_number": 0 }]})"},
      {"leading and trailing commas", ",3|4|6,",
       R"({"rolls": [{ "dice_one": 3,"dice_two": 4,"puck_number": 6 }]})"},
      {"an empty column keeps its place", "3||6", R"({"rolls": [{ "dice_one": 3,"puck_number": 6 }]})"},
      {"a record whose last column is empty is kept", "3|4|",
       R"({"rolls": [{ "dice_one": 3,"dice_two": 4 }]})"},
      {"a record of empty columns keeps every default", "||", R"({"rolls": [{  }]})"},
      {"fewer columns than names", "5", R"({"rolls": [{ "dice_one": 5 }]})"},
      {"empty text", "", R"({"rolls": []})"},
      {"text and decimals", "R|12.5|-3",
       R"({"rolls": [{ "dice_one": "R","dice_two": 12.5,"puck_number": -3 }]})"},
      {"numbers in JSON grammar only", "01|+5|1e3",
       R"({"rolls": [{ "dice_one": "01","dice_two": "+5","puck_number": 1e3 }]})"},
      {"blanks around a number", " 7 |x y|.5",
       R"({"rolls": [{ "dice_one": 7,"dice_two": "x y","puck_number": ".5" }]})"},
      {"a number too large for a reader is text", "1e999|0|0",
       R"({"rolls": [{ "dice_one": "1e999","dice_two": 0,"puck_number": 0 }]})"},
      {"quotes and backslashes cannot break out of a value", R"(a"b|c\d|"}, "x": 1)",
       R"({"rolls": [{ "dice_one": "a\"b","dice_two": "c\\d","puck_number": "\"}" },{ "dice_one": " \"x\": 1" }]})"},
      {"brackets hold their commas and bars", "[1,2|3]|4|5,6|7|8",
       R"({"rolls": [{ "dice_one": "[1,2|3]","dice_two": 4,"puck_number": 5 },{ "dice_one": 6,"dice_two": 7,"puck_number": 8 }]})"},
      {"a stray closing bracket is text", "]|1|2",
       R"({"rolls": [{ "dice_one": "]","dice_two": 1,"puck_number": 2 }]})"},
  };
  for (const DecodeCase &c : cases) {
    SCOPED_TRACE(c.what);
    const auto text = Program::ParseJson("rolls", Payload(c.v));
    // Fatal, because the optional is dereferenced right after.
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, c.json);
    EXPECT_TRUE(Json::accept(*text)); // always JSON a reader takes
  }
}

// A refusal covers the whole payload: one value without a column name makes the result nullopt,
// with no partial list. In "3||6|7" the empty second column still counts, so 7 is a fourth value
// for three names.
TEST(ColumnarDecoder, RefusesPayloadsItCannotDecodeWithoutLosingOrShiftingData) {
  const struct {
    const char *what;
    Json payload;
  } cases[] = {
      {"a map of one name", Payload("3", Json::array({"dice_one"}))},
      {"an empty map", Payload("", Json::array())},
      {"a nested map", Payload("3|4", Json::array({"dice_one", Json{{"bets", Json::array({"a", "b"})}}}))},
      {"a map that is an object", Payload("3|4", Json{{"dice_one", "dice_two"}})},
      {"a map that is one name", Payload("3|4", "dice_one")},
      {"a map entry that is a number", Payload("3|4", Json::array({"dice_one", 2}))},
      {"no map", Json{{"v", "3|4"}}},
      {"no records text", Json{{"m", Json::array({"a", "b"})}}},
      {"records text that is not text", Json{{"m", Json::array({"a", "b"})}, {"v", 34}}},
      {"a value in a column without a name", Payload("3|4|6|7")},
      {"a value past the names after an empty column", Payload("3||6|7")},
      {"not an object", Json::array({1, 2})},
      {"a text", Json("3|4|6")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Program::ParseJson("rolls", c.payload), std::nullopt);
  }
  // Empty columns beyond the names carry nothing, so nothing is lost by passing over them.
  EXPECT_EQ(Program::ParseJson("rolls", Payload("3|4|6||")),
            std::optional<std::string>(R"({"rolls": [{ "dice_one": 3,"dice_two": 4,"puck_number": 6 }]})"));
}

// Null means there is nothing to decode, which is neither a refusal nor an empty list: the result
// is present but holds no characters.
TEST(ColumnarDecoder, NullPayloadGivesTheEmptyText) {
  EXPECT_EQ(Program::ParseJson("rolls", Json()), std::optional<std::string>(""));
}

// Quotes in the parent or in a column name are escaped like those in values, so the result remains
// parseable whatever the names contain.
TEST(ColumnarDecoder, NamesAndParentAreWrittenAsJsonStrings) {
  const auto text = Program::ParseJson(R"(ro"lls)", Payload("1|2", Json::array({R"(a"b)", "c"})));
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, R"({"ro\"lls": [{ "a\"b": 1,"c": 2 }]})");
}

// Columns are split at bars outside brackets, and empty ones are kept, the last included: "3|4|"
// gives three. FindInnerArray returns what lies between the outer brackets, so "[1|[2]]" gives
// "1|[2]". Without an opening bracket before the closing one it returns an empty string.
TEST(ColumnarDecoder, ColumnsAndInnerArrays) {
  EXPECT_EQ(Program::ParseColumnsOld("3||6"), (std::vector<std::string>{"3", "", "6"}));
  EXPECT_EQ(Program::ParseColumnsOld("3|4|"), (std::vector<std::string>{"3", "4", ""}));
  EXPECT_EQ(Program::ParseColumnsOld("a|[1|2]|b"), (std::vector<std::string>{"a", "[1|2]", "b"}));
  EXPECT_EQ(Program::FindInnerArray("a|[1|[2]]|b"), "1|[2]");
  EXPECT_EQ(Program::FindInnerArray("a]|[b"), "");
  EXPECT_EQ(Program::FindInnerArray("plain"), "");
}

// The reader of the decoded text keeps the defaults of fields whose column was empty.
TEST(ColumnarDecoder, DecodedRollHistoryReadsIntoRolls) {
  // The second record, "1|1||2|6||", leaves puck_number, bankroll_change and color empty. The
  // columns after the gap must still land on shooter_number 2 and roll_number 6.
  const Json payload = {{"m", Json::array({"dice_one", "dice_two", "puck_number", "shooter_number",
                                           "roll_number", "bankroll_change", "color"})},
                        {"v", "3|4|6|2|5|-12.5|RR,1|1||2|6||"}};
  const auto text = Program::ParseJson("rolls", payload);
  ASSERT_TRUE(text.has_value());
  const auto history = velmora::wire::ParseRecord<RollHistory>(*text);
  ASSERT_TRUE(history.has_value());
  ASSERT_EQ(history->rolls.size(), 2u);
  EXPECT_EQ(history->rolls[0].dice_two, 4);
  EXPECT_EQ(history->rolls[0].bankroll_change, -12.5);
  EXPECT_EQ(history->rolls[0].color, "RR");
  EXPECT_EQ(history->rolls[1].puck_number, 0);
  EXPECT_EQ(history->rolls[1].shooter_number, 2);
  EXPECT_EQ(history->rolls[1].roll_number, 6);
  EXPECT_EQ(history->rolls[1].color, "");
}

// JsonParsing::Root keeps "m" as raw JSON, whereas RootParsing reads it into a list and therefore
// rejects a payload whose "m" is a plain text.
TEST(ColumnarDecoder, PayloadRecordsReadBothForms) {
  const auto root = velmora::wire::ReadRecord<JsonParsing::Root>(Payload("1|2"));
  ASSERT_TRUE(root.has_value());
  EXPECT_EQ(root->v, "1|2");
  EXPECT_TRUE(root->m.is_array());
  const auto page = velmora::wire::ReadRecord<RootParsing>(Payload("1|2"));
  ASSERT_TRUE(page.has_value());
  EXPECT_EQ(page->m.size(), 3u);
  EXPECT_FALSE(velmora::wire::ReadRecord<RootParsing>(Json{{"m", "x"}, {"v", ""}}).has_value());
}

} // namespace
