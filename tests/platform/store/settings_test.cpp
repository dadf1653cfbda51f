/*
 * Checks how Settings builds one JSON document out of layers, how typed lookups read it, and how
 * faults are reported. FromLayers takes the layers in memory, while Load reads the defaults file,
 * then the user file, then the file named by VELMORA_SETTINGS, and later layers win. A fault does
 * not stop loading: the faulty layer or value is dropped, a line goes into problems(), and the
 * remaining layers still apply. The file tests steer Load through environment variables and a
 * temporary folder, so these must be set before Load is called.
 */
#include "platform/store/Settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "support/DeepJson.h"

namespace {

using platform::Settings;
using store_test::ScopedEnv;
using store_test::TempDir;
using store_test::WriteFile;
using json = nlohmann::json;

// --- Deep merge ----------------------------------------------------------------------------------

struct MergeCase {
  // A plain label in the merge-order test, but in the wrong-type test it is also the dotted key
  // that the problem text must contain.
  const char *name;
  // Lowest priority first: a later entry overrides an earlier one.
  std::vector<json> layers;
  json want;
};

TEST(SettingsTest, DeepMergeOrder) {
  // In these literals nlohmann::json turns a braced list into an object when each element is a
  // pair starting with a string, and into an array otherwise. So {{"a", 1}} is an object and {1,
  // 2, 3} is an array.
  const std::vector<MergeCase> cases = {
      {"no layers", {}, json::object()},
      {"one layer", {{{"a", 1}}}, {{"a", 1}}},
      {"later scalar replaces earlier", {{{"a", 1}}, {{"a", 2}}}, {{"a", 2}}},
      {"keys only in earlier layers are kept", {{{"a", 1}, {"b", 1}}, {{"b", 2}}}, {{"a", 1}, {"b", 2}}},
      {"objects merge key by key",
       {{{"s", {{"x", 1}, {"y", 2}}}}, {{"s", {{"y", 3}, {"z", 4}}}}},
       {{"s", {{"x", 1}, {"y", 3}, {"z", 4}}}}},
      {"merge is recursive",
       {json::parse(R"({"servers": {"dev": {"rest": "r1", "socket": "s1"}, "live": {"rest": "r2"}}})"),
        json::parse(R"({"servers": {"dev": {"rest": "mine"}}})")},
       json::parse(R"({"servers": {"dev": {"rest": "mine", "socket": "s1"}, "live": {"rest": "r2"}}})")},
      {"arrays replace, not append", {{{"a", {1, 2, 3}}}, {{"a", {4}}}}, {{"a", {4}}}},
      {"whole and fractional numbers are one type", {{{"a", 1}}, {{"a", 2.5}}}, {{"a", 2.5}}},
      {"a null value takes any type", {{{"a", nullptr}}, {{"a", "x"}}}, {{"a", "x"}}},
      {"empty object layer changes nothing", {{{"a", 1}}, json::object()}, {{"a", 1}}},
      {"empty object value replaces nothing inside",
       {{{"s", {{"x", 1}}}}, {{"s", json::object()}}},
       {{"s", {{"x", 1}}}}},
      {"null layer counts as empty", {{{"a", 1}}, json()}, {{"a", 1}}},
      {"three layers, last wins",
       {{{"a", 1}, {"b", 1}, {"c", 1}}, {{"b", 2}, {"c", 2}}, {{"c", 3}}},
       {{"a", 1}, {"b", 2}, {"c", 3}}},
      {"three layers, deep",
       {json::parse(R"({"v": {"app_id": "", "token_url": "", "broadcaster": ""}})"),
        json::parse(R"({"v": {"app_id": "user"}})"), json::parse(R"({"v": {"token_url": "env"}})")},
       json::parse(R"({"v": {"app_id": "user", "token_url": "env", "broadcaster": ""}})")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Settings s = Settings::FromLayers(c.layers);
    EXPECT_EQ(s.document(), c.want) << s.document().dump();
    // Each merge in the table is legitimate, including null layers and a null replaced by a
    // string, so none may leave a problem behind.
    EXPECT_TRUE(s.problems().empty());
  }
}

// A value of another type would take the default with it ("servers": "abc" left every address empty).
TEST(SettingsTest, AWrongTypedValueIsReportedWithItsKeyAndTheDefaultKept) {
  // The first layer fixes the type of a key. In the "s.x" case the second layer offers x = 7 where
  // a string stands, so x stays "r", yet its sibling y still moves from 1 to 2: only the
  // mismatched value is refused, not the object around it. Null is refused over a number too,
  // although a null default accepts a value of another type.
  const std::vector<MergeCase> cases = {
      {"servers", {{{"servers", {{"x", 1}}}}, {{"servers", "abc"}}}, {{"servers", {{"x", 1}}}}},
      {"s", {{{"s", 5}}, {{"s", {{"x", 1}}}}}, {{"s", 5}}},
      {"a", {{{"a", 1}}, {{"a", nullptr}}}, {{"a", 1}}},
      {"a", {{{"a", "text"}}, {{"a", true}}}, {{"a", "text"}}},
      {"s.x",
       {{{"s", {{"x", "r"}, {"y", 1}}}}, {{"s", {{"x", 7}, {"y", 2}}}}},
       {{"s", {{"x", "r"}, {"y", 2}}}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Settings s = Settings::FromLayers(c.layers);
    EXPECT_EQ(s.document(), c.want) << s.document().dump();
    ASSERT_EQ(s.problems().size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test. Layers are
    // numbered from zero, which makes the second one "layer 1".
    EXPECT_EQ(s.problems()[0].rfind(std::string("layer 1: ") + c.name + ": expected ", 0), 0u)
        << s.problems()[0];
    EXPECT_NE(s.problems()[0].find("the default is kept"), std::string::npos) << s.problems()[0];
  }
}

TEST(SettingsTest, NonObjectLayerIsReportedAndSkipped) {
  // The layers at index 1 and 3 are not objects. Skipped layers keep their place in the numbering,
  // so the second report says "layer 3", and the object between them still merges.
  Settings s = Settings::FromLayers({{{"a", 1}}, json::array({1, 2}), {{"b", 2}}, json(5)});
  EXPECT_EQ(s.document(), json({{"a", 1}, {"b", 2}}));
  ASSERT_EQ(s.problems().size(), 2u);
  EXPECT_NE(s.problems()[0].find("layer 1"), std::string::npos) << s.problems()[0];
  EXPECT_NE(s.problems()[1].find("layer 3"), std::string::npos) << s.problems()[1];
}

// --- Lookup and types --------------------------------------------------------------------------

TEST(SettingsTest, DottedPaths) {
  // The document mixes objects, an array, a boolean and a null, so that one path syntax is tried
  // on each: names select object members and decimal numbers select array elements.
  Settings s = Settings::FromLayers({json::parse(R"({
    "servers": {"dev": {"rest": "https://dev.velmora.example/api/"}},
    "list": [10, {"name": "second"}],
    "flag": true,
    "nothing": null
  })")});
  EXPECT_EQ(s.GetString("servers.dev.rest"), "https://dev.velmora.example/api/");
  EXPECT_EQ(s.GetInt("list.0"), 10);
  EXPECT_EQ(s.GetString("list.1.name"), "second");
  EXPECT_TRUE(s.GetBool("flag"));
  EXPECT_TRUE(s.Has("servers.dev"));
  // Has asks whether the key exists, not whether it holds something useful, so a null value counts
  // as present.
  EXPECT_TRUE(s.Has("nothing"));
  EXPECT_FALSE(s.Has("servers.live"));
  EXPECT_FALSE(s.Has("servers.dev.rest.more")); // through a string
  EXPECT_FALSE(s.Has("list.2"));
  EXPECT_FALSE(s.Has("list.x"));
  EXPECT_FALSE(s.Has("list.-1"));
  EXPECT_FALSE(s.Has("servers..dev"));
  // The empty path is the document itself. The addresses are compared, which shows that Find
  // points into the document and does not return a copy.
  EXPECT_EQ(s.Find(""), &s.document());
  ASSERT_NE(s.Find("servers.dev"), nullptr);
  EXPECT_EQ(*s.Find("servers.dev"), json({{"rest", "https://dev.velmora.example/api/"}}));
  EXPECT_EQ(s.Find("missing"), nullptr);
  EXPECT_EQ(s.GetString("missing", "fallback"), "fallback");
}

TEST(SettingsTest, WrongTypesGiveDefaults) {
  // The getters do not convert between kinds: the string "5" is not an int and the number 5 is not
  // a string. A whole number does serve as a double, but 2.5 is not cut down to an int, and
  // 3000000000 is above the int maximum of 2147483647, so GetInt returns its default while
  // GetDouble returns the number.
  Settings s = Settings::FromLayers({json::parse(R"({
    "str": "5", "int": 5, "neg": -3, "float": 2.5, "big": 3000000000, "bool": true,
    "obj": {"a": 1}, "arr": [1], "null": null
  })")});
  struct Case {
    const char *path;
    std::string wantString;
    int wantInt;
    double wantDouble;
    bool wantBool;
  };
  // Defaults used: "def", -1, -1.5, false (and true for the bool column check below).
  const std::vector<Case> cases = {
      {"str", "5", -1, -1.5, false},           {"int", "def", 5, 5.0, false},
      {"neg", "def", -3, -3.0, false},         {"float", "def", -1, 2.5, false},
      {"big", "def", -1, 3000000000.0, false}, {"bool", "def", -1, -1.5, true},
      {"obj", "def", -1, -1.5, false},         {"arr", "def", -1, -1.5, false},
      {"null", "def", -1, -1.5, false},        {"missing", "def", -1, -1.5, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(s.GetString(c.path, "def"), c.wantString);
    EXPECT_EQ(s.GetInt(c.path, -1), c.wantInt);
    EXPECT_EQ(s.GetDouble(c.path, -1.5), c.wantDouble);
    EXPECT_EQ(s.GetBool(c.path, false), c.wantBool);
    // With false as the default, a getter that returned false for each wrong type would pass as
    // well. Asking again with true tells the two apart. The "bool" row is left out because its
    // stored true would match either way.
    if (std::string(c.path) != "bool") {
      EXPECT_TRUE(s.GetBool(c.path, true));
    }
  }
}

// --- Loading files -------------------------------------------------------------------------------

// A temp folder with XDG_CONFIG_HOME pointing into it and VELMORA_SETTINGS unset.
class SettingsFilesTest : public ::testing::Test {
protected:
  // Must stay declared before xdg_: members are initialised in declaration order, and xdg_ builds
  // its value from this path.
  TempDir dir_;
  ScopedEnv xdg_{"XDG_CONFIG_HOME", (dir_ / "xdg").string()};
  ScopedEnv env_{"VELMORA_SETTINGS", std::nullopt};

  std::filesystem::path Defaults() const { return dir_ / "defaults" / "settings.json"; }
  // The place where Settings::UserFile() looks once XDG_CONFIG_HOME points at the xdg folder.
  // WriteFile and Load therefore meet at the same path.
  std::filesystem::path User() const { return dir_ / "xdg" / "velmora" / "settings.json"; }
  std::filesystem::path Named() const { return dir_ / "named.json"; }
};

// Each file sets "who" and one part of servers.dev, so the source of each value can be read off
// the result. With all three layers, rest comes from the user file, socket from the named file,
// and the two "only" keys pass through untouched.
TEST_F(SettingsFilesTest, LayersMergeInOrderAndTheEnvLayerWins) {
  WriteFile(Defaults(), R"({"servers": {"dev": {"rest": "d-rest", "socket": "d-sock"}},
                           "who": "defaults", "only_defaults": 1})");
  WriteFile(User(), R"({"servers": {"dev": {"rest": "u-rest"}}, "who": "user", "only_user": 2})");
  WriteFile(Named(), R"({"servers": {"dev": {"socket": "e-sock"}}, "who": "env"})");

  EXPECT_EQ(Settings::UserFile(), User());
  {
    // The fixture leaves VELMORA_SETTINGS unset, so only the defaults and user files take part,
    // and the named file already on disk must have no effect.
    Settings s = Settings::Load(Defaults());
    EXPECT_TRUE(s.problems().empty());
    EXPECT_EQ(s.GetString("who"), "user");
    EXPECT_EQ(s.GetString("servers.dev.rest"), "u-rest");
    EXPECT_EQ(s.GetString("servers.dev.socket"), "d-sock");
  }
  {
    // The inner scope limits the variable to this block. Load reads the environment on each call,
    // so the same files give a different result here.
    ScopedEnv named("VELMORA_SETTINGS", Named().string());
    Settings s = Settings::Load(Defaults());
    EXPECT_TRUE(s.problems().empty());
    EXPECT_EQ(s.GetString("who"), "env");
    EXPECT_EQ(s.GetString("servers.dev.rest"), "u-rest");
    EXPECT_EQ(s.GetString("servers.dev.socket"), "e-sock");
    EXPECT_EQ(s.GetInt("only_defaults"), 1);
    EXPECT_EQ(s.GetInt("only_user"), 2);
  }
  {
    ScopedEnv named("VELMORA_SETTINGS", ""); // empty counts as unset
    Settings s = Settings::Load(Defaults());
    EXPECT_TRUE(s.problems().empty());
    EXPECT_EQ(s.GetString("who"), "user");
  }
}

TEST_F(SettingsFilesTest, MissingUserFileIsSilentlySkipped) {
  WriteFile(Defaults(), R"({"who": "defaults"})");
  // The user file is optional, so its absence is no problem, unlike a missing defaults file or a
  // missing file that VELMORA_SETTINGS names.
  Settings s = Settings::Load(Defaults());
  EXPECT_TRUE(s.problems().empty());
  EXPECT_EQ(s.GetString("who"), "defaults");
}

TEST_F(SettingsFilesTest, MissingNamedFilesAreSkippedAndReported) {
  WriteFile(User(), R"({"who": "user"})");
  ScopedEnv named("VELMORA_SETTINGS", (dir_ / "nope.json").string());
  Settings s = Settings::Load(dir_ / "no-defaults.json");
  EXPECT_EQ(s.GetString("who"), "user");
  // Problems come in layer order: the defaults file first, then the named file. The user file
  // between them loads normally and adds nothing.
  ASSERT_EQ(s.problems().size(), 2u);
  EXPECT_NE(s.problems()[0].find("no-defaults.json"), std::string::npos) << s.problems()[0];
  EXPECT_NE(s.problems()[1].find("nope.json"), std::string::npos) << s.problems()[1];
}

// The broken file is the middle layer, with good ones on both sides. This shows that the values
// below it survive and that loading carries on to the layer above.
TEST_F(SettingsFilesTest, BrokenLayerIsReportedAndSkipped) {
  struct Case {
    const char *name;
    std::string userText; // empty: make the user file a folder
    const char *mentions;
  };
  const std::vector<Case> cases = {
      {"truncated JSON", R"({"who": "user", "servers": {)", "not valid JSON"},
      {"not JSON at all", "who = user", "not valid JSON"},
      {"top level is an array", R"(["who", "user"])", "expected an object"},
      {"top level is a string", R"("user")", "expected an object"},
      {"a folder", "", "folder"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case left. The folder case needs this most, since
    // create_directories cannot make a folder where a regular file already stands.
    std::filesystem::remove_all(dir_ / "xdg");
    WriteFile(Defaults(), R"({"who": "defaults", "keep": 1})");
    if (c.userText.empty()) {
      std::filesystem::create_directories(User());
    } else {
      WriteFile(User(), c.userText);
    }
    WriteFile(Named(), R"({"env": true})");
    ScopedEnv named("VELMORA_SETTINGS", Named().string());

    Settings s = Settings::Load(Defaults());
    EXPECT_EQ(s.GetString("who"), "defaults"); // the broken layer changed nothing
    EXPECT_EQ(s.GetInt("keep"), 1);
    EXPECT_TRUE(s.GetBool("env")); // later layers still apply
    // One fault gives one report. The assertion stops the test here because the next lines index
    // element 0.
    ASSERT_EQ(s.problems().size(), 1u);
    // Layers read from disk are identified by their path, where FromLayers uses "layer" and an
    // index.
    EXPECT_NE(s.problems()[0].find(User().string()), std::string::npos) << s.problems()[0];
    EXPECT_NE(s.problems()[0].find(c.mentions), std::string::npos) << s.problems()[0];
  }
}

TEST_F(SettingsFilesTest, UnreadableLayerIsReportedAndSkipped) {
  WriteFile(Defaults(), R"({"who": "defaults"})");
  WriteFile(User(), R"({"who": "user"})");
  ::chmod(User().c_str(), 0);
  // Probes whether the permission bits take effect for the current user. If the file still opens,
  // the condition under test cannot be set up, so the test is skipped.
  if (FILE *f = std::fopen(User().c_str(), "r")) {
    std::fclose(f);
    GTEST_SKIP() << "cannot run as root: file permissions do not stop root from reading";
  }
  Settings s = Settings::Load(Defaults());
  EXPECT_EQ(s.GetString("who"), "defaults");
  ASSERT_EQ(s.problems().size(), 1u);
  EXPECT_NE(s.problems()[0].find("cannot be read"), std::string::npos) << s.problems()[0];
}

TEST_F(SettingsFilesTest, LayersThatAreNotRegularTooLargeOrTooDeepAreReportedAndSkipped) {
  WriteFile(Defaults(), R"({"who": "defaults"})");
  WriteFile(User(), R"({"who": "user"})");
  auto odd = store_test::MakeOddFiles(dir_);
  // The deep value is wrapped in an object, so the top level has the right type and the nesting
  // depth is the only reason to refuse the file.
  WriteFile(dir_ / "deep.json", R"({"who": )" + DeepJson() + "}");
  odd.push_back(
      {"200,000 levels of brackets", dir_ / "deep.json", "not valid JSON: nested deeper than 128 levels"});
  for (const auto &c : odd) {
    SCOPED_TRACE(c.what);
    // Each odd file is loaded as the named layer, above two good ones, so "who" must stay at the
    // user's value.
    ScopedEnv named("VELMORA_SETTINGS", c.path.string());
    Settings s = Settings::Load(Defaults());
    EXPECT_EQ(s.GetString("who"), "user");
    ASSERT_EQ(s.problems().size(), 1u);
    // Compares the whole message, which fixes its form: path, reason, then "layer skipped". A
    // change of wording in Load has to be made here and in the reasons from MakeOddFiles.
    EXPECT_EQ(s.problems()[0], c.path.string() + ": " + c.reason + "; layer skipped");
  }
}

TEST_F(SettingsFilesTest, AWrongTypedServerSetKeepsTheDefaultAddresses) {
  WriteFile(Defaults(), R"({"servers": {"live": {"rest": "https://live.test/api/"}}, "who": "defaults"})");
  WriteFile(User(), R"({"servers": "abc", "who": "user"})");
  Settings s = Settings::Load(Defaults());
  EXPECT_EQ(s.GetString("servers.live.rest"), "https://live.test/api/");
  EXPECT_EQ(s.GetString("who"), "user");
  // The type check between layers works for files as it does in memory, but the prefix is the user
  // file's path. Only "servers" is refused; "who" from the same file is applied.
  EXPECT_EQ(s.problems(),
            std::vector<std::string>{User().string() +
                                     ": servers: expected object, got string; the default is kept"});
}

TEST(SettingsTest, AnAddressGetsTheSlashPathsAreJoinedOnto) {
  Settings s = Settings::FromLayers(
      {{{"a", "https://h.test/api"}, {"b", "https://h.test/"}, {"empty", ""}, {"n", 1}}});
  // Runs over each kind of value: "a" gains a slash, "b" already has one, and the empty string,
  // the number and the absent key must be left as they are. Adding a slash to the empty string
  // would make an unset address look set, and the absent key must not be created.
  for (const char *key : {"a", "b", "empty", "n", "missing"})
    s.EndWithSlash(key);
  EXPECT_EQ(s.document(),
            json({{"a", "https://h.test/api/"}, {"b", "https://h.test/"}, {"empty", ""}, {"n", 1}}));
}

TEST_F(SettingsFilesTest, UserFileFallsBackToHome) {
  ScopedEnv home("HOME", (dir_ / "home").string());
  // An empty XDG_CONFIG_HOME counts as unset, so the lookup falls through to .config under HOME.
  // This local variable overrides the value that the fixture set.
  ScopedEnv xdg("XDG_CONFIG_HOME", "");
  EXPECT_EQ(Settings::UserFile(), dir_ / "home" / ".config" / "velmora" / "settings.json");
  WriteFile(dir_ / "home" / ".config" / "velmora" / "settings.json", R"({"who": "home"})");
  WriteFile(Defaults(), R"({"who": "defaults"})");
  EXPECT_EQ(Settings::Load(Defaults()).GetString("who"), "home");
}

// --- Defaults file location and the shipped file ----------------------------------------------------

TEST(SettingsDefaultsTest, DefaultsFileLocation) {
  {
    // The variable decides on its own. The test creates no file at that path, so the answer does
    // not depend on one being there.
    ScopedEnv dir("VELMORA_CONFIG_DIR", "/opt/velmora/config");
    EXPECT_EQ(Settings::DefaultsFile(), "/opt/velmora/config/settings.json");
  }
  ScopedEnv dir("VELMORA_CONFIG_DIR", std::nullopt);
  // Linux keeps a link to the running executable here, so this is the config folder beside the
  // test binary. It is preferred when its file exists; otherwise the source tree is used if the
  // build defines VELMORA_SOURCE_DIR.
  auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "config" / "settings.json";
  if (std::filesystem::exists(beside)) {
    EXPECT_EQ(Settings::DefaultsFile(), beside);
  } else {
#ifdef VELMORA_SOURCE_DIR
    EXPECT_EQ(Settings::DefaultsFile(), std::filesystem::path(VELMORA_SOURCE_DIR "/config/settings.json"));
#else
    EXPECT_EQ(Settings::DefaultsFile(), beside);
#endif
  }
}

TEST(SettingsDefaultsTest, ShippedDefaultsLoadCleanly) {
  TempDir dir;
  // Points the user layer at an empty folder, so that settings of whoever runs the tests cannot
  // mix with the shipped values.
  ScopedEnv xdg("XDG_CONFIG_HOME", dir.path().string());
  ScopedEnv named("VELMORA_SETTINGS", std::nullopt);
  ScopedEnv configDir("VELMORA_CONFIG_DIR", std::nullopt);
  Settings s = Settings::Load(Settings::DefaultsFile());
  // The streamed message is evaluated only when the assertion fails, so front() is not called on
  // an empty list.
  ASSERT_TRUE(s.problems().empty()) << s.problems().front();
  EXPECT_EQ(s.GetString("servers.dev.rest"), "https://dev.velmora.example/api/");
  EXPECT_EQ(s.GetString("servers.live.rest"), "https://velmora.example/api/");
  // The socket address follows from the REST base, so no socket key is shipped.
  EXPECT_FALSE(s.Has("servers.dev.socket"));
  EXPECT_FALSE(s.Has("servers.live.socket"));
  EXPECT_EQ(s.GetString("coins.rest"), "https://coins.velmora.example/api/");
  EXPECT_EQ(s.GetString("coins.dev_rest"), "https://coins.dev.velmora.example/api/");
  EXPECT_EQ(s.GetString("sites.product"), "https://velmora.example/");
  EXPECT_EQ(s.GetString("sites.dealer_training"), "https://velmora.example/training/");
  EXPECT_EQ(s.GetString("remote_settings.url"), "https://config.velmora.example/settings.json");
  // These keys are shipped present but blank. Find is used because GetString alone would not tell
  // a blank value from a missing key.
  for (const char *key : {"video.app_id", "video.token_url", "video.broadcaster"}) {
    ASSERT_NE(s.Find(key), nullptr) << key;
    EXPECT_EQ(*s.Find(key), "") << key;
  }
  std::vector<std::string> sections;
  for (const auto &[key, value] : s.document().items())
    sections.push_back(key);
  // nlohmann::json keeps object keys sorted by default, so the expected list is alphabetical. A
  // new top-level section in the shipped file has to be added here.
  EXPECT_EQ(sections,
            (std::vector<std::string>{"coins", "conference", "remote_settings", "servers", "sites", "video"}));
  for (const char *key : {"conference.signaling_url", "conference.ice_server"})
    EXPECT_FALSE(s.GetString(key).empty()) << key;
}

// --- Current instance --------------------------------------------------------------------------

// The only test in this binary that calls SetCurrent, so the "before any" check holds.
TEST(SettingsCurrentTest, EmptyUntilSetThenReplaced) {
  // Taken before the first SetCurrent and checked again at the end. It must still be empty then,
  // which shows that SetCurrent installs a new instance and does not overwrite the one that
  // callers already refer to.
  const Settings &before = Settings::Current();
  EXPECT_EQ(before.document(), json::object());
  EXPECT_TRUE(before.problems().empty());

  Settings::SetCurrent(Settings::FromLayers({{{"who", "first"}}}));
  const Settings &first = Settings::Current();
  EXPECT_EQ(first.GetString("who"), "first");

  Settings::SetCurrent(Settings::FromLayers({{{"who", "second"}}}));
  EXPECT_EQ(Settings::Current().GetString("who"), "second");
  EXPECT_EQ(first.GetString("who"), "first"); // earlier references stay valid
  EXPECT_EQ(before.document(), json::object());
}

} // namespace
