#pragma once
// Secure storage of credentials (the player's user name and password): the desktop's Secret
// Service through libsecret, under a schema of our own. Where no Secret Service answers, the
// credential is kept in memory for this process only and the log says so (naming the key, never
// the secret). Credentials never go to a plain file or to the preferences.
//
// The libsecret calls are synchronous: they are short local D-Bus calls, made only at sign-in,
// start-up and sign-out, so they run on the main thread like everything else.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Where a secret is kept.
class SecretBackend {
public:
  virtual ~SecretBackend() = default;
  // False with `error` set when the backend could not store it.
  virtual bool Store(std::string_view key, std::string_view secret, std::string &error) = 0;
  // The secret, or nullopt when there is none; `error` is set when the backend did not answer.
  virtual std::optional<std::string> Lookup(std::string_view key, std::string &error) = 0;
  virtual bool Clear(std::string_view key, std::string &error) = 0;
};

// The Secret Service (schema "org.velmora.Credential", one attribute "key").
std::unique_ptr<SecretBackend> MakeSecretServiceBackend();
// A backend that keeps secrets in memory: for tests of code that stores credentials.
std::unique_ptr<SecretBackend> MakeMemorySecretBackend();

enum class SecretKept { Stored, MemoryOnly };

class SecureStorage {
public:
  SecureStorage() = delete;

  static SecretKept Set(std::string_view key, std::string_view secret);
  static std::optional<std::string> Get(std::string_view key);
  static void Delete(std::string_view key);

  // Replaces the Secret Service (tests); nullptr restores it. Forgets what memory held.
  static void UseBackend(std::unique_ptr<SecretBackend> backend);
};

} // namespace platform
