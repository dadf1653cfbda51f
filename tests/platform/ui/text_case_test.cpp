#include <gtest/gtest.h>

#include "platform/ui/TextCase.h"

namespace {

TEST(TextCase, ScreenNamesMatchInAnyLetterCase) {
  struct Case {
    const char *a;
    const char *b;
    bool equal;
  };
  const Case cases[] = {
      {"ann", "ann", true},
      {"Ann", "aNN", true},
      {"\xC3\x84rger", "\xC3\xA4RGER", true}, // Ärger, äRGER
      {"Stra\xC3\x9F"
       "e",
       "STRASSE", true}, // folding ß gives ss
      {"ann", "anne", false},
      {"ann", "", false},
      {"ann\xFF", "ANN\xFF", false}, // not UTF-8: byte for byte only
      {"ann\xFF", "ann\xFF", true},
  };
  for (const auto &c : cases)
    EXPECT_EQ(platform::ui::EqualIgnoringCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

} // namespace
