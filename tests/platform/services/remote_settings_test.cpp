/*
 * Checks how settings are fetched over HTTP, cached in a file and replaced by defaults when
 * neither source works. FakeHttpClient plays back a scripted reply per address, and TestWorld
 * moves time and frames along until the fetch completes. A good reply is used and written to the
 * cache; a failed one falls back to the cache of the same environment, then to the defaults passed
 * to the getters. Tests that need a cache create it with FetchOnce and then read it through a new
 * RemoteSettings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "../store/StoreTestSupport.h"
#include "platform/services/RemoteSettings.h"
#include "platform/store/Settings.h"
#include "support/DeepJson.h"
#include "support/FakeHttpClient.h"
#include "support/TestWorld.h"

namespace {

using platform::services::ConfigOrigin;
using platform::services::ConfigResponse;
using platform::services::RemoteSettings;

const char *kEnv = "6f1c2a4e-0b3d-4c5e-8f9a-1b2c3d4e5f60";
const char *kUrl = "https://config.example/settings.json";

std::string FetchUrl(const std::string &env = kEnv) { return std::string(kUrl) + "?environment=" + env; }

class RemoteSettingsTest : public ::testing::Test {
protected:
  RemoteSettings::Options Options(const std::string &env = kEnv) {
    // The cache lies in a temporary directory, and the last value is the timeout in seconds.
    return {kUrl, env, dir / "velmora" / "remote_settings.json", 10};
  }
  // Fetches once and returns the completion.
  ConfigResponse FetchWith(RemoteSettings &rs) {
    std::optional<ConfigResponse> got;
    // The handler writes to a local variable, so it has to be removed before this method returns.
    rs.FetchCompleted.Add(this, [&](const ConfigResponse &r) { got = r; });
    rs.Fetch();
    world.RunUntil([&] { return got.has_value(); }, 60);
    rs.FetchCompleted.Remove(this);
    EXPECT_TRUE(got.has_value());
    // If no completion came, the check above has already failed; an empty response is returned so
    // that the caller can go on.
    return got.value_or(ConfigResponse{});
  }
  // Leaves just the cache file behind, as the RemoteSettings is local. It returns void because
  // ASSERT needs that, and a failure here ends this helper but not the test.
  void FetchOnce(const std::string &body) {
    http.Script(FetchUrl(), FakeHttpClient::Ok(body));
    RemoteSettings rs(http, Options());
    ASSERT_EQ(FetchWith(rs).requestOrigin, ConfigOrigin::Remote);
  }

  TestWorld world;
  FakeHttpClient http;
  store_test::TempDir dir;
};

TEST_F(RemoteSettingsTest, FetchedValuesAreRemoteAndCached) {
  http.Script(FetchUrl(),
              FakeHttpClient::Ok(R"({"Version":"2.1.0","isDev_1.3.16":true,"Count":3,"Rate":0.25})"));
  RemoteSettings rs(http, Options());
  const auto r = FetchWith(rs);
  EXPECT_EQ(r.requestOrigin, ConfigOrigin::Remote);
  EXPECT_EQ(r.error, "");
  ASSERT_EQ(http.requests().size(), 1u);
  EXPECT_EQ(http.last().url, FetchUrl());
  EXPECT_EQ(http.last().timeout_seconds, 10);
  EXPECT_EQ(rs.origin(), ConfigOrigin::Remote);
  EXPECT_EQ(rs.GetString("Version", "2.0.1"), "2.1.0");
  EXPECT_TRUE(rs.GetBool("isDev_1.3.16"));
  EXPECT_EQ(rs.GetInt("Count"), 3);
  EXPECT_EQ(rs.GetDouble("Rate"), 0.25);
  // A whole number can be read as a double, though 1.5 cannot be read as an int in the next test.
  EXPECT_EQ(rs.GetDouble("Count"), 3.0);
  EXPECT_TRUE(std::filesystem::exists(dir / "velmora" / "remote_settings.json"));
  // No temporary file may be left next to the finished cache.
  EXPECT_FALSE(std::filesystem::exists(dir / "velmora" / "remote_settings.json.tmp"));
}

TEST_F(RemoteSettingsTest, TypedKeysOfTheWrongTypeGiveTheirDefaults) {
  http.Script(FetchUrl(),
              FakeHttpClient::Ok(R"({"s":1,"b":"true","i":1.5,"big":4294967296,"d":"0.5","n":null})"));
  RemoteSettings rs(http, Options());
  FetchWith(rs);
  EXPECT_EQ(rs.GetString("s", "def"), "def");
  EXPECT_FALSE(rs.GetBool("b", false));
  EXPECT_EQ(rs.GetInt("i", 7), 7);
  // 4294967296 is 2 to the power of 32; cut down to 32 bits it would be 0, so the default must be
  // returned instead.
  EXPECT_EQ(rs.GetInt("big", 7), 7);
  EXPECT_EQ(rs.GetDouble("d", 2.5), 2.5);
  EXPECT_EQ(rs.GetString("missing", "x"), "x");
  // A key whose value is null still counts as present.
  EXPECT_TRUE(rs.HasKey("n"));
  EXPECT_FALSE(rs.HasKey("missing"));
}

TEST_F(RemoteSettingsTest, FailedFetchFallsBackToTheCacheThenTheDefaults) {
  struct Case {
    const char *name;
    platform::net::HttpResponse reply;
  };
  const Case cases[] = {
      {"unreachable", FakeHttpClient::Unreachable()},
      {"server error", FakeHttpClient::Status(500, "oops")},
      {"not JSON", FakeHttpClient::Ok("<html>")},
      {"not an object", FakeHttpClient::Ok("[1,2]")},
      {"nested 200,000 levels deep", FakeHttpClient::Ok(R"({"Version":)" + DeepJson() + "}")},
  };
  for (const auto &c : cases) {
    // Each case starts without a cache, so the first fetch can fall back to nothing but the
    // defaults.
    std::filesystem::remove_all(dir / "velmora");
    http.Script(FetchUrl(), c.reply);
    {
      RemoteSettings rs(http, Options());
      const auto r = FetchWith(rs);
      EXPECT_EQ(r.requestOrigin, ConfigOrigin::Default) << c.name;
      EXPECT_FALSE(r.error.empty()) << c.name;
      EXPECT_EQ(rs.GetString("Version", "2.0.1"), "2.0.1") << c.name;
    }
    FetchOnce(R"({"Version":"2.1.0"})");
    // FetchOnce has scripted a good reply for the same address, so the failing one has to be set
    // again.
    http.Script(FetchUrl(), c.reply);
    RemoteSettings rs(http, Options());
    const auto r = FetchWith(rs);
    EXPECT_EQ(r.requestOrigin, ConfigOrigin::Cached) << c.name;
    EXPECT_EQ(rs.GetString("Version"), "2.1.0") << c.name;
  }
  // Looks at the last message of the last case, where a cache was there to fall back on.
  EXPECT_NE(world.Log().back().text.find("using the cached values"), std::string::npos);
}

TEST_F(RemoteSettingsTest, ASlowServiceTimesOutToTheCache) {
  FetchOnce(R"({"Version":"2.1.0"})");
  auto options = Options();
  options.url = "https://slow.example/settings.json"; // nothing answers there
  RemoteSettings rs(http, options);
  std::optional<ConfigResponse> got;
  rs.FetchCompleted.Add(this, [&](const ConfigResponse &r) { got = r; });
  rs.Fetch();
  rs.Fetch(); // already under way: no second request
  // One request comes from FetchOnce and one from the two Fetch calls together.
  EXPECT_EQ(http.requests().size(), 2u);
  EXPECT_TRUE(rs.Fetching());
  // Just short of the ten-second limit; the one further frame reaches it.
  world.RunFor(9.98);
  EXPECT_FALSE(got.has_value());
  world.Frame();
  ASSERT_TRUE(got.has_value());
  // The cache is accepted although the address has changed, because the environment is the same.
  EXPECT_EQ(got->requestOrigin, ConfigOrigin::Cached);
  EXPECT_EQ(got->error, "Request timeout");
  EXPECT_EQ(rs.GetString("Version"), "2.1.0");
}

TEST_F(RemoteSettingsTest, CacheOfAnotherEnvironmentOrDamagedIsNotUsed) {
  FetchOnce(R"({"Version":"2.1.0"})");
  {
    http.Script(FetchUrl("other-env"), FakeHttpClient::Unreachable());
    RemoteSettings rs(http, Options("other-env"));
    // The cache file exists but was written for another environment, so its values must not leak
    // into this one.
    EXPECT_EQ(FetchWith(rs).requestOrigin, ConfigOrigin::Default);
  }
  // Overwrites the cache with JSON that breaks off. The temporary stream closes at the end of the
  // statement, so the text is on disk before the fetch.
  std::ofstream(dir / "velmora" / "remote_settings.json") << R"({"environment_id":)";
  http.Script(FetchUrl(), FakeHttpClient::Unreachable());
  RemoteSettings rs(http, Options());
  EXPECT_EQ(FetchWith(rs).requestOrigin, ConfigOrigin::Default);
  EXPECT_EQ(rs.GetString("Version", "d"), "d");
}

// A cache that is not a regular file, too large or too deep is not read (nor waited for) and never
// replaced; a deep one is refused as damaged JSON.
TEST_F(RemoteSettingsTest, ACacheThatIsNoFileOfOursIsLeftAlone) {
  const auto cache = dir / "velmora" / "remote_settings.json";
  auto odd = store_test::MakeOddFiles(dir);
  // The environment matches, so the depth is the one reason left to refuse this file.
  store_test::WriteFile(dir / "deep.json", R"({"environment_id":")" + std::string(kEnv) +
                                               R"(","settings":{"Version":)" + DeepJson() + "}}");
  odd.push_back({"200,000 levels of brackets", dir / "deep.json", ""});
  for (const auto &c : odd) {
    SCOPED_TRACE(c.what);
    // Removes the link from the round before, without touching its target, since create_symlink
    // fails on an existing path.
    std::filesystem::remove_all(dir / "velmora");
    std::filesystem::create_directories(dir / "velmora");
    std::filesystem::create_symlink(c.path, cache);
    http.Script(FetchUrl(), FakeHttpClient::Unreachable());
    RemoteSettings rs(http, Options());
    EXPECT_EQ(FetchWith(rs).requestOrigin, ConfigOrigin::Default);
    // An entry without a reason needs no message. For the others one log line must name both the
    // reason and the cache path.
    bool reported = std::string(c.reason).empty();
    for (const auto &line : world.Log())
      reported |= line.text.find(c.reason) != std::string::npos &&
                  line.text.find(cache.string()) != std::string::npos;
    EXPECT_TRUE(reported);
  }
  // A fetched document is not written through a link.
  http.Script(FetchUrl(), FakeHttpClient::Ok(R"({"Version":"2.1.0"})"));
  RemoteSettings rs(http, Options());
  // The cache path is still the link from the last round. The fetch must succeed all the same,
  // with the link left in place and the refusal logged.
  EXPECT_EQ(FetchWith(rs).requestOrigin, ConfigOrigin::Remote);
  EXPECT_TRUE(std::filesystem::is_symlink(cache));
  EXPECT_NE(world.Log().back().text.find("is a symbolic link, not a regular file"), std::string::npos)
      << world.Log().back().text;
}

TEST_F(RemoteSettingsTest, AddressAndEnvironmentComeFromTheSettings) {
  platform::Settings::SetCurrent(platform::Settings::FromLayers(
      {{{"remote_settings", {{"url", "https://rc.example/v1"}, {"environment_id", "env 1"}}}}}));
  auto options = RemoteSettings::FromSettings();
  // The current settings are shared by the process, so they are reset before any check can end the
  // test; options keeps the values it has read.
  platform::Settings::SetCurrent(platform::Settings());
  EXPECT_EQ(options.url, "https://rc.example/v1");
  EXPECT_EQ(options.environment_id, "env 1");
  // Without a cache path this test stays away from the file that the settings would otherwise lead
  // to.
  options.cache_file.clear();
  RemoteSettings rs(http, options);
  rs.Fetch();
  ASSERT_EQ(http.requests().size(), 1u);
  // The space in the environment has to be escaped as %20 in the query.
  EXPECT_EQ(http.last().url, "https://rc.example/v1?environment=env%201");
}

} // namespace
