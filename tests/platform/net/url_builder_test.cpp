/*
 * Pins down how addresses are put together and taken apart: a builder chain adds path pieces,
 * escaped segments and query pairs to a base, FormEncode joins pairs into a form body, and
 * ParseUrl splits an address or yields nothing for a malformed one.
 */
#include <gtest/gtest.h>

#include "platform/net/UrlBuilder.h"

namespace {

using namespace platform::net;

TEST(UrlBuilder, EncodesSegmentsAndQueryValuesSoTheyCannotChangeTheAddress) {
  struct Case {
    const char *segment;
    const char *expected;
  };
  // A segment made only of dots is escaped, while the dot inside a longer one stays as it is.
  const Case cases[] = {
      {"T1", "https://h/api/tables/T1"},
      {"a b/c", "https://h/api/tables/a%20b%2Fc"},
      {"..", "https://h/api/tables/%2E%2E"},
      {".", "https://h/api/tables/%2E"},
      {"x?y#z", "https://h/api/tables/x%3Fy%23z"},
      {"100%", "https://h/api/tables/100%25"},
      {"žeton", "https://h/api/tables/%C5%BEeton"},
      {"a-b_c.d~", "https://h/api/tables/a-b_c.d~"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(UrlBuilder("https://h/api/").Path("tables").Segment(c.segment).str(), c.expected) << c.segment;

  // Path() keeps its slashes and Segment() adds no second one after a trailing slash. The escaped
  // & and = keep the roll value a single parameter.
  EXPECT_EQ(UrlBuilder("https://h/api/")
                .Path("tables/table/")
                .Segment("T 1")
                .Query("roll", "3&latestRoll=True")
                .Query("q", "a b")
                .str(),
            "https://h/api/tables/table/T%201?roll=3%26latestRoll%3DTrue&q=a%20b");
  // The base already has a query, so the pair is joined with & instead of a second question mark.
  EXPECT_EQ(UrlBuilder("https://h/s?compress=1").Query("k", "v").str(), "https://h/s?compress=1&k=v");
}

TEST(UrlBuilder, FormEncodingUsesPlusForSpaces) {
  EXPECT_EQ(FormEncode({{"username", "a b"}, {"password", "&=+%"}, {"e", ""}}),
            "username=a+b&password=%26%3D%2B%25&e=");
}

TEST(ParseUrl, ReadsTheSocketAddressForms) {
  auto u = ParseUrl("http://127.0.0.1:8080/updates/TOKEN/");
  ASSERT_TRUE(u);
  EXPECT_EQ(u->scheme, "http");
  EXPECT_EQ(u->host, "127.0.0.1");
  EXPECT_EQ(u->port, "8080");
  EXPECT_EQ(u->path, "/updates/TOKEN/");
  // The scheme comes back in lower case, the host without brackets, a missing port as an empty
  // string, and the query without the fragment.
  auto v6 = ParseUrl("WSS://[::1]/a?b=c#frag");
  ASSERT_TRUE(v6);
  EXPECT_EQ(v6->scheme, "wss");
  EXPECT_EQ(v6->host, "::1");
  EXPECT_EQ(v6->port, "");
  EXPECT_EQ(v6->path, "/a");
  EXPECT_EQ(v6->query, "b=c");
  for (const char *bad : {"", "host/path", "http://", "http://:80/", "http://h:99999/", "http://h:x/",
                          "http://user:pw@h/", "http://[::1/"})
    EXPECT_FALSE(ParseUrl(bad)) << bad;
}

} // namespace
