/*
 * Drives the preferences store through its public calls: values are set under string keys, saved
 * as JSON and read back by a second store opened on the same file, which plays the part of a
 * restart. The failure tests take the file's bytes beforehand, make a save fail and compare, so a
 * lost or half-written file shows. The damage tests write faulty text and check what still loads,
 * what is copied aside and what is logged. The log, the environment, the file size limit and the
 * current PlayerPrefs store belong to the whole process, so tests that use them clear or restore
 * them around their own steps.
 */
#include "platform/store/Preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "support/DeepJson.h"

namespace {

using platform::LoadStatus;
using platform::PlayerPrefs;
using platform::Preferences;
using store_test::FolderNames;
using store_test::ReadFile;
using store_test::ScopedEnv;
using store_test::TempDir;
using store_test::WriteFile;
using json = nlohmann::json;

// Floats are compared by bit pattern because == calls 0.0f and -0.0f equal; as bits they are
// 0x00000000 and 0x80000000. A NaN would also never equal itself under ==.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// The log lines that name `file`.
std::vector<std::string> LinesAbout(const std::filesystem::path &file) {
  std::vector<std::string> lines;
  // The log holds lines from the whole process, so a test that counts them calls ClearLines()
  // first. The match is a plain substring search: asking for prefs.json also finds a line that
  // names only prefs.json.damaged beside it.
  for (const auto &line : platform::Debug::Lines())
    if (line.text.find(file.string()) != std::string::npos)
      lines.push_back(line.text);
  return lines;
}

// True when this process can still create files in a folder after chmod 0555 (root can).
bool ReadOnlyFoldersBlockUs(const std::filesystem::path &dir) {
  auto probe = dir / "probe";
  ::chmod(dir.c_str(), 0555);
  // Trying to create a file gives the real answer for this process, whatever its user id or
  // capabilities are.
  FILE *f = std::fopen(probe.c_str(), "w");
  bool blocked = f == nullptr;
  if (f != nullptr) {
    // The probe has to go again, or it would turn up in a later listing of the folder. The folder
    // then ends at mode 0700 whatever it had before, so a caller that wants it read-only must
    // chmod it again.
    std::fclose(f);
    std::remove(probe.c_str());
  }
  ::chmod(dir.c_str(), 0700);
  return blocked;
}

// --- Typed get / set / replace / default ---------------------------------------------------------

struct TypedCase {
  const char *name;
  // Performs the row's writes on an empty store. The checks read only the key "k", under all three
  // types.
  std::function<void(Preferences &)> act;
  bool has;
  // A read of another type than the stored one must give the caller's default, so a row states all
  // three results. The defaults differ from every value the rows store under "k", which lets a
  // default be told from a stored value.
  int wantInt;            // with default -1
  float wantFloat;        // with default -1.5f
  std::string wantString; // with default "def"
};

const std::vector<TypedCase> &TypedCases() {
  // Built once, on the first call, and handed out by reference, so the in-memory, file-backed and
  // restart passes all run the same rows.
  static const std::vector<TypedCase> cases = {
      {"unset gives defaults", [](Preferences &) {}, false, -1, -1.5f, "def"},
      {"int", [](Preferences &p) { p.SetInt("k", 7); }, true, 7, -1.5f, "def"},
      {"int zero is a value, not the default", [](Preferences &p) { p.SetInt("k", 0); }, true, 0, -1.5f,
       "def"},
      {"negative int", [](Preferences &p) { p.SetInt("k", -42); }, true, -42, -1.5f, "def"},
      {"float", [](Preferences &p) { p.SetFloat("k", 2.25f); }, true, -1, 2.25f, "def"},
      {"string", [](Preferences &p) { p.SetString("k", "hello"); }, true, -1, -1.5f, "hello"},
      {"empty string is a value", [](Preferences &p) { p.SetString("k", ""); }, true, -1, -1.5f, ""},
      {"int overwritten by int",
       [](Preferences &p) {
         p.SetInt("k", 1);
         p.SetInt("k", 2);
       },
       true, 2, -1.5f, "def"},
      {"int replaced by float",
       [](Preferences &p) {
         // A key holds one value of one type. After SetFloat the earlier int is gone: GetInt("k",
         // -1) gives -1, neither the old 1 nor a 3 cut from 3.5.
         p.SetInt("k", 1);
         p.SetFloat("k", 3.5f);
       },
       true, -1, 3.5f, "def"},
      {"float replaced by string",
       [](Preferences &p) {
         p.SetFloat("k", 3.5f);
         p.SetString("k", "s");
       },
       true, -1, -1.5f, "s"},
      {"string replaced by int",
       [](Preferences &p) {
         p.SetString("k", "s");
         p.SetInt("k", 9);
       },
       true, 9, -1.5f, "def"},
      {"deleted key",
       [](Preferences &p) {
         p.SetInt("k", 1);
         p.DeleteKey("k");
       },
       false, -1, -1.5f, "def"},
      {"delete all",
       [](Preferences &p) {
         p.SetString("k", "s");
         p.SetInt("other", 1);
         p.DeleteAll();
       },
       false, -1, -1.5f, "def"},
      {"other keys do not interfere",
       [](Preferences &p) {
         // Keys match whole and by case, so neither "k2" nor "K" may answer for "k".
         p.SetInt("k2", 5);
         p.SetString("K", "x");
       },
       false, -1, -1.5f, "def"},
  };
  return cases;
}

// `make` returns a new store for each row, so no row sees another's keys. It is given the row's
// index so that a file-backed caller can name a separate file per row.
void CheckTypedCases(const std::function<std::unique_ptr<Preferences>(size_t)> &make) {
  const auto &cases = TypedCases();
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto &c = cases[i];
    SCOPED_TRACE(c.name);
    auto p = make(i);
    c.act(*p);
    EXPECT_EQ(p->HasKey("k"), c.has);
    EXPECT_EQ(p->GetInt("k", -1), c.wantInt);
    // Through Bits(), so that a wrong sign of zero or a last-digit difference fails too.
    EXPECT_EQ(Bits(p->GetFloat("k", -1.5f)), Bits(c.wantFloat));
    EXPECT_EQ(p->GetString("k", "def"), c.wantString);
  }
}

TEST(PreferencesTest, TypedTableInMemory) {
  CheckTypedCases([](size_t) { return Preferences::InMemory(); });
}

TEST(PreferencesTest, TypedTableFileBackedAndAfterRestart) {
  TempDir dir;
  CheckTypedCases([&](size_t i) { return Preferences::OpenFile(dir / ("p" + std::to_string(i) + ".json")); });
  // Same table, but read back from a new store after saving.
  const auto &cases = TypedCases();
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto &c = cases[i];
    SCOPED_TRACE(c.name);
    auto file = dir / ("restart" + std::to_string(i) + ".json");
    {
      // The inner scope destroys the first store before the file is opened again, so what the
      // second one knows can only come from disk.
      auto p = Preferences::OpenFile(file);
      c.act(*p);
      // Save() has to write a file even when nothing changed: the "unset gives defaults" row sets
      // no key, yet the reopened store must report Loaded and not Fresh.
      ASSERT_TRUE(p->Save());
    }
    auto p = Preferences::OpenFile(file);
    EXPECT_EQ(p->load_status(), LoadStatus::Loaded);
    EXPECT_EQ(p->HasKey("k"), c.has);
    EXPECT_EQ(p->GetInt("k", -1), c.wantInt);
    EXPECT_EQ(Bits(p->GetFloat("k", -1.5f)), Bits(c.wantFloat));
    EXPECT_EQ(p->GetString("k", "def"), c.wantString);
  }
}

TEST(PreferencesTest, BuiltInDefaults) {
  auto p = Preferences::InMemory();
  EXPECT_EQ(p->GetInt("missing"), 0);
  EXPECT_EQ(Bits(p->GetFloat("missing")), Bits(0.0f));
  EXPECT_EQ(p->GetString("missing"), "");
  EXPECT_FALSE(p->HasKey("missing"));
  p->DeleteKey("missing"); // no-op
  EXPECT_FALSE(p->Dirty());
}

TEST(PreferencesTest, DirtyTracksRealChanges) {
  auto p = Preferences::InMemory();
  EXPECT_FALSE(p->Dirty());
  // With nothing to save, SaveIfDirty() reports success; false is kept for changes that did not
  // get saved.
  EXPECT_TRUE(p->SaveIfDirty());
  p->SetInt("a", 1);
  EXPECT_TRUE(p->Dirty());
  // A store without a file still accepts Save() and clears the dirty flag, which lets the flag be
  // tested without a disk.
  EXPECT_TRUE(p->Save());
  EXPECT_FALSE(p->Dirty());
  p->SetInt("a", 1); // same value
  EXPECT_FALSE(p->Dirty());
  p->SetFloat("a", 1.0f); // same number, other type: a change
  EXPECT_TRUE(p->Dirty());
  EXPECT_TRUE(p->SaveIfDirty());
  EXPECT_FALSE(p->Dirty());
  p->SetFloat("a", 1.0f);
  EXPECT_FALSE(p->Dirty());
  // Sets up the next step: 0.0f == -0.0f is true, so a store that compared with == would miss the
  // change of sign and lose it.
  p->SetFloat("z", 0.0f);
  ASSERT_TRUE(p->Save());
  p->SetFloat("z", -0.0f); // bit-exact comparison
  EXPECT_TRUE(p->Dirty());
  ASSERT_TRUE(p->Save());
  p->DeleteKey("nope");
  // "a" and "z" are still held here, so this is a real change; the second DeleteAll() further down
  // finds the store empty and must leave it clean.
  p->DeleteAll();
  EXPECT_TRUE(p->Dirty());
  ASSERT_TRUE(p->Save());
  p->DeleteAll(); // already empty
  EXPECT_FALSE(p->Dirty());
}

TEST(PreferencesTest, InMemoryNeverTouchesDisk) {
  TempDir dir;
  // Both variables that decide the default location point into the temp folder, so a stray write
  // to the default file would show up in the listing at the end.
  ScopedEnv xdg("XDG_CONFIG_HOME", dir.path().string());
  ScopedEnv home("HOME", dir.path().string());
  auto p = Preferences::InMemory();
  EXPECT_EQ(p->load_status(), LoadStatus::Fresh);
  EXPECT_TRUE(p->file().empty());
  p->SetString("a", "b");
  EXPECT_TRUE(p->Save());
  EXPECT_FALSE(p->Dirty());
  EXPECT_TRUE(FolderNames(dir.path()).empty());
}

// --- Persistence -------------------------------------------------------------------------------

TEST(PreferencesTest, SurvivesRestartExactly) {
  TempDir dir;
  const auto file = dir / "prefs.json";
  // Values that are easily lost on the way through decimal text: the smallest denormals, both
  // zeros, the extremes, and the float right after 1.0f. 16777216 is 2^24, where floats stop
  // holding every whole number. The infinities have no JSON number and need another form.
  const std::vector<float> floats = {
      0.1f,
      1.0f / 3.0f,
      -2.5f,
      0.0f,
      -0.0f,
      std::numeric_limits<float>::min(),
      std::numeric_limits<float>::denorm_min(),
      -std::numeric_limits<float>::denorm_min(),
      std::numeric_limits<float>::max(),
      std::numeric_limits<float>::lowest(),
      std::numeric_limits<float>::epsilon(),
      std::nextafter(1.0f, 2.0f),
      16777216.0f,
      123456.789f,
      std::numeric_limits<float>::infinity(),
      -std::numeric_limits<float>::infinity(),
  };
  // The string with a NUL is built with its length, 3 + 1 + 6 = 10 bytes, because a constructor
  // given only the pointer would stop at "nul".
  const std::vector<std::string> strings = {
      "",
      "plain",
      "Bône ♠ ♥ 🎲 日本語 Ελληνικά",
      "quotes \" backslash \\ slash / tab \t newline \n",
      std::string("nul\0inside", 10),
      "\x01\x1f control",
  };
  {
    auto p = Preferences::OpenFile(file);
    EXPECT_EQ(p->load_status(), LoadStatus::Fresh);
    for (size_t i = 0; i < floats.size(); ++i)
      p->SetFloat("f" + std::to_string(i), floats[i]);
    // NaN is kept out of the list because only its being a NaN is promised, not its exact bits; it
    // is checked with isnan() below.
    p->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    for (size_t i = 0; i < strings.size(); ++i)
      p->SetString("s" + std::to_string(i), strings[i]);
    p->SetInt("min", std::numeric_limits<int>::min());
    p->SetInt("max", std::numeric_limits<int>::max());
    p->SetInt("StickCalls", 2);
    p->SetString("clé ♣ 🎲", "utf-8 key");
    ASSERT_TRUE(p->Save());
    EXPECT_FALSE(p->Dirty());
  }
  auto p = Preferences::OpenFile(file);
  EXPECT_EQ(p->load_status(), LoadStatus::Loaded);
  // Filling the store from its file does not count as a change.
  EXPECT_FALSE(p->Dirty());
  for (size_t i = 0; i < floats.size(); ++i) {
    SCOPED_TRACE(floats[i]);
    // 99.0f is not among the saved values, so a key that went missing fails here, where a default
    // of 0.0f would let the zero entry pass.
    EXPECT_EQ(Bits(p->GetFloat("f" + std::to_string(i), 99.0f)), Bits(floats[i]));
  }
  EXPECT_TRUE(std::isnan(p->GetFloat("nan")));
  for (size_t i = 0; i < strings.size(); ++i) {
    EXPECT_EQ(p->GetString("s" + std::to_string(i), "def"), strings[i]);
  }
  EXPECT_EQ(p->GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(p->GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(p->GetInt("StickCalls"), 2);
  EXPECT_EQ(p->GetString("clé ♣ 🎲"), "utf-8 key");
  // No temp file left behind.
  EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"prefs.json"});
}

TEST(PreferencesTest, FileFormatIsTheDocumentedJson) {
  TempDir dir;
  const auto file = dir / "prefs.json";
  auto p = Preferences::OpenFile(file);
  p->SetInt("StickCalls", 2);
  p->SetFloat("Volume", 0.75f);
  p->SetString("Name", "Ana");
  ASSERT_TRUE(p->Save());
  // Comparing parsed documents leaves key order and white space free. 0.75 has an exact binary
  // form, so the float and the double parsed from the expected text are equal.
  json doc = json::parse(ReadFile(file));
  EXPECT_EQ(doc, json::parse(R"({"StickCalls": {"int": 2}, "Volume": {"float": 0.75},
                                 "Name": {"string": "Ana"}})"));
}

TEST(PreferencesTest, ReadsHandWrittenFiles) {
  TempDir dir;
  const auto file = dir / "prefs.json";
  // Covers forms a person may type: a whole number such as 3 is accepted as a float, 0.1 must come
  // out as the float nearest to it, and an infinity is written as a word in quotes.
  WriteFile(file, R"({
    "StickCalls": {"int": 2},
    "Whole": {"float": 3},
    "Speed": {"float": 0.1},
    "Inf": {"float": "-inf"},
    "Name": {"string": "Zoë"}
  })");
  auto p = Preferences::OpenFile(file);
  EXPECT_EQ(p->load_status(), LoadStatus::Loaded);
  EXPECT_EQ(p->GetInt("StickCalls"), 2);
  EXPECT_EQ(p->GetFloat("Whole"), 3.0f);
  EXPECT_EQ(p->GetFloat("Speed"), 0.1f);
  EXPECT_EQ(p->GetFloat("Inf"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(p->GetString("Name"), "Zoë");
}

TEST(PreferencesTest, InvalidUtf8IsReplacedConsistently) {
  TempDir dir;
  const auto file = dir / "prefs.json";
  auto p = Preferences::OpenFile(file);
  // The literal is split because "\xffb" would be read as one hex escape, b being a hex digit. The
  // byte 0xFF never occurs in valid UTF-8.
  p->SetString("bad", std::string("a\xff"
                                  "b"));
  // The bad byte already reads as U+FFFD (EF BF BD) before any save. If it were replaced only
  // while writing, the value would differ before and after a restart.
  std::string now = p->GetString("bad");
  EXPECT_EQ(now, "a\xEF\xBF\xBD"
                 "b");
  ASSERT_TRUE(p->Save());
  EXPECT_EQ(Preferences::OpenFile(file)->GetString("bad"), now);
}

TEST(PreferencesTest, CreatesMissingParentFolders) {
  TempDir dir;
  // None of the three folders exists yet. That counts as a fresh start, not as damage, and the
  // first save must still succeed.
  const auto file = dir / "a" / "b" / "c" / "prefs.json";
  auto p = Preferences::OpenFile(file);
  EXPECT_EQ(p->load_status(), LoadStatus::Fresh);
  p->SetInt("x", 1);
  ASSERT_TRUE(p->Save());
  EXPECT_EQ(Preferences::OpenFile(file)->GetInt("x"), 1);
}

TEST(PreferencesTest, SaveKeepsFilePermissions) {
  TempDir dir;
  const auto file = dir / "prefs.json";
  WriteFile(file, "{}");
  ::chmod(file.c_str(), 0600);
  // A save goes by way of a temp file, so the old file's mode has to be carried over to the new
  // one; otherwise private settings could become readable by others.
  auto p = Preferences::OpenFile(file);
  p->SetInt("x", 1);
  ASSERT_TRUE(p->Save());
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // The mask drops the file type bits that st_mode also carries.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// --- Interrupted and failed saves -----------------------------------------------------------------

TEST(PreferencesTest, LeftoverTempFileIsIgnoredAndRemovedAtNextSave) {
  TempDir dir;
  const auto file = dir / "prefs.json";
  {
    auto p = Preferences::OpenFile(file);
    p->SetInt("coins", 500);
    ASSERT_TRUE(p->Save());
  }
  // A crash mid-save: a partly written temp file beside the real one.
  WriteFile(dir / "prefs.json.tmp", R"({"coins": {"int": 9)");
  // The leftover begins an entry with 9 coins; reading 500 shows that it was not looked at.
  auto p = Preferences::OpenFile(file);
  EXPECT_EQ(p->load_status(), LoadStatus::Loaded);
  EXPECT_EQ(p->GetInt("coins"), 500);
  p->SetInt("coins", 600);
  ASSERT_TRUE(p->Save());
  EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"prefs.json"});
  EXPECT_EQ(Preferences::OpenFile(file)->GetInt("coins"), 600);
}

TEST(PreferencesTest, LeftoverTempFileWithoutRealFileIsAFreshStart) {
  TempDir dir;
  WriteFile(dir / "prefs.json.tmp", R"({"coins": {"int": 1}})");
  // The temp file here is complete, valid JSON and is still not taken over: only the real name
  // counts when loading.
  auto p = Preferences::OpenFile(dir / "prefs.json");
  EXPECT_EQ(p->load_status(), LoadStatus::Fresh);
  EXPECT_FALSE(p->HasKey("coins"));
}

// The disk fills up in the middle of writing the temp file (RLIMIT_FSIZE makes write() fail
// with EFBIG partway, as root too).
TEST(PreferencesTest, FailedWriteLeavesPreviousFileIntact) {
  TempDir dir;
  const auto file = dir / "prefs.json";
  {
    auto p = Preferences::OpenFile(file);
    p->SetInt("coins", 500);
    ASSERT_TRUE(p->Save());
  }
  const std::string before = ReadFile(file);

  auto p = Preferences::OpenFile(file);
  p->SetInt("coins", 700);
  // Far more than the 4096 bytes allowed below, so the write starts well and fails partway.
  p->SetString("big", std::string(200000, 'x'));

  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // Must come before the limit is lowered: by default SIGXFSZ kills the process, and only when it
  // is ignored does write() return EFBIG.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Only the soft limit is lowered. With the hard limit left alone, a process without privileges
  // may raise the soft one again afterwards.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked later. A failing ASSERT between lowering and restoring would
  // leave the test at once, with the limit still in force for the tests that follow.
  bool saved = p->Save();
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved);
  // The changes stay in memory and stay marked as unsaved, which is what makes the later retry
  // possible.
  EXPECT_TRUE(p->Dirty());
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"prefs.json"}); // temp removed
  auto reread = Preferences::OpenFile(file);
  EXPECT_EQ(reread->load_status(), LoadStatus::Loaded);
  EXPECT_EQ(reread->GetInt("coins"), 500);

  // Saved every frame, the store waits for its next change before it tries (and logs) again; once
  // there is room again the same store saves.
  EXPECT_FALSE(p->SaveIfDirty());
  // A change ends the waiting. This save writes the 200,000-byte string as well, since the store
  // still holds it and the limit is back to what it was.
  p->SetInt("coins", 800);
  EXPECT_TRUE(p->SaveIfDirty());
  EXPECT_EQ(Preferences::OpenFile(file)->GetInt("coins"), 800);
}

TEST(PreferencesTest, ReadOnlyFolderSaveFailsAndKeepsPreviousFile) {
  TempDir dir;
  const auto folder = dir / "cfg";
  const auto file = folder / "prefs.json";
  {
    auto p = Preferences::OpenFile(file);
    p->SetInt("coins", 500);
    ASSERT_TRUE(p->Save());
  }
  // The folder exists by now because the save above created it. The check leaves it at mode 0700,
  // so the chmod further down is still needed.
  if (!ReadOnlyFoldersBlockUs(folder)) {
    GTEST_SKIP() << "cannot run as root: folder permissions do not stop root from writing";
  }
  const std::string before = ReadFile(file);
  auto p = Preferences::OpenFile(file);
  p->SetInt("coins", 700);
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  // The save is the only store call made while the folder is read-only: the store was opened
  // before, and the file is read back after the mode is restored.
  bool saved = p->Save();
  ::chmod(folder.c_str(), 0700);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(p->Dirty());
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_EQ(Preferences::OpenFile(file)->GetInt("coins"), 500);
}

// Something the store cannot remove sits at the temp path: the save fails (works as root).
TEST(PreferencesTest, BlockedTempPathSaveFailsAndKeepsPreviousFile) {
  TempDir dir;
  const auto file = dir / "prefs.json";
  {
    auto p = Preferences::OpenFile(file);
    p->SetInt("coins", 500);
    ASSERT_TRUE(p->Save());
  }
  const std::string before = ReadFile(file);
  // WriteFile creates parent folders, so prefs.json.tmp becomes a folder with something in it. It
  // can be neither opened for writing nor removed as a single file, whatever the user's rights.
  WriteFile(dir / "prefs.json.tmp" / "inside", "x");
  auto p = Preferences::OpenFile(file);
  p->SetInt("coins", 700);
  // Cleared after the set-up, so the two lines counted below come from the two saves. Save() tries
  // and logs each time, unlike SaveIfDirty(), which waits for a change after a failure.
  platform::Debug::ClearLines();
  EXPECT_FALSE(p->Save());
  EXPECT_FALSE(p->Save());
  EXPECT_TRUE(p->Dirty());
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_EQ(ReadFile(dir / "prefs.json.tmp" / "inside"), "x"); // not ours: left alone
  const auto lines = LinesAbout(file);
  ASSERT_EQ(lines.size(), 2u) << "each failed save is logged";
  // rfind with position 0 is a "starts with" test: it gives 0 only when the line begins with this
  // text. What follows, such as the system's own words for the error, is left open.
  EXPECT_EQ(lines[0].rfind("Preferences: cannot save " + file.string() + ": cannot create ", 0), 0u)
      << lines[0];
  EXPECT_EQ(Preferences::OpenFile(file)->GetInt("coins"), 500);
}

// --- Damaged files -------------------------------------------------------------------------------

struct DamagedCase {
  const char *name;
  std::string text;
  json readable; // the entries expected to load, as {"key": int|float|string}
};

TEST(PreferencesTest, DamagedFilesLoadWhatTheyCanAndAreKeptAside) {
  // An entry counts only when it is whole and certain. A cut-off 12 could have been the start of
  // 123, so "b" is dropped while "a" before it is kept. An entry must hold exactly one known type
  // with a value in range: 3000000000 does not fit an int and 1e300 does not fit a float. With a
  // duplicate key the later value wins, but the file still counts as damaged.
  const std::vector<DamagedCase> cases = {
      {"truncated inside a string", R"({"a": {"int": 1}, "b": {"string": "hel)", {{"a", 1}}},
      {"truncated inside a number (digits may be lost)", R"({"a": {"int": 1}, "b": {"int": 12)", {{"a", 1}}},
      {"truncated after a complete entry",
       R"({"a": {"int": 1}, "b": {"string": "x"},)",
       {{"a", 1}, {"b", "x"}}},
      {"truncated mid-key", R"({"a": {"float": 0.5}, "lo)", {{"a", 0.5}}},
      {"wrong-typed entry", R"({"a": {"int": "two"}, "b": {"float": 1.5}})", {{"b", 1.5}}},
      {"float given for int", R"({"a": {"int": 2.5}, "b": {"int": 3}})", {{"b", 3}}},
      {"bare value instead of entry", R"({"a": 3, "b": {"string": "ok"}})", {{"b", "ok"}}},
      {"two types in one entry", R"({"a": {"int": 1, "string": "x"}, "b": {"int": 2}})", {{"b", 2}}},
      {"empty entry", R"({"a": {}, "b": {"int": 2}})", {{"b", 2}}},
      {"unknown type", R"({"a": {"bool": true}, "b": {"int": 2}})", {{"b", 2}}},
      {"int out of range", R"({"a": {"int": 3000000000}, "b": {"int": -7}})", {{"b", -7}}},
      {"float out of range", R"({"a": {"float": 1e300}, "b": {"float": -1}})", {{"b", -1.0}}},
      {"unknown float word", R"({"a": {"float": "pi"}})", json::object()},
      {"trailing garbage", R"({"a": {"int": 1}} trailing)", {{"a", 1}}},
      {"duplicate key", R"({"a": {"int": 1}, "a": {"int": 2}})", {{"a", 2}}},
      {"top level is an array", R"([{"a": {"int": 1}}])", json::object()},
      {"empty file", "", json::object()},
      {"garbage", "\x89PNG\r\n\x1a\n\x00\x01", json::object()},
      {"invalid UTF-8 in a string", "{\"a\": {\"int\": 1}, \"b\": {\"string\": \"\xff\"}}", {{"a", 1}}},
      {"nested 200,000 levels deep", R"({"a": {"int": 1}, "b": )" + DeepJson() + "}", {{"a", 1}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder per case, so that the plain .damaged name is free each time and the exact
    // folder listing at the end holds.
    TempDir dir;
    const auto file = dir / "prefs.json";
    WriteFile(file, c.text);

    auto p = Preferences::OpenFile(file);
    EXPECT_EQ(p->load_status(), LoadStatus::Damaged);
    // Loading a damaged file gives SaveIfDirty() nothing to write, so the file is not rewritten
    // merely because it was opened.
    EXPECT_FALSE(p->Dirty());
    for (const auto &[key, value] : c.readable.items()) {
      ASSERT_TRUE(p->HasKey(key)) << key;
      // The JSON type of the expected value picks the getter. That is why one row says -1.0 and
      // not -1: it must be checked as a float.
      if (value.is_number_integer()) {
        EXPECT_EQ(p->GetInt(key), value.get<int>());
      }
      if (value.is_number_float()) {
        EXPECT_EQ(p->GetFloat(key), value.get<float>());
      }
      if (value.is_string()) {
        EXPECT_EQ(p->GetString(key), value.get<std::string>());
      }
    }
    // These are all the keys the damaged texts use, "lo" being the one cut short. A dropped entry
    // must be absent, not present with a default value.
    for (const char *key : {"a", "b", "lo"}) {
      if (!c.readable.contains(key)) {
        EXPECT_FALSE(p->HasKey(key)) << key;
      }
    }
    // Opening copies the file aside at once and leaves it as it was.
    EXPECT_EQ(ReadFile(file), c.text);
    EXPECT_EQ(p->damaged_copy(), dir / "prefs.json.damaged");
    EXPECT_EQ(ReadFile(dir / "prefs.json.damaged"), c.text);

    p->SetInt("new", 1);
    ASSERT_TRUE(p->Save());
    // The save wrote the readable entries and "new" as a sound file, so the next start is an
    // ordinary one and reports no damage.
    auto again = Preferences::OpenFile(file);
    EXPECT_EQ(again->load_status(), LoadStatus::Loaded);
    EXPECT_EQ(again->GetInt("new"), 1);
    for (const auto &[key, value] : c.readable.items())
      EXPECT_TRUE(again->HasKey(key)) << key;

    // Copied aside once only.
    p->SetInt("new", 2);
    ASSERT_TRUE(p->Save());
    EXPECT_EQ(FolderNames(dir.path()), (std::vector<std::string>{"prefs.json", "prefs.json.damaged"}));
  }
}

// One line names the file and what was wrong and where the copy is; never a value of the player's.
TEST(PreferencesTest, ADamagedFileIsReportedAtLoadWithoutItsValues) {
  TempDir dir;
  const auto file = dir / "prefs.json";
  // One entry of each kind: the address is readable and counts as the entry started with, while
  // "many" is text where an int belongs and counts as the wrong type.
  WriteFile(file, R"({"Email": {"string": "ann@example.org"}, "coins": {"int": "many"}})");
  platform::Debug::ClearLines();
  auto p = Preferences::OpenFile(file);
  ASSERT_EQ(p->load_status(), LoadStatus::Damaged);
  const auto lines = LinesAbout(file);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            "Preferences: " + file.string() +
                " holds 1 entry of the wrong type; started with 1 entry that could be read; the file "
                "as it was is kept as " +
                (dir / "prefs.json.damaged").string());
  // These two hold whatever the message's wording: neither the value that loaded nor the one that
  // was refused may appear in the log.
  EXPECT_EQ(lines[0].find("ann@"), std::string::npos);
  EXPECT_EQ(lines[0].find("many"), std::string::npos);
}

// A link, a FIFO, a device or a folder where the file should be is never read in full, waited for or
// replaced; a file past the size bound is copied aside whole before the first save replaces it.
TEST(PreferencesTest, AFileThatIsNoFileOfOursIsNeverReplaced) {
  TempDir dir;
  auto odd = store_test::MakeOddFiles(dir);
  WriteFile(dir / "real.json", R"({"coins": {"int": 500}})");
  std::filesystem::create_symlink(dir / "real.json", dir / "link.json");
  for (const auto &c : odd) {
    SCOPED_TRACE(c.what);
    platform::Debug::ClearLines();
    auto p = Preferences::OpenFile(c.path);
    EXPECT_EQ(p->load_status(), LoadStatus::Damaged);
    p->SetInt("coins", 1);
    // Of the odd files only the oversized one is regular. It can be copied aside and replaced, so
    // its save succeeds; the FIFO, the device and the folder must make the save fail.
    const bool big = std::filesystem::is_regular_file(c.path);
    EXPECT_EQ(p->Save(), big);
    const auto lines = LinesAbout(c.path);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
    if (big) {
      // 4194305 bytes, one past the bound: the limit applies to what is parsed, not to what is
      // copied.
      EXPECT_EQ(std::filesystem::file_size(c.path.string() + ".damaged"), 4u * 1024 * 1024 + 1);
    } else {
      // One line from opening and one from the failed save.
      ASSERT_EQ(lines.size(), 2u);
      EXPECT_NE(lines[1].find("Preferences: cannot save " + c.path.string()), std::string::npos) << lines[1];
    }
  }
  // Asks for the type without opening anything, since opening the FIFO to read would wait for a
  // writer.
  EXPECT_EQ(std::filesystem::status(dir / "fifo").type(), std::filesystem::file_type::fifo);
  EXPECT_EQ(std::filesystem::status("/dev/zero").type(), std::filesystem::file_type::character);

  // A link is read where it points, and not written through.
  auto p = Preferences::OpenFile(dir / "link.json");
  EXPECT_EQ(p->load_status(), LoadStatus::Loaded);
  EXPECT_EQ(p->GetInt("coins"), 500);
  p->SetInt("coins", 1);
  // Replacing the path would turn the link into a plain file, and writing through it would change
  // real.json. The two checks below rule out one each.
  EXPECT_FALSE(p->Save());
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.json"));
  EXPECT_EQ(ReadFile(dir / "real.json"), R"({"coins": {"int": 500}})");
}

TEST(PreferencesTest, EarlierDamagedCopiesAreNotOverwritten) {
  TempDir dir;
  const auto file = dir / "prefs.json";
  WriteFile(dir / "prefs.json.damaged", "first damage");
  WriteFile(dir / "prefs.json.damaged.1", "second damage");
  WriteFile(file, "third damage");
  // The copy takes the first free name: .damaged and .damaged.1 exist, so it becomes .damaged.2.
  auto p = Preferences::OpenFile(file);
  ASSERT_EQ(p->load_status(), LoadStatus::Damaged);
  ASSERT_TRUE(p->Save());
  EXPECT_EQ(p->damaged_copy(), dir / "prefs.json.damaged.2");
  EXPECT_EQ(ReadFile(dir / "prefs.json.damaged"), "first damage");
  EXPECT_EQ(ReadFile(dir / "prefs.json.damaged.1"), "second damage");
  EXPECT_EQ(ReadFile(dir / "prefs.json.damaged.2"), "third damage");
}

TEST(PreferencesTest, UnreadablePathIsDamagedAndNeverOverwritten) {
  TempDir dir;
  const auto file = dir / "prefs.json";
  WriteFile(file / "keep", "x"); // a folder where the file should be
  auto p = Preferences::OpenFile(file);
  EXPECT_EQ(p->load_status(), LoadStatus::Damaged);
  p->SetInt("a", 1);
  EXPECT_FALSE(p->Save());
  EXPECT_EQ(ReadFile(file / "keep"), "x");
}

TEST(PreferencesTest, FileWithoutReadPermissionIsDamagedAndNeverOverwritten) {
  TempDir dir;
  const auto file = dir / "prefs.json";
  WriteFile(file, R"({"coins": {"int": 500}})");
  ::chmod(file.c_str(), 0);
  // Mode 0 does not stop a privileged process, so an actual attempt to open the file decides
  // whether the test means anything here.
  if (FILE *f = std::fopen(file.c_str(), "r")) {
    std::fclose(f);
    GTEST_SKIP() << "cannot run as root: file permissions do not stop root from reading";
  }
  auto p = Preferences::OpenFile(file);
  EXPECT_EQ(p->load_status(), LoadStatus::Damaged);
  p->SetInt("coins", 1);
  EXPECT_FALSE(p->Save()); // it could not be copied aside, so it is not replaced
  ::chmod(file.c_str(), 0600);
  // Read only after the mode is given back, as ReadFile needs the permission too.
  EXPECT_EQ(ReadFile(file), R"({"coins": {"int": 500}})");
}

// --- Default file location -------------------------------------------------------------------------

TEST(PreferencesTest, DefaultFileFollowsXdgConfigHome) {
  TempDir dir;
  const std::string home = (dir / "home").string();
  // HOME stays set for the whole test, while each block below sets XDG_CONFIG_HOME for itself and
  // restores it at its end. None of these folders is created; only the resulting path is compared.
  ScopedEnv homeEnv("HOME", home);
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", (dir / "xdg").string());
    EXPECT_EQ(Preferences::DefaultFile(), dir / "xdg" / "velmora" / "prefs.json");
  }
  {
    // An empty value counts as unset. Used as it stands, it would give a path that does not start
    // from the home folder.
    ScopedEnv xdg("XDG_CONFIG_HOME", "");
    EXPECT_EQ(Preferences::DefaultFile(), dir / "home" / ".config" / "velmora" / "prefs.json");
  }
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(Preferences::DefaultFile(), dir / "home" / ".config" / "velmora" / "prefs.json");
  }
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", "relative/path"); // invalid per the XDG spec
    EXPECT_EQ(Preferences::DefaultFile(), dir / "home" / ".config" / "velmora" / "prefs.json");
  }
}

// --- Thread safety ---------------------------------------------------------------------------------

TEST(PlayerPrefsTest, WithoutAStoreEverythingIsHarmless) {
  // Other tests may have set a store in this process, so the starting state is made explicit.
  PlayerPrefs::Use(nullptr);
  EXPECT_EQ(PlayerPrefs::Current(), nullptr);
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetFloat("b", 2.0f);
  PlayerPrefs::SetString("c", "x");
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 0);
  // The write of 1 above was dropped, so the caller's default of 5 comes back.
  EXPECT_EQ(PlayerPrefs::GetInt("a", 5), 5);
  EXPECT_EQ(PlayerPrefs::GetFloat("b", 1.5f), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("c", "def"), "def");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  PlayerPrefs::DeleteKey("a");
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::Dirty());
  // Without a store both save calls report false, even though nothing is dirty. A real store with
  // nothing to save returns true from SaveIfDirty().
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_FALSE(PlayerPrefs::SaveIfDirty());
}

TEST(PlayerPrefsTest, ForwardsToTheCurrentStore) {
  auto store = Preferences::InMemory();
  // PlayerPrefs gets a plain pointer; the store still belongs to this test and must outlive its
  // use there.
  PlayerPrefs::Use(store.get());
  EXPECT_EQ(PlayerPrefs::Current(), store.get());
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetFloat("b", 2.5f);
  PlayerPrefs::SetString("c", "x");
  // Read from the store itself, which shows that the write went through and was not merely
  // remembered by PlayerPrefs.
  EXPECT_EQ(store->GetInt("a"), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("b"), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("c"), "x");
  EXPECT_TRUE(PlayerPrefs::HasKey("a"));
  EXPECT_TRUE(PlayerPrefs::Dirty());
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_FALSE(PlayerPrefs::Dirty());
  PlayerPrefs::DeleteKey("a");
  EXPECT_FALSE(store->HasKey("a"));
  // Deleting an existing key is a change, so there is something to save here.
  EXPECT_TRUE(PlayerPrefs::SaveIfDirty());
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(store->HasKey("c"));

  // Detach first, then destroy: in the other order PlayerPrefs would be left pointing at a store
  // that no longer exists.
  PlayerPrefs::Use(nullptr);
  store.reset();
  EXPECT_EQ(PlayerPrefs::GetInt("a", 3), 3);
}

} // namespace
