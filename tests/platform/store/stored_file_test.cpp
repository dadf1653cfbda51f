// Reading and replacing the game's own files: only regular files are read, within a size bound, and
// only regular files are replaced; links, FIFOs and devices are left alone.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "StoreTestSupport.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/ConfigDir.h"

namespace {

using namespace platform;
using store_test::ReadFile;
using store_test::TempDir;
using store_test::WriteFile;

TEST(StoredFile, OnlyRegularFilesWithinTheBoundAreRead) {
  TempDir dir;
  for (const auto &odd : store_test::MakeOddFiles(dir)) {
    ReadProblem problem;
    EXPECT_FALSE(ReadStoredFile(odd.path, problem)) << odd.what;
    EXPECT_FALSE(problem.missing) << odd.what;
    EXPECT_EQ(problem.reason, odd.reason) << odd.what;
  }
  ReadProblem problem;
  EXPECT_FALSE(ReadStoredFile(dir / "absent", problem));
  EXPECT_TRUE(problem.missing);

  // A link to a regular file is read (settings kept elsewhere), and a file at the bound is whole.
  WriteFile(dir / "settings.json", std::string(kMaxStoredFileBytes, 'x'));
  std::filesystem::create_symlink(dir / "settings.json", dir / "link.json");
  auto bytes = ReadStoredFile(dir / "link.json", problem);
  ASSERT_TRUE(bytes) << problem.reason;
  EXPECT_EQ(bytes->size(), kMaxStoredFileBytes);
}

TEST(AtomicWrite, RefusesATargetThatIsNotARegularFileAndLeavesItAlone) {
  TempDir dir;
  WriteFile(dir / "elsewhere", "kept");
  std::filesystem::create_symlink(dir / "elsewhere", dir / "link");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::filesystem::create_directories(dir / "folder");
  const struct {
    std::filesystem::path path;
    const char *reason;
  } cases[] = {
      {dir / "link", "is a symbolic link, not a regular file"},
      {dir / "fifo", "is a FIFO, not a regular file"},
      {dir / "folder", "is a folder, not a regular file"},
  };
  for (const auto &c : cases) {
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(c.path, "new", error)) << c.path;
    EXPECT_EQ(error, c.path.string() + " " + c.reason);
    EXPECT_FALSE(std::filesystem::exists(c.path.string() + ".tmp")) << c.path;
  }
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link"));
  EXPECT_EQ(ReadFile(dir / "elsewhere"), "kept");
  struct stat st {};
  ASSERT_EQ(::lstat((dir / "fifo").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));

  // A regular file and a new name are written as before.
  std::string error;
  EXPECT_TRUE(WriteFileAtomically(dir / "elsewhere", "new", error)) << error;
  EXPECT_TRUE(WriteFileAtomically(dir / "fresh", "new", error)) << error;
  EXPECT_EQ(ReadFile(dir / "elsewhere"), "new");
  EXPECT_EQ(ReadFile(dir / "fresh"), "new");
}

} // namespace
