// The product site's pages and the domain the player reads, from the setting "sites.product".

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/store/Settings.h"
#include "session/ProductSite.h"

namespace {

TEST(ProductSite, PagesAndDomainComeFromTheSetting) {
  struct Case {
    const char *site;
    const char *page;
    const char *domain;
  };
  const Case cases[] = {
      {"https://velmora.example/", "https://velmora.example/?showlogin", "velmora.example"},
      {"https://velmora.example", "https://velmora.example/?showlogin", "velmora.example"},
      {"https://www.velmora.example/play//", "https://www.velmora.example/play/?showlogin",
       "www.velmora.example"},
      {"http://me@velmora.example:8080/x", "http://me@velmora.example:8080/x/?showlogin", "velmora.example"},
  };
  // The current settings are shared by the whole process, so they are put back at the end; the
  // non-fatal checks in between cannot skip that step.
  const platform::Settings saved = platform::Settings::Current();
  for (const auto &c : cases) {
    platform::Settings::SetCurrent(platform::Settings::FromLayers({{{"sites", {{"product", c.site}}}}}));
    EXPECT_EQ(velmora::session::ProductSitePage("?showlogin"), c.page) << c.site;
    EXPECT_EQ(velmora::session::ProductSiteDomain(), c.domain) << c.site;
  }
  platform::Settings::SetCurrent(saved);
}

} // namespace
