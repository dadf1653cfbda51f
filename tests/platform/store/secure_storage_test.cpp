/*
 * Runs SecureStorage against the default backend, a backend that fails each call, and the default
 * backend in a child process whose session bus address leads nowhere. The backend is static state
 * shared by the whole process, so each test selects one before its first Set, and the
 * failing-backend test restores the default when it ends. LogCapture collects what is logged in
 * the meantime, and each test searches that text to show that the secret did not reach the log.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/SecureStorage.h"
#include "support/SecretTool.h"

namespace {

using platform::SecretKept;
using platform::SecureStorage;

// Tests run in parallel against one keyring: each uses keys of its own.
std::string UniqueKey(const std::string &name) { return name + "-test-" + std::to_string(::getpid()); }

// Fails Store, Lookup and Clear alike, so a value that Get still returns under this backend can
// only come from what SecureStorage holds in memory.
class FailingBackend final : public platform::SecretBackend {
public:
  bool Store(std::string_view, std::string_view, std::string &error) override {
    error = "The name org.freedesktop.secrets was not provided";
    return false;
  }
  std::optional<std::string> Lookup(std::string_view, std::string &error) override {
    error = "The name org.freedesktop.secrets was not provided";
    return std::nullopt;
  }
  bool Clear(std::string_view, std::string &error) override {
    error = "no service";
    return false;
  }
};

class LogCapture {
public:
  LogCapture() {
    // The sink keeps a pointer to this object, so the capture must outlive all logging sent to it.
    // The destructor body resets the sink before the text member is destroyed.
    platform::Debug::SetSink([this](platform::LogLevel, const std::string &t) { text += t + "\n"; });
  }
  ~LogCapture() { platform::Debug::ResetSink(); }
  std::string text;
};

TEST(SecureStorage, RoundTripsThroughTheSecretService) {
  SecureStorage::UseBackend(nullptr);
  LogCapture log;
  const std::string key = UniqueKey("password");
  EXPECT_EQ(SecureStorage::Set(key, "s3cret pässword"), SecretKept::Stored) << log.text;
  EXPECT_EQ(SecureStorage::Get(key), "s3cret pässword");
  // Looks the key up without going through SecureStorage. A value held only in process memory
  // would satisfy the Get above but not this check.
  EXPECT_EQ(SecretToolLookup(key), "s3cret pässword");
  EXPECT_EQ(SecureStorage::Set(key, "second"), SecretKept::Stored);
  EXPECT_EQ(SecureStorage::Get(key), "second");
  SecureStorage::Delete(key);
  EXPECT_EQ(SecureStorage::Get(key), std::nullopt);
  EXPECT_EQ(SecretToolLookup(key), "");
  EXPECT_EQ(SecureStorage::Get(UniqueKey("never-set")), std::nullopt);
  EXPECT_EQ(log.text.find("s3cret"), std::string::npos);
}

TEST(SecureStorage, KeepsTheCredentialInMemoryWhenTheBackendFails) {
  SecureStorage::UseBackend(std::make_unique<FailingBackend>());
  LogCapture log;
  // Plain key names are enough here: the failing backend hands nothing on, so no other test can
  // meet these entries.
  EXPECT_EQ(SecureStorage::Set("username", "joe"), SecretKept::MemoryOnly);
  EXPECT_EQ(SecureStorage::Set("password", "hunter2"), SecretKept::MemoryOnly);
  EXPECT_EQ(SecureStorage::Get("password"), "hunter2");
  EXPECT_NE(log.text.find("\"password\" was not stored"), std::string::npos) << log.text;
  EXPECT_NE(log.text.find("in memory for this session only"), std::string::npos);
  EXPECT_EQ(log.text.find("hunter2"), std::string::npos) << "the secret itself is never logged";
  SecureStorage::Delete("password");
  EXPECT_EQ(SecureStorage::Get("password"), std::nullopt);
  EXPECT_EQ(SecureStorage::Get("username"), "joe");
  SecureStorage::UseBackend(nullptr);
}

// A process whose session bus does not exist: the real Secret Service path has nobody to ask.
TEST(SecureStorageDeathTest, WithoutASecretServiceTheCredentialLivesInMemory) {
  // The threadsafe style starts the test binary afresh for the child, so the child inherits no bus
  // connection opened by an earlier test, and the changed environment stays inside it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/velmora-test-bus", 1);
        SecureStorage::UseBackend(nullptr);
        LogCapture log;
        const bool memory = SecureStorage::Set("password", "hunter2") == SecretKept::MemoryOnly;
        const bool read = SecureStorage::Get("password") == std::optional<std::string>("hunter2");
        const bool logged = log.text.find("\"password\" was not stored") != std::string::npos;
        const bool secret_kept_out = log.text.find("hunter2") == std::string::npos;
        std::_Exit(memory && read && logged && secret_kept_out ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

} // namespace
